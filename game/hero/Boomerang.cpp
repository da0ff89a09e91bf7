/*
 * Throws a boomerang and flies it out and back along a path worked out afresh in every physics
 * step. Both kinds of throw end in the weapon's Launch, which spawns the projectile and hands it
 * owner, target, place and damage. From then on FixedUpdate moves it and HitTest strikes what it
 * meets there. The path starts at the weapon's present position, so it shifts as the weapon moves.
 */
#include "game/hero/Boomerang.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponBoomerang::perkId() const { return PerkIds::Boomerang; }

void WeaponBoomerang::OnWeaponsChanged() {
    ThrowingWeapon::OnWeaponsChanged();
    const PlayerPerks* perks = PlayerPerks::Instance();
    if (perks && perks->boomerang.hasBoomerang && perks->boomerang.damage > 0) baseDamage = perks->boomerang.damage;
}

void WeaponBoomerang::Throw(const Vec3& targetPosition) { Launch(nullptr, targetPosition); }

void WeaponBoomerang::ThrowAt(Damageable& target) { Launch(&target, target.Position()); }

void WeaponBoomerang::Launch(Damageable* target, const Vec3& targetPosition) {
    auto* boomerang = SpawnProjectile<ProjectileBoomerang>(projectileTemplate, ThrowOrigin(), node().rotation());
    if (!boomerang) return;
    boomerang->Launch(*this, target, targetPosition, GetDamage(baseDamage));
    PlayAttackAnim();
}

void ProjectileBoomerang::Launch(PlayerWeaponBase& owner, Damageable* targetObject, const Vec3& targetPosition,
                                 float damageValue) {
    owner_ = &owner;
    target = targetObject;
    targetPos = targetPosition;
    damage = damageValue;
    flyTime = 0;
    alreadyHit.clear();
}

// With the linear curve and width 4, f = 0.5 is halfway out and 4 units to the left, f = 1 is the
// far point itself, and f = 1.5 is halfway back and 4 units to the right.
Vec3 ProjectileBoomerang::PathPoint(const Vec3& start, const Vec3& far, float f, float width, const Curve& curve) {
    const Vec3 d = far - start;
    const float length = math::Magnitude(d);
    // When start and far point coincide there is no side to swing to; a zero n avoids dividing by
    // zero.
    const Vec3 n = length > 0.00001f ? d / length : Vec3(0);
    const float pi = glm::pi<float>();
    if (f < 1) return start + d * std::clamp(curve.Evaluate(f), 0.f, 1.f) + std::sin(f * pi) * width * Vec3(-n.z, 0, n.x);
    const float g = f - 1;
    return start + d * std::clamp(curve.Evaluate(1 - g), 0.f, 1.f) + std::sin(g * pi) * width * Vec3(n.z, 0, -n.x);
}

void ProjectileBoomerang::FixedUpdate() {
    if (gameObject()->IsDestroyRequested()) return;
    PlayerWeaponBase* weapon = owner_.get();
    // Without its weapon the flight has no start point and no source of damage.
    if (!weapon) {
        GameObject::Destroy(gameObject());
        return;
    }
    const PlayerPerks* perks = PlayerPerks::Instance();
    Damageable* homingOn = target.get();
    // Once homing stops, targetPos keeps the last place it was given, so the flight still has a
    // far point.
    if (perks && perks->boomerang.hasHoming && homingOn && homingOn->IsTargetable() && flyTime < flyDuration * 0.5f &&
        alreadyHit.empty())
        targetPos = homingOn->Position();
    flyTime += Time::fixedDeltaTime();
    // Runs from 0 to 2 over flyDuration: at 0.75 s of 1.5 s it is 1, the turning point.
    const float f = 2 * flyTime / flyDuration;
    const Vec3 start = weapon->node().position();
    node().SetPosition(PathPoint(start, targetPos, f, width, linearCurve) + math::Up() * kHeightAbovePath);
    node().SetRotation(math::Euler(0, flyTime * kSpinDegreesPerSecond, 0));
    HitTest();
    // Checked after HitTest, so the last step can still strike.
    if (flyTime > flyDuration) GameObject::Destroy(gameObject());
}

void ProjectileBoomerang::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapSphere(node().position(), range);
    std::erase_if(found, [this](Damageable* d) {
        return d->IsDead() ||
               std::any_of(alreadyHit.begin(), alreadyHit.end(), [d](const Ref<Damageable>& r) { return r.get() == d; });
    });
    if (found.empty()) return;
    const PlayerPerks* perks = PlayerPerks::Instance();
    const bool doubled = perks && perks->boomerang.hasDamage;
    const float total = owner_->GetDamage(doubled ? damage * 2 : damage);
    // The push grows with the distance from the hero: a far strike throws the enemy further.
    Vec3 push = node().position() - owner_->node().position();
    push.y = 0;
    for (Damageable* d : found) {
        alreadyHit.emplace_back(d);
        owner_->HitEnemy(*d, total);
        if (perks && perks->boomerang.hasKnockback) d->Knockback(push, kKnockbackDistance, kKnockbackSeconds);
    }
}

}  // namespace tl
