/*
 * Works out the scaled damage and gives BoundMembers a getter for each value that content can bind
 * to by name. Raw fields are registered as Field in lower case and methods as Property with a
 * capital, the same split that Bind in EnemyTemplates.cpp makes from the first letter.
 */
#include "game/enemies/EnemyValues.h"

#include "game/assets/ZarnFunc.h"
#include "game/board/MainBoard.h"

namespace tl {

float EnemyLogicValuesTest::Damage() const { return damage * MainBoard::DamageMultiplier() * islandDamageMultiplier; }

namespace {

template <typename C>
void RegisterBase() {
    BoundMembers::Register<C, float>("moveSpeed", MethodType::Field, [](const C& c) { return c.moveSpeed; });
    // MoveSpeed is virtual, so for EnemySomeTypeValues this gives 1.2 times the field: 8 becomes
    // 9.6.
    BoundMembers::Register<C, float>("MoveSpeed", MethodType::Property, [](const C& c) { return c.MoveSpeed(); });
}

}  // namespace

// A new member needs a line here before a bound number can read it by name.
void RegisterEnemyValueMembers() {
    using T = EnemyLogicValuesTest;
    using S = EnemySomeTypeValues;
    RegisterBase<EnemyLogicValuesBase>();
    RegisterBase<T>();
    RegisterBase<S>();
    BoundMembers::Register<T, float>("idleDuration", MethodType::Field, [](const T& c) { return c.idleDuration; });
    BoundMembers::Register<T, float>("attackRange", MethodType::Field, [](const T& c) { return c.attackRange; });
    BoundMembers::Register<T, float>("damage", MethodType::Field, [](const T& c) { return c.damage; });
    BoundMembers::Register<T, float>("IdleDuration", MethodType::Property, [](const T& c) { return c.IdleDuration(); });
    BoundMembers::Register<T, float>("AttackRange", MethodType::Property, [](const T& c) { return c.AttackRange(); });
    // Half a unit inside the attack range: a range of 1.5 gives 1.
    BoundMembers::Register<T, float>("MoveToDist", MethodType::Property, [](const T& c) { return c.MoveToDist(); });
    BoundMembers::Register<T, float>("Damage", MethodType::Property, [](const T& c) { return c.Damage(); });
    BoundMembers::Register<S, float>("stunDuration", MethodType::Field, [](const S& c) { return c.stunDuration; });
    BoundMembers::Register<S, float>("jumpDistance", MethodType::Field, [](const S& c) { return c.jumpDistance; });
    BoundMembers::Register<S, float>("jumpDuration", MethodType::Field, [](const S& c) { return c.jumpDuration; });
    BoundMembers::Register<S, float>("jumpHeight", MethodType::Field, [](const S& c) { return c.jumpHeight; });
    BoundMembers::Register<S, float>("JumpDistance", MethodType::Property, [](const S& c) { return c.JumpDistance(); });
    BoundMembers::Register<S, float>("JumpDuration", MethodType::Property, [](const S& c) { return c.JumpDuration(); });
    BoundMembers::Register<S, float>("JumpHeight", MethodType::Property, [](const S& c) { return c.JumpHeight(); });
}

}  // namespace tl
