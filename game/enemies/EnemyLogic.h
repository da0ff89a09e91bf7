#pragma once
// The behaviour of an enemy: a chain of state components on its child objects (spawn -> idle ->
// move to the hero -> attack -> idle ...), two interrupt states (stun, knockback) laid over it
// and an optional death chain that outlives the body. Also turns the model towards where the
// states want it to face and hands the body between rigid-body and agent mode.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Enemy;
class EnemyAnimations;
class EnemyLogicDeathEvents;
class EnemyLogicKnockback;
class EnemyLogicStateBase;
class EnemyLogicStun;
class EnemyLogicValuesBase;
class NavAgent;
class Rigidbody;

class EnemyLogic : public Component {
public:
    struct Events {
        Event<> onChangedState;
    };
    // A stun or knockback of d seconds refuses another for this many times d.
    static constexpr float kInterruptWindowFactor = 2.5f;
    static constexpr float kTurnDegreesPerSecond = 720.f;
    static constexpr float kSnapExtent = 10.f;

    Events events;
    Ref<EnemyLogicStateBase> startState;
    Ref<EnemyLogicStateBase> currentState;
    Ref<EnemyLogicStun> stunState;
    Ref<EnemyLogicKnockback> knockbackState;
    Ref<EnemyLogicDeathEvents> deathEvents;
    Ref<Rigidbody> rb;
    Ref<NavAgent> agent;
    Ref<Enemy> enemy;
    Ref<EnemyAnimations> animations;
    Ref<EnemyLogicValuesBase> enemyValues;
    Vec3 wantedDirection{0, 0, 0};
    Ref<GameObject> model;
    float lastStunTime = -10;
    float lastKnockbackTime = 0;

    bool IsInterrupted() const;
    void EnableRigidbody();
    void EnableAgent();
    virtual void SnapAgentToNavMesh();
    void SetCurrentState(EnemyLogicStateBase* newState);
    void Stun(float duration);
    void Knockback(const Vec3& dir, float distance, float duration);
    void StunComplete();
    void KnockbackComplete();
    // At death: every running state stops, the logic is disabled and the death chain starts on
    // its own (detached) holder.
    void OnDeath();

    Vec3 BodyPosition() const;
    void MoveBody(const Vec3& position);
    // Puts the body on a point of a navigation mesh; an enabled agent stands there too (also
    // one that was left off every mesh).
    void PlaceBody(const Vec3& onMesh);
    // A jump or the knockback carries the body: it is where they put it until they end.
    bool InFlight() const;
    // The walkable point nearest to `position` within kSnapExtent; false when there is none.
    static bool NearestOnMesh(const Vec3& position, Vec3* out);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    SubscriptionId stunListener_ = 0;
    SubscriptionId knockbackListener_ = 0;
    bool dead_ = false;
};

}  // namespace tl
