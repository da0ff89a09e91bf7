#pragma once
// A Bullet dynamics world with fixed steps, layer filtering, queries and pair events.
// The engine's main world is stepped by the physics module every fixed step; private worlds
// (the dice scene) are stepped by hand, one fixed step per Step call. Same inputs, same results:
// every Step is exactly one solver step of dt, with no substeps and no interpolation inside.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/physics/PhysicsBody.h"

class btDiscreteDynamicsWorld;

namespace tl {

struct BulletWorldParts;

class PhysicsWorld {
public:
    explicit PhysicsWorld(std::string name = "Physics");
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const std::string& name() const { return name_; }

    // --- process-wide settings (apply to every world, present and future) ---
    static Vec3 Gravity();
    static void SetGravity(const Vec3& g);  // default (0, -9.81, 0)
    // Whether bodies on layers a and b collide (and meet in triggers). Symmetric; default all.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    static LayerMask LayerCollisionMask(int layer);  // layers that `layer` collides with
    static void ResetSettings();  // gravity, layer matrix and layer names back to the defaults

    // --- stepping ---
    // One solver step of dt seconds, then the pair events are delivered.
    void Step(float dt);
    long long stepCount() const { return stepCount_; }
    // Rest time (s) after which a body below its thresholds sleeps; for this world only.
    float deactivationTime() const { return deactivationTime_; }
    void SetDeactivationTime(float seconds);  // 0 disables sleeping
    // Solver iterations per step (default 10).
    void SetSolverIterations(int n);

    // --- bodies ---
    PhysicsBody* CreateBody(const BodyDesc& desc);
    // Destroys at once, or after delivery when called from an event listener. Its pairs end
    // without exit events.
    void DestroyBody(PhysicsBody* body);
    PhysicsBody* FindBody(BodyId id) const;
    // Live bodies in id order.
    std::vector<PhysicsBody*> bodies() const;
    int bodyCount() const;

    // --- queries (results sorted by body id, then child; rays by distance) ---
    std::vector<OverlapHit> OverlapSphere(const Vec3& center, float radius, LayerMask mask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<OverlapHit> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                       LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Capsule between the centres of its two end spheres.
    std::vector<OverlapHit> OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                           LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Distinct bodies of a hit list, in order.
    static std::vector<PhysicsBody*> Bodies(const std::vector<OverlapHit>& hits);

    // A ray that starts inside a shape does not hit that shape. maxDistance <= 0 or infinite
    // means unlimited (a long finite ray).
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RayHit* hit,
                 LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;

    // --- events, raised after each step: all contact events, then all trigger events, each
    // list sorted by (a id, b id) with exits first, then enters, then stays. ---
    Event<const ContactEvent&>& onContact() { return onContact_; }
    Event<const TriggerEvent&>& onTrigger() { return onTrigger_; }
    // Pairs touching after the last step.
    const std::vector<ContactEvent>& lastContactEvents() const { return lastContacts_; }
    const std::vector<TriggerEvent>& lastTriggerEvents() const { return lastTriggers_; }

    btDiscreteDynamicsWorld* bullet() const;

private:
    friend class PhysicsBody;
    void CollectPairs(float dt);
    void Deliver();
    void DropPairsOf(const PhysicsBody* body);
    void FlushDestroyed();

    struct PairState {
        Vec3 point{0, 0, 0};
        Vec3 normal{0, 1, 0};
        float relativeSpeed = 0;
        float depth = 0;
        bool trigger = false;
    };
    using PairKey = std::pair<BodyId, BodyId>;

    std::string name_;
    std::unique_ptr<BulletWorldParts> parts_;
    std::map<BodyId, std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsBody>> graveyard_;
    std::map<PairKey, PairState> pairs_;
    std::vector<ContactEvent> lastContacts_;
    std::vector<TriggerEvent> lastTriggers_;
    Event<const ContactEvent&> onContact_;
    Event<const TriggerEvent&> onTrigger_;
    BodyId nextId_ = 1;
    long long stepCount_ = 0;
    float deactivationTime_ = 2.f;
    int delivering_ = 0;
};

}  // namespace tl
