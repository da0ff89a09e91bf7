#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <DetourCommon.h>
#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavRegistry.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/GameObject.h"

namespace tl {

using nav_detail::Limit;

namespace {

constexpr int kMaxCorners = 32;
constexpr float kReplanDistance = 1.f;

dtCrowdAgentParams CrowdParams(const NavAgentParams& p, float maxRadius, float maxSpeed) {
    dtCrowdAgentParams c{};
    c.radius = std::min(p.radius, maxRadius);
    c.height = p.height;
    c.maxAcceleration = p.acceleration;
    c.maxSpeed = maxSpeed;
    c.collisionQueryRange = c.radius * 8.f;
    c.pathOptimizationRange = c.radius * 30.f;
    c.separationWeight = p.avoidOthers ? 2.f : 0.f;
    c.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidOthers) c.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    c.obstacleAvoidanceType = 0;
    c.queryFilterType = 0;
    return c;
}

// The object's yaw turned towards the horizontal direction `dir` by at most `maxDegrees`.
Quat TurnTowards(const Quat& current, const Vec3& dir, float maxDegrees) {
    const float yaw = std::atan2(dir.x, dir.z);
    const Quat target = glm::angleAxis(yaw, Vec3(0, 1, 0));
    return math::RotateTowards(current, target, maxDegrees);
}

}  // namespace

NavAgent::~NavAgent() {
    Detach();
    if (EngineContext::Current().Find<NavRegistry>()) NavRegistry::Remove(NavRegistry::Get().agents, this);
}

void NavAgent::SetParams(const NavAgentParams& in) {
    if (!gameObject()) {  // constructed with its values: checked once it has its object
        params_ = in;
        return;
    }
    const std::string owner = "NavAgent '" + name() + "'";
    NavAgentParams p = in;
    p.speed = Limit(p.speed, 0.f, 100.f, owner, "speed", &warnedParams_);
    p.acceleration = Limit(p.acceleration, 0.1f, 1000.f, owner, "acceleration", &warnedParams_);
    p.angularSpeed = Limit(p.angularSpeed, 0.f, 3600.f, owner, "angularSpeed", &warnedParams_);
    p.stoppingDistance = Limit(p.stoppingDistance, 0.f, 100.f, owner, "stoppingDistance", &warnedParams_);
    p.radius = Limit(p.radius, 0.05f, 20.f, owner, "radius", &warnedParams_);
    p.height = Limit(p.height, 0.1f, 20.f, owner, "height", &warnedParams_);
    p.baseOffset = Limit(p.baseOffset, -20.f, 20.f, owner, "baseOffset", &warnedParams_);
    params_ = p;
    // The crowd takes the new values at the next step (BeforeStep).
}

void NavAgent::SetSpeed(float speed) {
    NavAgentParams p = params_;
    p.speed = speed;
    SetParams(p);
}

void NavAgent::SetStoppingDistance(float distance) {
    NavAgentParams p = params_;
    p.stoppingDistance = distance;
    SetParams(p);
}

NavAgentState NavAgent::state() const {
    if (!isActiveAndEnabled()) return NavAgentState::Disabled;
    return surface_ ? NavAgentState::OnMesh : NavAgentState::OffMesh;
}

Vec3 NavAgent::Feet() const { return node().position() - Vec3(0, params_.baseOffset, 0); }

void NavAgent::Awake() { SetParams(params_); }

void NavAgent::OnEnable() {
    NavRegistry::Add(NavRegistry::Get().agents, this);
    AttachNear(Feet(), nullptr);
}

void NavAgent::OnDisable() {
    Detach();
    wantsPath_ = false;
    remaining_ = 0;
    if (EngineContext::Current().Find<NavRegistry>()) NavRegistry::Remove(NavRegistry::Get().agents, this);
}

bool NavAgent::FindFooting(const Vec3& feet, NavSurface* preferred, NavSurface** surface, Vec3* point) const {
    const Vec3 reach(kAttachReachSideways, kAttachReachVertical, kAttachReachSideways);
    float bestDistance = std::numeric_limits<float>::max();
    *surface = nullptr;
    auto consider = [&](NavSurface* s) {
        Vec3 p;
        if (!s || !s->data_ || !s->data_->Nearest(feet, reach, &p)) return;
        const float d = glm::distance(feet, p);
        if (d < bestDistance) {
            *surface = s;
            *point = p;
            bestDistance = d;
        }
    };
    consider(preferred);
    if (!*surface)
        for (NavSurface* s : NavRegistry::Get().surfaces) consider(s);
    return *surface != nullptr;
}

bool NavAgent::AttachNear(const Vec3& feet, NavSurface* preferred, bool quiet) {
    NavSurface* best = nullptr;
    Vec3 point(0);
    if (!FindFooting(feet, preferred, &best, &point)) {
        Detach();
        if (!warnedOffMesh_ && !quiet && isActiveAndEnabled())
            Log::Warning("NavAgent '" + name() + "' is not near a navigation mesh; it waits off the mesh");
        warnedOffMesh_ = warnedOffMesh_ || !quiet;
        return false;
    }
    return AttachAt(best, point);
}

bool NavAgent::AttachAt(NavSurface* surface, const Vec3& point, bool placeObject) {
    Detach();
    const dtCrowdAgentParams cp = CrowdParams(params_, surface->params.maxAgentRadius, params_.speed);
    const int idx = surface->data_->crowd->addAgent(Ptr(point), &cp);
    if (idx < 0) {
        Log::Warning("NavAgent '" + name() + "': the crowd of NavSurface '" + surface->name() + "' is full (maxAgents)");
        return false;
    }
    surface_ = surface;
    crowdIndex_ = idx;
    warnedOffMesh_ = false;
    surface->agents_.push_back(this);
    if (placeObject) {
        written_ = point + Vec3(0, params_.baseOffset, 0);
        node().SetPosition(written_);
    }
    if (wantsPath_ && !RequestTarget()) wantsPath_ = false;
    return true;
}

void NavAgent::Detach() {
    heldElsewhere_ = false;
    if (!surface_) return;
    Dequeue();
    if (surface_->data_ && crowdIndex_ >= 0) surface_->data_->crowd->removeAgent(crowdIndex_);
    NavRegistry::Remove(surface_->agents_, this);
    surface_ = nullptr;
    crowdIndex_ = -1;
}

bool NavAgent::RequestTarget() {
    NavMeshData& d = *surface_->data_;
    Vec3 onMesh;
    const dtPolyRef ref = d.Nearest(destination_, Vec3(kDestinationReachSideways, kDestinationReachVertical, kDestinationReachSideways), &onMesh);
    if (!ref) return false;
    dtCrowdAgent* ag = d.crowd->getEditableAgent(crowdIndex_);
    const bool near = glm::distance(onMesh, planned_) <= kReplanDistance;
    // A destination set every step to a target that moves a little (a chased hero) slides the
    // end of the current path along the mesh instead of searching again; a search happens once
    // it has drifted kReplanDistance from where the last one went.
    if (!queued_ && near && ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
        ag->corridor.moveTargetPosition(Ptr(onMesh), d.query.get(), &d.filter)) {
        const Vec3 reached = ToVec3(ag->corridor.getTarget());
        if (glm::distance(Vec2(reached.x, reached.z), Vec2(onMesh.x, onMesh.z)) < 0.01f) {
            ag->targetRef = ag->corridor.getLastPoly();
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            destination_ = reached;
            return true;
        }
    }
    pendingRef_ = ref;
    destination_ = onMesh;
    // A search under way to about the same place goes on; its path's end slides here after.
    if (queued_ && near && d.searching && d.waiting.front() == this) return true;
    planned_ = onMesh;
    Dequeue();
    Enqueue();
    remaining_ = glm::distance(ToVec3(ag->npos), onMesh);  // until its path is walked
    return true;
}

void NavAgent::Enqueue() {
    if (queued_ || !surface_) return;
    surface_->data_->waiting.push_back(this);
    queued_ = true;
}

void NavAgent::Dequeue() {
    if (!queued_) return;
    queued_ = false;
    if (!surface_ || !surface_->data_) return;
    NavMeshData& d = *surface_->data_;
    if (d.searching && !d.waiting.empty() && d.waiting.front() == this) d.searching = false;
    d.waiting.erase(std::remove(d.waiting.begin(), d.waiting.end(), this), d.waiting.end());
}

void NavAgent::PathFailed() {
    Dequeue();
    wantsPath_ = false;
    remaining_ = 0;
    surface_->data_->crowd->resetMoveTarget(crowdIndex_);
}

void NavAgent::ApplyPath() {
    NavMeshData& d = *surface_->data_;
    Dequeue();
    dtCrowdAgent* ag = d.crowd->getEditableAgent(crowdIndex_);
    const std::vector<dtPolyRef>& path = d.found;
    // It may have walked on along an old path meanwhile: the new one starts where it is now.
    const auto here = std::find(path.begin(), path.end(), ag->corridor.getFirstPoly());
    if (here == path.end()) {  // it left the search's start behind: search again
        Enqueue();
        return;
    }
    const int skip = static_cast<int>(here - path.begin());
    Vec3 end = d.searchPos;
    const bool partial = path.back() != d.searchRef;
    if (partial) {  // the destination cannot be reached: go as near as the path gets
        Vec3 inLast;
        if (dtStatusSucceed(d.query->closestPointOnPoly(path.back(), Ptr(end), Ptr(inLast), nullptr))) end = inLast;
    }
    ag->corridor.setCorridor(Ptr(end), path.data() + skip, static_cast<int>(path.size()) - skip);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = d.searchRef;
    dtVcopy(ag->targetPos, Ptr(d.searchPos));
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    // The destination moved a little while the search ran: slide the path's end after it.
    if (!partial && glm::distance(destination_, d.searchPos) > 1e-4f &&
        ag->corridor.moveTargetPosition(Ptr(destination_), d.query.get(), &d.filter)) {
        ag->targetRef = ag->corridor.getLastPoly();
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
    }
}

bool NavAgent::SetDestination(const Vec3& target) {
    if (!surface_) {
        if (!warnedOffMesh_)
            Log::Warning("NavAgent '" + name() + "': a destination needs an enabled agent on a navigation mesh");
        warnedOffMesh_ = true;
        return false;
    }
    destination_ = target;
    wantsPath_ = RequestTarget();
    if (!wantsPath_) {
        Dequeue();
        surface_->data_->crowd->resetMoveTarget(crowdIndex_);
    }
    return wantsPath_;
}

void NavAgent::ResetPath() {
    Dequeue();
    wantsPath_ = false;
    remaining_ = 0;
    if (surface_) surface_->data_->crowd->resetMoveTarget(crowdIndex_);
}

bool NavAgent::Warp(const Vec3& position) {
    NavSurface* surface = nullptr;
    Vec3 point(0);
    // No mesh there: it stays where it stands, path and all.
    if (!isActiveAndEnabled() || !FindFooting(position, nullptr, &surface, &point)) return false;
    wantsPath_ = false;
    remaining_ = 0;
    return AttachAt(surface, point);
}

Vec3 NavAgent::velocity() const {
    if (!surface_) return Vec3(0);
    return ToVec3(surface_->data_->crowd->getAgent(crowdIndex_)->vel);
}

bool NavAgent::hasPath() const {
    if (!surface_ || !wantsPath_ || queued_) return false;
    const unsigned char s = surface_->data_->crowd->getAgent(crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_VALID;
}

bool NavAgent::pathPending() const {
    if (!surface_ || !wantsPath_) return false;
    if (queued_) return true;
    const unsigned char s = surface_->data_->crowd->getAgent(crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::pathComplete() const {
    return hasPath() && !surface_->data_->crowd->getAgent(crowdIndex_)->partial;
}

void NavAgent::BeforeStep(float /*dt*/) {
    // Something else moved the object sideways (game code: a teleport, a jump): the agent
    // goes under it, and for this step the object stays where it was put. Up or down alone is
    // a body settling under gravity, which the agent corrects.
    const Vec3 now = node().position();
    if (glm::distance(Vec2(now.x, now.z), Vec2(written_.x, written_.z)) > 1e-3f) {
        NavSurface* surface = nullptr;
        Vec3 point(0);
        if (FindFooting(Feet(), surface_, &surface, &point)) {
            const bool hadPath = wantsPath_;
            const Vec3 dest = destination_;
            wantsPath_ = false;
            if (AttachAt(surface, point, false) && hadPath) SetDestination(dest);
        }
        heldElsewhere_ = true;
        if (!surface_) return;  // off the mesh now (a full crowd)
    }
    NavMeshData& d = *surface_->data_;
    // Brake so as to come to rest at the stopping distance: never faster than the speed from
    // which the acceleration still stops in the distance left.
    float top = (stopped_ || !wantsPath_) ? 0.f : params_.speed;
    if (wantsPath_ && hasPath()) {
        const float left = remaining_ - params_.stoppingDistance;
        if (left <= 0) top = 0;
        else if (params_.autoBraking) top = std::min(top, std::sqrt(2.f * params_.acceleration * left));
    }
    const dtCrowdAgentParams cp = CrowdParams(params_, surface_->params.maxAgentRadius, top);
    d.crowd->updateAgentParameters(crowdIndex_, &cp);
}

void NavAgent::AfterStep(float dt) {
    NavMeshData& d = *surface_->data_;
    dtCrowdAgent* ag = d.crowd->getEditableAgent(crowdIndex_);
    const Vec3 at = ToVec3(ag->npos);
    if (wantsPath_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        float corners[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef polys[kMaxCorners];
        const int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, d.query.get(), &d.filter);
        float sum = 0;
        Vec3 prev = at;
        for (int i = 0; i < n; ++i) {
            const Vec3 c = ToVec3(corners + 3 * i);
            sum += glm::distance(prev, c);
            prev = c;
        }
        // Past the last corner found (a path longer than the corners looked at), straight on.
        if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) sum += glm::distance(prev, ToVec3(ag->targetPos));
        remaining_ = sum;
    }
    if (heldElsewhere_) {
        heldElsewhere_ = false;
        written_ = node().position();
        return;
    }
    written_ = at + Vec3(0, params_.baseOffset, 0);
    const Vec3 vel = ToVec3(ag->vel);
    const Vec3 flat(vel.x, 0, vel.z);
    if (params_.updateRotation && glm::length(flat) > 1e-3f)
        node().SetPositionAndRotation(written_, TurnTowards(node().rotation(), flat, params_.angularSpeed * dt));
    else
        node().SetPosition(written_);
}

}  // namespace tl
