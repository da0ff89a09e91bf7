/*
 * Runs a Bullet world one fixed step at a time and turns its contact manifolds into enter, stay
 * and exit events. Step advances the solver, CollectPairs compares the touching pairs with those
 * of the step before, and Deliver hands the result to the listeners. Gravity and the layer matrix
 * are shared by all worlds through one static Settings, which also lists the live worlds so that a
 * change reaches each of them. Bodies destroyed during delivery are parked until it ends. Queries
 * run through Bullet callbacks that filter by layer and trigger flag, then sort their hits so the
 * order is repeatable.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "engine/physics/BodyShapes.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorldParts.h"

namespace tl {
namespace {

// A contact point counts while the shapes are at most this far apart.
constexpr btScalar kContactDistance = btScalar(0.01);
// Query shapes count as overlapping up to this separation.
constexpr btScalar kQueryDistance = btScalar(1e-4);
// "Unlimited" rays are this long.
constexpr float kLongRay = 1e6f;

struct Settings {
    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, kLayerCount> matrix;
    std::vector<PhysicsWorld*> worlds;
    // Without the fill the static array would start as zeros and no two layers would meet.
    Settings() { matrix.fill(kAllLayers); }
};

// Built on first use. The constructor of a world reaches it, so it outlives worlds that are
// themselves static, and their destructors can still unregister.
Settings& S() {
    static Settings s;
    return s;
}

// Decides whether two bodies may form a pair at all. Two static bodies never do, and two bodies
// that are not dynamic do so only when one is a trigger: a kinematic door resting on a static
// floor gives no pair. One matrix row is enough for the layer test because SetLayerCollision
// writes both.
bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) {
    if (!a.enabled() || !b.enabled()) return false;
    if (a.type() == BodyType::Static && b.type() == BodyType::Static) return false;
    if (!a.isDynamic() && !b.isDynamic() && !a.isTrigger() && !b.isTrigger()) return false;
    return (S().matrix[a.layer()] & LayerBit(b.layer())) != 0;
}

// Queries look at the caller's mask alone, not at the layer collision matrix: a mask of 5 (bits 0
// and 2) accepts bodies on layers 0 and 2, whatever those layers collide with.
bool QueryAccepts(const PhysicsBody* b, LayerMask mask, QueryTriggers triggers) {
    if (!b || !b->enabled()) return false;
    if (b->isTrigger() && triggers == QueryTriggers::Ignore) return false;
    return (mask & LayerBit(b->layer())) != 0;
}

}  // namespace

// ---------------------------------------------------------------- Bullet parts

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = PhysicsBody::FromBullet(p0->m_clientObject);
    auto* b = PhysicsBody::FromBullet(p1->m_clientObject);
    // Installing a filter callback replaces Bullet's own group and mask test, so objects with no
    // PhysicsBody behind them are tested by group and mask here.
    if (!a || !b) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0;
    return PairAllowed(*a, *b);
}

BulletWorldParts::BulletWorldParts() {
    // Bullet keeps raw pointers to these members and to the filter, so they must live as long as
    // the world does.
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->getPairCache()->setOverlapFilterCallback(&filter);
    world->setGravity(bt::ToBt(S().gravity));
}

BulletWorldParts::~BulletWorldParts() = default;

void BulletWorldParts::AddBody(PhysicsBody* body) {
    if (body->inWorld_) return;
    world->addRigidBody(body->bullet());
    // addRigidBody hands dynamic bodies the world's gravity; keep a body's own setting.
    body->SetUseGravity(body->useGravity());
    body->inWorld_ = true;
}

// The inWorld_ flag lets this be called for a body that is already out, and keeps AddBody from
// inserting one twice.
void BulletWorldParts::RemoveBody(PhysicsBody* body) {
    if (!body->inWorld_) return;
    world->removeRigidBody(body->bullet());
    body->inWorld_ = false;
}

// Frees the cached manifolds of the body's pairs and refits its bounds to its current transform,
// so contacts from an old pose no longer act. The world's own pairs_ is not touched: a pair that
// still touches after the next step reports Stay, not a new Enter. A body outside the world has no
// proxy, and nothing happens.
void BulletWorldParts::ForgetContacts(PhysicsBody* body) {
    btBroadphaseProxy* proxy = body->bullet()->getBroadphaseHandle();
    if (!proxy) return;
    world->getPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    world->updateSingleAabb(body->bullet());
}

// ---------------------------------------------------------------- settings

Vec3 PhysicsWorld::Gravity() { return S().gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
    S().gravity = g;
    for (PhysicsWorld* w : S().worlds) {
        w->parts_->world->setGravity(bt::ToBt(g));
        // Bullet's setGravity also writes the new value into bodies it holds, so each body's own
        // gravity setting has to be applied again, as in AddBody.
        for (auto& [id, b] : w->bodies_) b->SetUseGravity(b->useGravity());
    }
}

// Keeps the matrix symmetric: turning off layers 1 and 3 clears bit 3 in row 1 and bit 1 in row 3.
// Layers out of range are ignored.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto& m = S().matrix;
    if (collide) {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    } else {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    }
    // Existing pairs are filtered only when made; re-add the bodies of the two layers.
    for (PhysicsWorld* w : S().worlds)
        for (auto& [id, body] : w->bodies_)
            if (body->layer() == a || body->layer() == b) body->Reinsert();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (S().matrix[a] & LayerBit(b)) != 0;
}

LayerMask PhysicsWorld::LayerCollisionMask(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? S().matrix[layer] : 0;
}

void PhysicsWorld::ResetSettings() {
    SetGravity({0, -9.81f, 0});
    // Full rows are skipped because each SetLayerCollision call re-adds bodies. If only layers 2
    // and 5 were apart, mending row 2 also mends row 5, which is then skipped.
    for (int a = 0; a < kLayerCount; ++a)
        if (S().matrix[a] != kAllLayers)
            for (int b = 0; b < kLayerCount; ++b) SetLayerCollision(a, b, true);
    PhysicsLayers::ResetNames();
}

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld(std::string name) : name_(std::move(name)), parts_(std::make_unique<BulletWorldParts>()) {
    S().worlds.push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Unregister first, so that a settings change can no longer reach a world that is being taken
    // apart. Bodies then leave the Bullet world before they are freed, since it holds raw pointers
    // to them.
    std::erase(S().worlds, this);
    for (auto& [id, b] : bodies_) parts_->RemoveBody(b.get());
    bodies_.clear();
    graveyard_.clear();
}

btDiscreteDynamicsWorld* PhysicsWorld::bullet() const { return parts_->world.get(); }

// Negative times become 0, the value with which Bullet never puts a body to sleep.
void PhysicsWorld::SetDeactivationTime(float seconds) { deactivationTime_ = std::max(seconds, 0.f); }

void PhysicsWorld::SetSolverIterations(int n) { parts_->world->getSolverInfo().m_numIterations = std::max(n, 1); }

PhysicsBody* PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // Ids count upwards and are not handed back on destruction, so a new body cannot be mistaken
    // for an old one in the pair map.
    const BodyId id = nextId_++;
    auto body = std::unique_ptr<PhysicsBody>(new PhysicsBody(this, id, desc));
    PhysicsBody* raw = body.get();
    bodies_.emplace(id, std::move(body));
    parts_->AddBody(raw);
    return raw;
}

// Ignores null, a body of another world and one already destroyed but still parked. The Bullet
// world and the pair lists let go of the body before its memory can be freed.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body || &body->world() != this || body->destroyed_) return;
    auto it = bodies_.find(body->id());
    if (it == bodies_.end()) return;
    parts_->RemoveBody(body);
    DropPairsOf(body);
    body->destroyed_ = true;
    // Ownership is taken out before the erase, which would otherwise free the body at once.
    // Outside delivery it is freed when this function returns.
    auto owned = std::move(it->second);
    bodies_.erase(it);
    if (delivering_ > 0) graveyard_.push_back(std::move(owned));  // listeners may still hold it
}

// Removing the pairs here is why a destroyed body gets no exit events: the next CollectPairs finds
// no old entry to end. The last event lists hold raw pointers, so they are purged too.
void PhysicsWorld::DropPairsOf(const PhysicsBody* body) {
    const BodyId id = body->id();
    std::erase_if(pairs_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
    std::erase_if(lastContacts_, [body](const ContactEvent& e) { return e.pair.a == body || e.pair.b == body; });
    std::erase_if(lastTriggers_, [body](const TriggerEvent& e) { return e.pair.a == body || e.pair.b == body; });
}

PhysicsBody* PhysicsWorld::FindBody(BodyId id) const {
    auto it = bodies_.find(id);
    return it == bodies_.end() ? nullptr : it->second.get();
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
    std::vector<PhysicsBody*> out;
    out.reserve(bodies_.size());
    for (auto& [id, b] : bodies_) out.push_back(b.get());
    return out;
}

int PhysicsWorld::bodyCount() const { return int(bodies_.size()); }

void PhysicsWorld::Step(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative values.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    for (auto& [id, b] : bodies_)
        if (b->enabled()) b->BeforeStep();
    // Bullet keeps its rest time in a global; each world brings its own.
    const btScalar savedDeactivation = gDeactivationTime;
    gDeactivationTime = deactivationTime_;
    // maxSubSteps 0: exactly one internal step of dt, no accumulator, no interpolated states.
    parts_->world->stepSimulation(dt, 0, dt);
    // Put back so that Bullet worlds stepped by other code keep their own rest time.
    gDeactivationTime = savedDeactivation;
    ++stepCount_;
    CollectPairs(dt);
    Deliver();
}

// Builds the map of pairs touching now from Bullet's manifolds, compares it with pairs_ from the
// previous step, and fills the last event lists. Bodies in pairs_ can be looked up by id because
// DropPairsOf removes the entries of destroyed ones.
void PhysicsWorld::CollectPairs(float /*dt*/) {
    std::map<PairKey, PairState> now;
    btDispatcher* d = parts_->world->getDispatcher();
    const int n = d->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        auto* b0 = PhysicsBody::FromBullet(m->getBody0());
        auto* b1 = PhysicsBody::FromBullet(m->getBody1());
        if (!b0 || !b1 || b0 == b1) continue;
        int deepest = -1;
        // Distances are negative when shapes penetrate. Starting at the limit drops points farther
        // apart than 0.01; with points at 0.02, -0.01 and -0.03 the third wins. A manifold with no
        // point in range is not a contact.
        btScalar best = kContactDistance;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btScalar dist = m->getContactPoint(p).getDistance();
            if (dist <= best) {
                best = dist;
                deepest = p;
            }
        }
        if (deepest < 0) continue;
        // The lower id becomes a, so a pair has the same key whichever way round Bullet stores it.
        // With b0 = 7 and b1 = 3, a is body 3 and the normal is flipped below to keep pointing
        // from b towards a.
        const bool swap = b1->id() < b0->id();
        PhysicsBody* a = swap ? b1 : b0;
        PhysicsBody* b = swap ? b0 : b1;
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        PairState st;
        st.trigger = a->isTrigger() || b->isTrigger();
        st.point = bt::FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5));
        // Bullet's normal points from body1 towards body0.
        const Vec3 n01 = bt::FromBt(cp.m_normalWorldOnB);
        st.normal = swap ? -n01 : n01;
        // The solver has already changed the velocities by now, so the impact speed comes from the
        // values held from before the step.
        st.relativeSpeed = glm::length(a->preStepVelocity_ - b->preStepVelocity_);
        st.depth = float(best);
        // Compound bodies bring one manifold per pair of children: keep the deepest point.
        auto [it, inserted] = now.emplace(PairKey{a->id(), b->id()}, st);
        if (!inserted && st.depth < it->second.depth) it->second = st;
    }

    lastContacts_.clear();
    lastTriggers_.clear();
    std::vector<ContactEvent> enters, stays, exits;
    std::vector<TriggerEvent> tEnters, tStays, tExits;
    auto pairOf = [this](const PairKey& k) { return PhysicsPair{FindBody(k.first), FindBody(k.second)}; };
    for (auto& [key, old] : pairs_) {
        auto it = now.find(key);
        // A pair whose trigger flag changed while touching ends as its old kind and enters as its
        // new one, so listeners of both kinds see matched events.
        if (it != now.end() && it->second.trigger == old.trigger) continue;
        if (old.trigger) tExits.push_back({PairPhase::Exit, pairOf(key)});
        else exits.push_back({PairPhase::Exit, pairOf(key), old.point, old.normal, old.relativeSpeed});
    }
    for (auto& [key, st] : now) {
        auto it = pairs_.find(key);
        const bool fresh = it == pairs_.end() || it->second.trigger != st.trigger;
        const PairPhase phase = fresh ? PairPhase::Enter : PairPhase::Stay;
        if (st.trigger) (fresh ? tEnters : tStays).push_back({phase, pairOf(key)});
        else (fresh ? enters : stays).push_back({phase, pairOf(key), st.point, st.normal, st.relativeSpeed});
    }
    // The maps iterate in key order, so each phase stays sorted by ids when the lists are joined.
    for (auto* list : {&exits, &enters, &stays}) lastContacts_.insert(lastContacts_.end(), list->begin(), list->end());
    for (auto* list : {&tExits, &tEnters, &tStays}) lastTriggers_.insert(lastTriggers_.end(), list->begin(), list->end());
    // Replaced last, since both loops above still compare against the old pairs.
    pairs_ = std::move(now);
}

void PhysicsWorld::Deliver() {
    if (!onContact_.HasSubscribers() && !onTrigger_.HasSubscribers()) return;
    ++delivering_;
    // Listeners may destroy bodies or step the world, which edits the member lists, so the loops
    // run over copies.
    const auto contacts = lastContacts_;
    const auto triggers = lastTriggers_;
    for (const ContactEvent& e : contacts) {
        // Still readable here: bodies destroyed by an earlier listener wait in the graveyard until
        // the outermost delivery ends.
        if (e.pair.a->destroyed_ || e.pair.b->destroyed_) continue;
        onContact_.Invoke(e);
    }
    for (const TriggerEvent& e : triggers) {
        if (e.pair.a->destroyed_ || e.pair.b->destroyed_) continue;
        onTrigger_.Invoke(e);
    }
    --delivering_;
    if (delivering_ == 0) graveyard_.clear();
}

// ---------------------------------------------------------------- queries

namespace {

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<OverlapHit> hits;

    OverlapCollector(const btCollisionObject* s, LayerMask m, QueryTriggers t) : self(s), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccepts(PhysicsBody::FromBullet(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int /*part0*/, int index0,
                             const btCollisionObjectWrapper* w1, int /*part1*/, int index1) override {
        if (cp.getDistance() > kQueryDistance) return 0;
        // Bullet may pass the probe as either object, so the other one has to be worked out for
        // each point.
        const bool otherIs1 = w0->getCollisionObject() == self;
        const btCollisionObject* other = otherIs1 ? w1->getCollisionObject() : w0->getCollisionObject();
        PhysicsBody* body = PhysicsBody::FromBullet(other);
        if (!body) return 0;
        const int index = otherIs1 ? index1 : index0;
        // For a plain mesh Bullet's index is a triangle number. Storing -1 instead lets hits on
        // many triangles of one body collapse into one.
        hits.push_back({body, body->shape().type == ShapeType::Compound ? index : -1});
        return 0;
    }
};

std::vector<OverlapHit> RunOverlap(btCollisionWorld* world, btCollisionShape& shape, const btTransform& pose,
                                   LayerMask mask, QueryTriggers triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb(&probe, mask, triggers);
    world->contactTest(&probe, cb);
    auto& h = cb.hits;
    // Several contact points can report the same body and child. Sorting puts such duplicates side
    // by side, which std::unique needs.
    std::sort(h.begin(), h.end(), [](const OverlapHit& a, const OverlapHit& b) {
        return a.body->id() != b.body->id() ? a.body->id() < b.body->id() : a.childIndex < b.childIndex;
    });
    h.erase(std::unique(h.begin(), h.end(), [](const OverlapHit& a, const OverlapHit& b) {
                return a.body == b.body && a.childIndex == b.childIndex;
            }), h.end());
    // h is a reference to a member, so without the move the vector would be copied.
    return std::move(h);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    bool all;
    btVector3 from, to;
    std::vector<RayHit> hits;

    RayCollector(const btVector3& f, const btVector3& t, LayerMask m, QueryTriggers q, bool a)
        : mask(m), triggers(q), all(a), from(f), to(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccepts(PhysicsBody::FromBullet(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        PhysicsBody* body = PhysicsBody::FromBullet(r.m_collisionObject);
        if (!body) return m_closestHitFraction;
        RayHit hit;
        hit.body = body;
        // Plain convex shapes bring no shape info, and a plain mesh gives a triangle number, so
        // the index is read for compounds only.
        hit.childIndex = (body->shape().type == ShapeType::Compound && r.m_localShapeInfo) ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A zero normal is kept as it is, because normalising it would divide by zero.
        hit.normal = bt::FromBt(n.length2() > 0 ? n.normalized() : n);
        hit.point = bt::FromBt(from.lerp(to, r.m_hitFraction));
        hit.distance = float((to - from).length() * r.m_hitFraction);
        m_collisionObject = r.m_collisionObject;
        // When all hits are wanted the fraction stays at its starting value of 1, so farther
        // shapes are still reported. Otherwise each hit shortens the ray: after one at 0.3, a
        // shape at 0.8 is no longer reported.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Fails on a zero, NaN or infinite direction. The direction need not be unit length: (0, 0, 2)
// with a maximum of 10 ends 10 units along z, not 20.
bool RayEnds(const Vec3& origin, const Vec3& direction, float maxDistance, btVector3& from, btVector3& to) {
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    const float dist = (maxDistance > 0 && std::isfinite(maxDistance)) ? maxDistance : kLongRay;
    from = bt::ToBt(origin);
    to = bt::ToBt(origin + direction / len * dist);
    return true;
}

}  // namespace

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                    QueryTriggers triggers) const {
    btSphereShape shape(std::max(radius, 1e-4f));
    return RunOverlap(parts_->world.get(), shape, bt::ToBt(center, Quat(1, 0, 0, 0)), mask, triggers);
}

std::vector<OverlapHit> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                                 LayerMask mask, QueryTriggers triggers) const {
    // Negative extents are mirrored and tiny ones raised: (-1, 2, 0) becomes (1, 2, 0.0001).
    btBoxShape shape(bt::ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return RunOverlap(parts_->world.get(), shape, bt::ToBt(center, rotation), mask, triggers);
}

std::vector<OverlapHit> PhysicsWorld::OverlapCapsule(const Vec3& p0, const Vec3& p1, float radius, LayerMask mask,
                                                     QueryTriggers triggers) const {
    const Vec3 axis = p1 - p0;
    const float len = glm::length(axis);
    // Bullet's capsule height is the distance between the sphere centres, so len goes in without
    // the caps, unlike ShapeDesc::height.
    btCapsuleShape shape(std::max(radius, 1e-4f), len);
    btTransform pose(btQuaternion::getIdentity(), bt::ToBt((p0 + p1) * 0.5f));
    // Bullet's capsule stands along Y and is turned onto the axis: from (0, 0, 0) to (4, 0, 0) it
    // is centred at (2, 0, 0) with Y turned to X. When the points coincide there is no axis to
    // divide by, and the shape is in effect a sphere.
    if (len > 1e-6f) {
        btVector3 up(0, 1, 0), dir = bt::ToBt(axis / len);
        pose.setRotation(shortestArcQuatNormalize2(up, dir));
    }
    return RunOverlap(parts_->world.get(), shape, pose, mask, triggers);
}

std::vector<PhysicsBody*> PhysicsWorld::Bodies(const std::vector<OverlapHit>& hits) {
    std::vector<PhysicsBody*> out;
    for (const OverlapHit& h : hits)
        if (std::find(out.begin(), out.end(), h.body) == out.end()) out.push_back(h.body);
    return out;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RayHit* hit, LayerMask mask,
                           QueryTriggers triggers) const {
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to)) return false;
    RayCollector cb(from, to, mask, triggers, false);
    parts_->world->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    // The caller may pass null to ask only whether something is hit; on a miss *hit is left
    // unchanged.
    if (hit) *hit = cb.hits.front();
    return true;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             LayerMask mask, QueryTriggers triggers) const {
    btVector3 from, to;
    if (!RayEnds(origin, direction, maxDistance, from, to)) return {};
    RayCollector cb(from, to, mask, triggers, true);
    parts_->world->rayTest(from, to, cb);
    // Bullet reports hits in no useful order, so ties in distance fall back to body id and then
    // child to keep results repeatable.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.body->id() != b.body->id() ? a.body->id() < b.body->id() : a.childIndex < b.childIndex;
    });
    return std::move(cb.hits);
}

}  // namespace tl
