#pragma once
// The blow pipe: a perk weapon that shoots a dart at the nearest enemy. Its damage perk
// multiplies the dart's damage when it is shot and again when it strikes, so it counts twice;
// its speed perk shortens the reload; its
// poison perk poisons what it strikes, one stack at most, refreshed by every dart.
#include <string>
#include "game/hero/ProjectileRock.h"
#include "game/hero/ThrowingWeapon.h"

namespace tl {

class WeaponBlowPipe : public ThrowingWeapon {
public:
    float baseDamage = 3;
    std::string projectileTemplate = "Weapons/BlowPipeDart";

    const char* perkId() const override;
    // Takes the blow pipe perk's damage and reload (quicker with its speed perk).
    void OnWeaponsChanged() override;
    // With the damage perk, times its multiplier.
    float GetDamage(float damage) const override;
    void Throw(const Vec3& targetPosition) override;
};

class ProjectileBlowPipe : public StraightProjectile {
protected:
    bool HitTest() override;
};

}  // namespace tl
