/*
 * Runs the raven as a loop of three states, stepped in fixed time: it circles, dives at a target,
 * then flies back. The weapon makes the raven on a perk change and must call Init before the raven
 * can move, since a raven without an owner stands still. Each physics step moves it for its
 * current state and then turns it towards the rotation that step asked for. Return starts the wait
 * that holds back the next dive.
 */
#include "game/hero/Ravens.h"

#include <algorithm>
#include <cmath>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

namespace {

// Height is left out, so a raven straight above its goal counts as there: (3, 5, 4) is 5 from the
// origin.
float GroundDistance(const Vec3& a, const Vec3& b) {
    const Vec3 o = a - b;
    return std::sqrt(o.x * o.x + o.z * o.z);
}

}  // namespace

void WeaponRavens::OnWeaponsChanged() {
    PlayerWeaponBase::OnWeaponsChanged();
    // A raven whose destruction is only requested counts as gone too, so its replacement is made
    // in this call.
    std::erase_if(ravens, [](const Ref<ProjectileRaven>& r) { return !r || r->gameObject()->IsDestroyRequested(); });
    if (ravens.empty()) {
        GameObject* go = Resources::Instantiate(ravenTemplate, node().position(), Quat(1, 0, 0, 0));
        auto* raven = go ? go->GetComponent<ProjectileRaven>() : nullptr;
        if (!raven) {
            Log::Error("Raven template has no raven: " + ravenTemplate);
            // The list stays empty after a bad template, so the next perk change tries again.
            if (go) GameObject::DestroyImmediate(go);
            return;
        }
        TrackProjectile(go);
        ravens.emplace_back(raven);
        raven->Init(*this);
    }
    // Also reached by a raven kept from before, whose collider and flap speed are set afresh for
    // the state it is in.
    ravens.front()->SetOffset(0);
}

void ProjectileRaven::Init(WeaponRavens& owner) {
    owner_ = &owner;
    lastPos = node().position();
    SetAnimSpeed(CircleAnimSpeed());
}

void ProjectileRaven::SetOffset(float offset) {
    ravenOffset = offset;
    SetCollider(isRavenStorm && state == State::AtPlayer);
    SetAnimSpeed(state == State::AtPlayer ? CircleAnimSpeed() : state == State::Attacking ? attackAnimSpeed : returnAnimSpeed);
}

// The angle comes from absolute time, so nothing drifts. With 4 s per circle, radius 0.75, height
// 2 and offset 0, time 1 gives a quarter turn: (0, 2, 0.75) from the weapon.
Vec3 ProjectileRaven::HomePoint(float time) const {
    const WeaponRavens* weapon = owner_.get();
    const Vec3 centre = weapon ? weapon->node().position() : node().position();
    const float a = 2 * glm::pi<float>() * (time / RotateSpeed() + ravenOffset);
    return centre + math::Up() * idleHeight + Vec3(std::cos(a), 0, std::sin(a)) * CircleSize();
}

void ProjectileRaven::FixedUpdate() {
    // The step methods use owner_ unchecked and rely on this test.
    if (gameObject()->IsDestroyRequested() || !owner_) return;
    const float step = Time::fixedDeltaTime();
    lastPos = node().position();
    switch (state) {
        case State::AtPlayer: StepAtPlayer(step); break;
        case State::Attacking: StepAttacking(step); break;
        case State::Returning: StepReturning(step); break;
    }
    node().SetRotation(math::RotateTowards(node().rotation(), wantedRotation, kTurnDegreesPerSecond * step));
}

void ProjectileRaven::StepAtPlayer(float step) {
    // The circle point itself moves: a storm raven's at 2 * pi * 1.5 / 1, about 9.4 units per
    // second, so a returnMoveSpeed below that would lag behind it.
    MoveTo(HomePoint(Time::fixedTime()), returnMoveSpeed, step);
    const Vec3 moved = node().position() - lastPos;
    if (math::Magnitude(moved) > 1e-5f) wantedRotation = math::LookRotation(moved);
    if (Time::fixedTime() - lastAttackTime <= timeBetweenAttacks) return;
    PlayerController* hero = owner_->owner();
    Damageable* target = hero && !PlayerController::IsDead() ? hero->ClosestEnemy() : nullptr;
    // The timer is left alone, so the search repeats each step until there is a target.
    if (!target) return;
    attackTarget = target;
    state = State::Attacking;
    SetCollider(false);
    SetAnimSpeed(attackAnimSpeed);
}

void ProjectileRaven::StepAttacking(float step) {
    Damageable* target = attackTarget.get();
    // A lost target ends the dive without a peck, yet the full wait starts again.
    if (!target || target->IsDead() || target->gameObject()->IsDestroyRequested()) {
        Return();
        return;
    }
    const Vec3 aim = target->Position() + math::Up() * attackHeight;
    MoveTo(aim, attackMoveSpeed, step);
    const Vec3 to = aim - node().position();
    if (math::Magnitude(to) > 1e-5f) wantedRotation = math::LookRotation(to);
    if (GroundDistance(node().position(), aim) > kStrikeDistance) return;
    owner_->HitEnemy(*target, damage, false);
    Return();
}

void ProjectileRaven::StepReturning(float step) {
    const Vec3 home = HomePoint(Time::fixedTime());
    MoveTo(home, returnMoveSpeed, step);
    const Vec3 to = home - node().position();
    if (math::Magnitude(to) > 1e-5f) wantedRotation = math::LookRotation(to);
    if (GroundDistance(node().position(), home) > kHomeDistance) return;
    state = State::AtPlayer;
    SetAnimSpeed(CircleAnimSpeed());
    SetCollider(isRavenStorm);
}

void ProjectileRaven::Return() {
    // The wait counts from the turn back, not from reaching the circle: of 3 s, a 1 s flight home
    // leaves 2 s of circling.
    lastAttackTime = Time::fixedTime();
    state = State::Returning;
    attackTarget.Reset();
    SetAnimSpeed(returnAnimSpeed);
}

void ProjectileRaven::MoveTo(const Vec3& point, float speed, float step) {
    node().SetPosition(math::MoveTowards(node().position(), point, speed * step));
}

void ProjectileRaven::OnTriggerEnter(Component* other) {
    if (!isRavenStorm || state != State::AtPlayer || !owner_ || !other || !other->gameObject()) return;
    // Trigger volumes are not bodies, so touching one strikes nobody.
    if (auto* touched = dynamic_cast<Collider*>(other); touched && touched->isTrigger) return;
    Damageable* enemy = other->gameObject()->GetComponentInParent<Damageable>();
    if (enemy && !enemy->IsDead()) owner_->HitEnemy(*enemy, stormDamage, false);
}

void ProjectileRaven::SetCollider(bool on) {
    if (Collider* c = col.get()) c->SetEnabled(on);
}

void ProjectileRaven::SetAnimSpeed(float speed) {
    if (AnimationController* a = anim.get()) a->SetFloat("Speed", speed);
}

}  // namespace tl
