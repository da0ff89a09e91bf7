#pragma once
// Value components of an enemy kind: the states' bound numbers read them by name
// ("Damage", "MoveSpeed", ...), so one kind's tuning lives in one place and the damage grows
// with the board's loops.
#include "engine/scene/Component.h"

namespace tl {

class EnemyLogicValuesBase : public Component {
public:
    float moveSpeed = 8;
    virtual float MoveSpeed() const { return moveSpeed; }
};

class EnemyLogicValuesTest : public EnemyLogicValuesBase {
public:
    float idleDuration = 1;
    float attackRange = 1.5f;
    float damage = 1;
    // Set by the island that brings the enemy up: islands further down the chain hit harder.
    float islandDamageMultiplier = 1;
    float IdleDuration() const { return idleDuration; }
    float AttackRange() const { return attackRange; }
    float MoveToDist() const { return attackRange - 0.5f; }
    // Scaled by the board (1 + per-loop damage multiplier x loops completed) and the island.
    float Damage() const;
};

class EnemySomeTypeValues : public EnemyLogicValuesBase {
public:
    float stunDuration = 2;
    float jumpDistance = 10;
    float jumpDuration = 1;
    float jumpHeight = 3;
    float MoveSpeed() const override { return moveSpeed * 1.2f; }
    float JumpDistance() const { return jumpDistance * 1.12f; }
    float JumpDuration() const { return jumpDuration; }
    float JumpHeight() const { return jumpHeight; }
};

// Registers every member above with BoundMembers (idempotent).
void RegisterEnemyValueMembers();

}  // namespace tl
