#pragma once
// The boomerang: a perk weapon thrown at the nearest enemy. It swings out on one side of the line
// to its target and comes back on the other to wherever the hero is now, spinning, and strikes
// each enemy it meets at most once per throw. Its perks: homing (the far point follows the target
// for the first half of the flight, until the first strike), damage (doubled) and knockback (a
// push away from the hero that grows with the boomerang's distance from it).
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/hero/ThrowingWeapon.h"

namespace tl {

class WeaponBoomerang : public ThrowingWeapon {
public:
    float baseDamage = 6;
    std::string projectileTemplate = "Weapons/BoomerangProjectile";

    const char* perkId() const override;
    // Takes the boomerang perk's damage when the run has the boomerang.
    void OnWeaponsChanged() override;
    // A throw at a place: the flight turns back there (nothing to home in on).
    void Throw(const Vec3& targetPosition) override;
    // A throw at `target`: the flight turns back at its position, which homing follows.
    void ThrowAt(Damageable& target) override;

private:
    void Launch(Damageable* target, const Vec3& targetPosition);
};

class ProjectileBoomerang : public Component {
public:
    static constexpr float kSpinDegreesPerSecond = 720;
    static constexpr float kHeightAbovePath = 1;
    static constexpr float kKnockbackDistance = 2;
    static constexpr float kKnockbackSeconds = 0.55f;

    // --- designer-set (the projectile template) ---
    float width = 4;          ///< sideways swing at the middle of each half (0..20)
    float range = 0.5f;       ///< hit radius (> 0)
    float flyDuration = 1.5f; ///< seconds out and back (> 0)
    Curve linearCurve = Curve::Linear(0, 0, 1, 1);  ///< share of the way out at flight share f (0..1)

    // --- state of one throw ---
    float flyTime = 0;
    Ref<Damageable> target;
    Vec3 targetPos{0, 0, 0};
    float damage = 0;
    std::vector<Ref<Damageable>> alreadyHit;  ///< struck this throw: never again

    // Sets it flying for `owner` towards `targetObject` at `targetPosition` with `damageValue`.
    void Launch(PlayerWeaponBase& owner, Damageable* targetObject, const Vec3& targetPosition, float damageValue);
    PlayerWeaponBase* owner() const { return owner_.get(); }
    // Where the path is at flight share f in [0, 2) from `start` to `far` (before the lift):
    // out on the left of the line, back on its right.
    static Vec3 PathPoint(const Vec3& start, const Vec3& far, float f, float width, const Curve& curve);

protected:
    void FixedUpdate() override;

private:
    void HitTest();

    Ref<PlayerWeaponBase> owner_;
};

}  // namespace tl
