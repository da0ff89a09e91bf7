/*
 * Owns one baked mesh and moves a crowd of agents over it. BuildNavMesh collects the geometry,
 * bakes it, swaps the new data in and puts the agents back; Release is the common way out for a
 * new bake, removal and destruction. In each step the agents prepare, waiting path searches spend
 * the shared budget, the crowd advances and the agents take over the result. The registry lists
 * the surface only while it has a mesh, which is how NavMesh and NavModule find it.
 */
#include "engine/nav/NavSurface.h"

#include <chrono>
#include <cmath>
#include <limits>
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavRegistry.h"
#include "engine/scene/GameObject.h"

namespace tl {

using nav_detail::Limit;

NavSurface::NavSurface() = default;
NavSurface::NavSurface(const NavBakeParams& p) : params(p) {}
// Agents are only detached here, not collected for another surface.
NavSurface::~NavSurface() { Release(false, nullptr); }

NavBakeParams NavSurface::CheckedParams() const {
    const std::string owner = "NavSurface '" + name() + "'";
    NavBakeParams p = params;
    p.agentRadius = Limit(p.agentRadius, 0.05f, 10.f, owner, "agentRadius");
    p.agentHeight = Limit(p.agentHeight, 0.1f, 20.f, owner, "agentHeight");
    // Uses the height limited two lines above, so the order counts: a height of 0.05 becomes 0.1,
    // and the climb can then be 0.1 at most.
    p.agentMaxClimb = Limit(p.agentMaxClimb, 0.f, std::min(10.f, p.agentHeight), owner, "agentMaxClimb");
    p.agentMaxSlope = Limit(p.agentMaxSlope, 0.f, 89.f, owner, "agentMaxSlope");
    p.cellSize = Limit(p.cellSize, 0.02f, 2.f, owner, "cellSize");
    p.cellHeight = Limit(p.cellHeight, 0.01f, 2.f, owner, "cellHeight");
    p.maxAgents = Limit(p.maxAgents, 1, 1024, owner, "maxAgents");
    p.maxAgentRadius = Limit(p.maxAgentRadius, 0.05f, 20.f, owner, "maxAgentRadius");
    p.maxCellsPerSide = Limit(p.maxCellsPerSide, 1, 4000, owner, "maxCellsPerSide");
    return p;
}

NavSettings NavSurface::CheckedSettings(const NavSettings& s) {
    NavSettings c = s;
    c.avoidancePredictionTime = Limit(s.avoidancePredictionTime, 0.05f, 5.f, "NavMesh settings", "avoidancePredictionTime");
    c.avoidanceIterations = Limit(s.avoidanceIterations, 1, 10, "NavMesh settings", "avoidanceIterations");
    return c;
}

bool NavSurface::BuildNavMesh() {
    const auto start = std::chrono::steady_clock::now();
    NavRegistry& reg = NavRegistry::Get();
    const NavTriangles tris = CollectNavGeometry(*gameObject(), params.geometry, params.layers);
    std::string why;
    std::unique_ptr<NavMeshData> baked = NavMeshData::Bake(tris, CheckedParams(), CheckedSettings(reg.settings), &why);
    bakeMs_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();

    // Agents leave the old crowd before it goes; they come back onto the new one below.
    std::vector<NavAgent*> standing;
    // Runs whether or not the bake succeeded, so a failed one never leaves the old mesh in use.
    Release(true, &standing);
    if (!baked) {
        Log::Error("NavSurface '" + name() + "': " + why + "; it has no navigation mesh");
        for (NavAgent* a : standing) a->AttachNear(a->Feet(), nullptr, true);
        return false;
    }
    data_ = std::move(baked);
    // Remembers the values as set, not as limited, because Step compares them with the raw
    // settings. If 50 iterations were remembered as the 10 in use, every step would see a change
    // and apply the settings again.
    appliedPrediction_ = reg.settings.avoidancePredictionTime;
    appliedIterations_ = reg.settings.avoidanceIterations;
    // Release took this surface off the list, so it goes back in at the end, which keeps the list
    // in order of latest bake.
    NavRegistry::Add(reg.surfaces, this);
    // Called for its side effect: it adds the module that steps the surfaces if the engine has
    // none yet.
    NavModule::Current();
    for (NavAgent* a : standing) a->AttachNear(a->Feet(), this);
    // Agents that stood off every mesh may stand on this one now.
    const std::vector<NavAgent*> agents = reg.agents;
    for (NavAgent* a : agents)
        if (!a->surface_) a->AttachNear(a->Feet(), this);
    return true;
}

void NavSurface::RemoveData() {
    std::vector<NavAgent*> standing;
    Release(true, &standing);
    for (NavAgent* a : standing) a->AttachNear(a->Feet(), nullptr, true);
}

void NavSurface::Release(bool keepAgents, std::vector<NavAgent*>* detached) {
    // Iterates over a copy, so Detach may change `agents_`. Agents are detached while the crowd
    // still exists; `data_` goes only afterwards.
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* a : agents) {
        a->Detach();
        if (keepAgents && detached) detached->push_back(a);
    }
    agents_.clear();
    data_.reset();
    if (EngineContext::Current().Find<NavRegistry>()) NavRegistry::Remove(NavRegistry::Get().surfaces, this);
}

void NavSurface::OnDisable() { RemoveData(); }
// After OnDisable this finds no agents and no data, and changes nothing.
void NavSurface::OnDestroy() { RemoveData(); }

int NavSurface::polygonCount() const { return data_ ? data_->polygonCount : 0; }

bool NavSurface::SamplePosition(const Vec3& p, float maxDistance, NavHit* hit) const {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!data_ || !(maxDistance >= 0)) return false;
    Vec3 nearest;
    if (!data_->Nearest(p, Vec3(maxDistance), &nearest)) return false;
    const float d = glm::distance(p, nearest);
    // Nearest searches a box, whose corners reach further than the distance asked: with 1, a point
    // 0.9 away on two axes passes the box but is 1.27 away.
    if (d > maxDistance) return false;
    if (hit) *hit = NavHit{nearest, Vec3(0, 1, 0), d, true};
    return true;
}

bool NavSurface::Raycast(const Vec3& from, const Vec3& to, NavHit* hit) const {
    NavHit out{from, Vec3(0), 0, true};
    Vec3 start;
    const dtPolyRef startRef = data_ ? data_->Nearest(from, Vec3(kRayStartReach, kRayStartReachVertical, kRayStartReach), &start) : 0;
    if (!startRef) {
        if (hit) *hit = out;
        return true;
    }
    constexpr int kMaxPath = 256;
    dtPolyRef path[kMaxPath];
    int pathCount = 0;
    float t = 0;
    Vec3 normal(0);
    if (dtStatusFailed(data_->query->raycast(startRef, Ptr(start), Ptr(to), &data_->filter, &t, Ptr(normal), path, &pathCount, kMaxPath))) {
        if (hit) *hit = NavHit{start, Vec3(0), 0, true};
        return true;
    }
    // Detour leaves `t` at a huge value when no wall is met; otherwise it is the fraction of the
    // way covered. From x = 0 to x = 10, a `t` of 0.3 ends the ray at x = 3.
    const bool blocked = t <= 1.f;
    Vec3 end = blocked ? start + (to - start) * t : to;
    // The ray runs in the plane; put the end back on the mesh's floor.
    const dtPolyRef last = pathCount > 0 ? path[pathCount - 1] : startRef;
    Vec3 onFloor = end;
    if (dtStatusSucceed(data_->query->closestPointOnPoly(last, Ptr(end), Ptr(onFloor), nullptr))) end = onFloor;
    // The distance counts from `start`, the point on the mesh, not from `from`.
    if (hit) *hit = NavHit{end, blocked ? normal : Vec3(0), glm::distance(start, end), blocked};
    return blocked;
}

void NavSurface::PlanPaths(int* budget) {
    constexpr int kMaxPath = 256;
    NavMeshData& d = *data_;
    // The loop itself never takes an agent off the queue. It relies on PathFailed and ApplyPath
    // for that, above all when a search cannot start, since that costs no budget.
    while (*budget > 0 && !d.waiting.empty()) {
        NavAgent* a = d.waiting.front();
        if (!d.searching) {
            const dtCrowdAgent* ag = d.crowd->getAgent(a->crowdIndex_);
            d.searchRef = static_cast<dtPolyRef>(a->pendingRef_);
            d.searchPos = a->destination_;
            if (dtStatusFailed(d.planQuery->initSlicedFindPath(ag->corridor.getFirstPoly(), d.searchRef, ag->npos, Ptr(d.searchPos), &d.filter))) {
                a->PathFailed();
                continue;
            }
            d.searching = true;
        }
        int done = 0;
        // A search that ends without a single iteration is still charged 1, so a long queue cannot
        // run for free.
        const dtStatus status = d.planQuery->updateSlicedFindPath(*budget, &done);
        *budget -= std::max(done, 1);
        // `searching` stays true, so the next update skips the initialisation and resumes the same
        // search for the same agent.
        if (dtStatusInProgress(status)) return;  // the budget is spent: on with it next update
        d.searching = false;
        // Room for the longest path is made first, then the list is cut to the `n` polygons found.
        d.found.resize(kMaxPath);
        int n = 0;
        if (dtStatusFailed(status) || dtStatusFailed(d.planQuery->finalizeSlicedFindPath(d.found.data(), &n, kMaxPath)) || n == 0) {
            a->PathFailed();
            continue;
        }
        d.found.resize(n);
        a->ApplyPath();
    }
}

void NavSurface::Step(float dt, int* pathBudget) {
    if (!data_) return;
    const NavSettings& s = NavRegistry::Get().settings;
    if (s.avoidancePredictionTime != appliedPrediction_ || s.avoidanceIterations != appliedIterations_) {
        data_->ApplySettings(CheckedSettings(s));
        appliedPrediction_ = s.avoidancePredictionTime;
        appliedIterations_ = s.avoidanceIterations;
    }
    // Hooks are not called from here, but a warp may move an agent to another surface.
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* a : agents)
        if (a->surface_ == this) a->BeforeStep(dt);
    // Tested again, because the mesh may have gone while the agents prepared.
    if (!data_) return;
    // Searches come before the crowd update, so a path found now already steers its agent in this
    // step.
    PlanPaths(pathBudget);
    data_->crowd->update(dt, nullptr);
    for (NavAgent* a : agents_) a->AfterStep(dt);
}

}  // namespace tl
