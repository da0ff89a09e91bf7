#pragma once
// The shuriken: thrown at the nearest enemy, it spins, and on each hit turns to the nearest
// enemy it did not just strike (a random way when there is none) until its bounces are used; it
// flies 15 units in all. Only the first strike is a weapon hit (a coin, a critical chance);
// the bounces hit plainly. It has no perk of its own.
#include <string>
#include <vector>
#include "game/hero/ProjectileRock.h"
#include "game/hero/ThrowingWeapon.h"

namespace tl {

class WeaponShuriken : public ThrowingWeapon {
public:
    float baseDamage = 1;
    int bounces = 2;  // times a shuriken turns to a new enemy (0..20)
    std::string projectileTemplate = "Weapons/ShurikenProjectile";

    const char* perkId() const override { return ""; }
    void Throw(const Vec3& targetPosition) override;
};

class ProjectileShuriken : public StraightProjectile {
public:
    int bounces = 0;
    int bouncedCount = 0;
    std::vector<Ref<Damageable>> alreadyHitEnemies;  // struck by the last hit, spared by the next

    ProjectileShuriken() { flyDist = 15; }

protected:
    void FixedUpdate() override;
    bool HitTest() override;
};

}  // namespace tl
