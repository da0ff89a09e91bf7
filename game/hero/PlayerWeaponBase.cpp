/*
 * Runs the part of a weapon that its kinds share: timing, finding enemies, dealing hits and
 * cleaning up what was thrown. StepStrikeCycle advances the clock and calls the virtual strikes,
 * whose answers decide whether the clock restarts. The overlap queries all end in EnemiesOf, which
 * turns colliders into distinct enemies. Enabling subscribes to perk and talent changes; disabling
 * drops the subscription together with the projectiles.
 */
#include "game/hero/PlayerWeaponBase.h"

#include <algorithm>
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroTalents.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

void PlayerWeaponBase::OnEnable() {
    weaponsUpdate_ = PlayerController::OnWeaponsUpdate.SubscribeScoped(LifetimeToken(), [this] { OnWeaponsChanged(); });
    // The subscription only reports later changes, so a weapon enabled in the middle of a run
    // would keep its default multipliers without this first read.
    OnWeaponsChanged();
}

void PlayerWeaponBase::OnDisable() {
    weaponsUpdate_.Reset();
    DestroyProjectiles();
}

void PlayerWeaponBase::OnWeaponsChanged() {
    const PlayerPerks* perks = PlayerPerks::Instance();
    damageMultiplier = perks ? perks->attackDamage.attackDamageMultiplier : 1.f;
    // The talent's bonus is set, not added, so it counts once however many changes arrive.
    const HeroTalents& talents = HeroTalents::Current();
    attackSpeedMultiplier = talents.hasAttackSpeed ? 1.f + (talents.attackSpeedMultiplier - 1.f) : 1.f;
}

void PlayerWeaponBase::PlayAttackAnim() {
    isAttacking = true;
    RoutineHelper::DelayedCall(0.01f, [this] { isAttacking = false; }, {.owner = this});
}

PlayerController* PlayerWeaponBase::owner() const { return gameObject()->GetComponentInParent<PlayerController>(); }

bool PlayerWeaponBase::StopToAttack() const {
    if (!stopToAttack) return false;
    const PlayerController* hero = owner();
    // A weapon with no hero above it waits as well; testing that first keeps the other two calls
    // off a null pointer.
    return !hero || hero->IsMoving() || hero->ClosestEnemy() == nullptr;
}

void PlayerWeaponBase::HitEnemy(Damageable& enemy, float damage, bool weaponAttack) const {
    const WeaponHit::Striker striker(this);
    enemy.Hit(damage, weaponAttack);
}

void PlayerWeaponBase::StepStrikeCycle(float step) {
    const WeaponHit::Striker striker(this);
    // The clock also runs while the weapon waits, so a single-handed one can strike as soon as a
    // target appears.
    lastAttackTime += step * attackSpeedMultiplier;
    const bool waiting = StopToAttack();
    const bool second = Attack2Ready();
    if (waiting) {
        // A pending second strike holds the clock at half for the whole wait. With 2 s between
        // strikes, the second hand is ready from 0.4 s and every waiting step puts the clock back
        // to 1 s, so the main hand does not fill up meanwhile.
        if (second) ResetToAttack2();
        return;
    }
    if (second) {
        // A miss leaves hasDoneAttack2 false, so the second hand tries again on the next step, and
        // the main hand stays held back until it lands.
        if (!StrikeSecondHand()) {
            ResetToAttack2();
            return;
        }
        PlayHitEffects();
        PlayAttackAnim();
        hasDoneAttack2 = true;
    }
    // A main strike that hits nothing leaves the clock full and is tried again each step; only a
    // hit starts a new cooldown and frees the second hand.
    if (Attack1Ready() && StrikeMainHand()) {
        PlayHitEffects();
        PlayAttackAnim();
        lastAttackTime = 0;
        hasDoneAttack2 = false;
    }
}

PhysicsWorld* PlayerWeaponBase::World() const {
    PhysicsScene* scene = PhysicsModule::For(gameObject()->scene());
    return scene ? &scene->world() : nullptr;
}

std::vector<Damageable*> PlayerWeaponBase::EnemiesOf(const std::vector<OverlapHit>& hits) const {
    std::vector<Damageable*> out;
    // The limit counts colliders before they are merged, so an enemy with three of them uses up
    // three of the 20 places.
    const size_t n = std::min(hits.size(), static_cast<size_t>(kMaxCollidersPerQuery));
    for (size_t i = 0; i < n; ++i) {
        auto* c = hits[i].body ? static_cast<Component*>(hits[i].body->userData()) : nullptr;
        if (!c || !c->gameObject()) continue;
        Damageable* d = c->gameObject()->GetComponentInParent<Damageable>();
        if (d && std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    }
    return out;
}

std::vector<Damageable*> PlayerWeaponBase::OverlapBox(const Vec3& pos, const Vec3& dir, float width, float length) const {
    PhysicsWorld* world = World();
    if (!world) return {};
    const Vec3 half{width * 0.5f, kQueryHeight, length * 0.5f};
    return EnemiesOf(world->OverlapBox(pos, half, math::LookRotation(dir), hitMask));
}

std::vector<Damageable*> PlayerWeaponBase::OverlapSphere(const Vec3& pos, float range) const {
    PhysicsWorld* world = World();
    if (!world) return {};
    return EnemiesOf(world->OverlapCapsule(pos, pos + math::Up() * kQueryHeight, range, hitMask));
}

std::vector<Damageable*> PlayerWeaponBase::OverlapCone(const Vec3& pos, const Vec3& dir, float range, float angle) const {
    std::vector<Damageable*> found = OverlapSphere(pos, range);
    // Height is dropped from the aim and the offset alike, so a slope or a tall enemy does not
    // widen the angle. The limit applies to either side: 45 covers a wedge 90 degrees wide.
    const Vec3 aim{dir.x, 0, dir.z};
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](Damageable* d) {
                                   Vec3 offset = d->Position() - pos;
                                   offset.y = 0;
                                   const bool atPos = math::Magnitude(offset) < 1e-5f;
                                   return !atPos && !(math::Angle(aim, offset) < angle);
                               }),
                found.end());
    return found;
}

void PlayerWeaponBase::TrackProjectile(GameObject* projectile) {
    projectiles_.erase(std::remove_if(projectiles_.begin(), projectiles_.end(), [](const Ref<GameObject>& r) { return !r; }),
                       projectiles_.end());
    if (projectile) projectiles_.emplace_back(projectile);
}

int PlayerWeaponBase::LiveProjectileCount() const {
    return static_cast<int>(std::count_if(projectiles_.begin(), projectiles_.end(), [](const Ref<GameObject>& r) {
        // A spent projectile exists until its deferred destruction happens, so it must be left out
        // here.
        return r && !r->IsDestroyRequested();
    }));
}

void PlayerWeaponBase::DestroyProjectiles() {
    // The list is emptied before anything is destroyed, so a call back into this weapon during
    // destruction cannot change the list being walked.
    const auto projectiles = std::move(projectiles_);
    projectiles_.clear();
    for (const Ref<GameObject>& r : projectiles)
        if (GameObject* go = r.get()) GameObject::DestroyImmediate(go);
}

}  // namespace tl
