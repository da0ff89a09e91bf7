#pragma once
// The behaviour states an enemy kind chains together, the two interrupt states and the holder
// of the death chain. Numbers marked "bound" are ZarnFuncFloat: a constant, or read by name from
// one of the enemy's value components each time the state refreshes it.
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/assets/ZarnFunc.h"
#include "game/enemies/EnemyLogicState.h"

namespace tl {

class Enemy;

enum class EnemyStatePhase : int { DelayBefore = 0, Act = 1, DelayAfter = 2 };

class EnemyLogicIdle : public EnemyLogicStateBase {
public:
    ZarnFuncFloat idleDuration{1.f};  ///< bound, seconds
    float idleTime = 0;
    bool progressIdleDuringInterrupt = true;
    bool resetIdleTimeAfterInterrupt = false;

    void LoadValues() override;
    void EnterState() override;
    void ResumeAfterInterruption() override;

protected:
    void StateUpdate() override;
};

class EnemyLogicMoveToPlayer : public EnemyLogicStateBase {
public:
    ZarnFuncFloat moveSpeed{8.f};       ///< bound, units/s
    ZarnFuncFloat wantedDistance{3.f};  ///< bound, units (horizontal)

    void LoadValues() override;
    void EnterState() override;
    void ResumeAfterInterruption() override;

protected:
    void StateUpdate() override;
};

// A melee strike between two delays; the timers keep running through interruptions.
class EnemyLogicAttack : public EnemyLogicStateBase {
public:
    EnemyStatePhase state = EnemyStatePhase::DelayBefore;
    float delayBeforeAttack = 0.5f;  ///< seconds
    float delayAfterAttack = 0.5f;   ///< seconds
    LayerMask attackLayerMask = 0;
    ZarnFuncFloat attackRange{1.5f};  ///< bound, units
    ZarnFuncFloat damage{1.f};        ///< bound
    float timePassed = 0;

    void LoadValues() override;
    void EnterState() override;
    // Hits the hero once if any of its colliders is within reach; true when it did.
    bool Strike();

protected:
    void StateUpdate() override;
};

// Like the attack, but the strike fires a projectile along the ground towards the hero.
class EnemyLogicRangedAttack : public EnemyLogicStateBase {
public:
    std::string projectileTemplate;  ///< an EnemyProjectile template
    EnemyStatePhase state = EnemyStatePhase::DelayBefore;
    float delayBeforeAttack = 0.5f;
    float delayAfterAttack = 0.5f;
    LayerMask attackLayerMask = 0;
    ZarnFuncFloat moveSpeed{8.f};  ///< bound, projectile speed
    ZarnFuncFloat damage{1.f};     ///< bound
    float timePassed = 0;

    void LoadValues() override;
    void EnterState() override;
    void Shoot();

protected:
    void StateUpdate() override;
};

// A hop along an arc, towards the hero or away from it.
class EnemyLogicJump : public EnemyLogicStateBase {
public:
    float jumpTime = 0;
    Vec3 startPos{0}, endPos{0};
    ZarnFuncFloat jumpDistance{10.f};  ///< bound, units
    ZarnFuncFloat jumpDuration{1.f};   ///< bound, seconds (> 0)
    ZarnFuncFloat jumpHeight{3.f};     ///< bound, units

    void LoadValues() override;
    void EnterState() override;

protected:
    explicit EnemyLogicJump(bool towardsPlayer) : towards_(towardsPlayer) {}
    void StateFixedUpdate() override;

private:
    bool towards_;
};

class EnemyLogicJumpTowardsPlayer : public EnemyLogicJump {
public:
    EnemyLogicJumpTowardsPlayer() : EnemyLogicJump(true) {}
};

class EnemyLogicJumpAwayFromPlayer : public EnemyLogicJump {
public:
    EnemyLogicJumpAwayFromPlayer() : EnemyLogicJump(false) {}
};

// Calls other enemies (or anything else): every rule's template at every offset.
class EnemyLogicSpawn : public EnemyLogicStateBase {
public:
    struct SpawnRule {
        std::string spawnObject;          ///< template name
        std::vector<Vec3> spawnPositions; ///< offsets from the state's position
    };
    std::vector<SpawnRule> spawns;
    EnemyStatePhase state = EnemyStatePhase::DelayBefore;
    float delayBeforeSpawn = 0.5f;
    float delayAfterSpawn = 0.5f;
    float timePassed = 0;

    void EnterState() override;
    void Spawn();

protected:
    void StateUpdate() override;
};

class EnemyLogicStun : public EnemyLogicStateBase {
public:
    EnemyLogicStun() { isInterruptable = false; }
    float duration = 1;
    float stunTime = 0;
    float remaining() const { return duration - stunTime; }

    void EnterState() override;

protected:
    void StateUpdate() override;
};

// Slides the body along the ground, staying on the walkable surface.
class EnemyLogicKnockback : public EnemyLogicStateBase {
public:
    EnemyLogicKnockback() { isInterruptable = false; }
    float duration = 0.2f;
    float knockbackTime = 0;
    float distance = 1;
    Vec3 direction{0, 0, 1};

    void EnterState() override;

protected:
    void StateFixedUpdate() override;
};

// The holder of the chain that runs when the enemy dies; detached from the body then.
class EnemyLogicDeathEvents : public Component {
public:
    Ref<EnemyLogicStateBase> startState;
    // Where the enemy stood when it died (its parent), for what the chain spawns.
    Ref<GameObject> arena;
    bool detached = false;

    void OnDied();
    // The chain ended: the holder goes.
    void ChainEnded();
};

}  // namespace tl
