#pragma once
// The rock every run starts with: on its cooldown it throws at the nearest enemy (by ground
// distance, no range limit), a fan of rocks with the multishot perk, 10 degrees apart and
// centred on the target. It does not wait for the hero to stand still and ignores attack speed.
#include <string>
#include "game/hero/ThrowingWeapon.h"

namespace tl {

class WeaponRock : public ThrowingWeapon {
public:
    float baseDamage = 1;
    int bounces = 0;
    std::string projectileTemplate = "Weapons/RockProjectile";

    const char* perkId() const override;

    // The yaw (degrees) of rock i of `count` from the direction to the target.
    static float FanYaw(int i, int count) { return static_cast<float>(i) * 10.f - static_cast<float>(count - 1) * 5.f; }
    void Throw(const Vec3& targetPosition) override;
};

}  // namespace tl
