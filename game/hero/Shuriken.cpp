/*
 * Throws a spinning shuriken and steers it from strike to strike. Throw launches it and hands over
 * the weapon's bounce count, which the shuriken then uses up itself. HitTest strikes everything in
 * reach at once, then either spends the shuriken or gives it a new direction.
 */
#include "game/hero/Shuriken.h"

#include <algorithm>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"

namespace tl {

void WeaponShuriken::Throw(const Vec3& targetPosition) {
    const Vec3 from = ThrowOrigin();
    Vec3 dir = targetPosition - from;
    dir.y = 0;  // flies level, one unit above the ground
    auto* shuriken = SpawnProjectile<ProjectileShuriken>(projectileTemplate, from, math::LookRotation(dir));
    if (!shuriken) return;
    shuriken->Launch(*this, dir, GetDamage(baseDamage));
    shuriken->bounces = bounces;
    PlayAttackAnim();
}

void ProjectileShuriken::FixedUpdate() {
    // Two turns per second, for looks only: the flight follows moveDir, not the rotation.
    node().SetRotation(math::Euler(0, Time::fixedTime() * 720.f, 0));
    StraightProjectile::FixedUpdate();
}

bool ProjectileShuriken::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapSphere(node().position(), range);
    DropDeadAndStruck(found, alreadyHitEnemies);
    if (found.empty()) return false;
    // Replaced only on a new strike, so the enemy being left is not hit again, while A, B, A is
    // possible.
    alreadyHitEnemies.clear();
    const bool weaponHit = bouncedCount == 0;
    for (Damageable* d : found) {
        d->Hit(damage, weaponHit);
        alreadyHitEnemies.emplace_back(d);
    }
    // With 2 bounces the first two strikes turn it and the third spends it.
    if (bounces <= 0) {
        Spend();
        return true;
    }
    --bounces;
    ++bouncedCount;
    if (Damageable* next = ThrowingWeapon::NearestOnGround(node().position(), found)) {
        Vec3 to = next->Position() - node().position();
        to.y = 0;
        if (math::Magnitude(to) > 1e-5f) moveDir = math::Normalize(to);
    } else {
        moveDir = math::Rotate(math::Euler(0, Random::Range(0.f, 360.f), 0), math::Forward());
    }
    return false;
}

}  // namespace tl
