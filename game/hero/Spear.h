#pragma once
// The spear: a perk weapon thrown at the nearest enemy that flies 15 units and runs through up
// to the pierce perk's count of enemies, each struck once per flight. The damage perk doubles
// its hit; its bleed perk bleeds what it strikes at the bleed perk's lowest values unless the
// hero already bleeds everything it hits.
#include <string>
#include <vector>
#include "game/hero/ProjectileRock.h"
#include "game/hero/ThrowingWeapon.h"

namespace tl {

class WeaponSpear : public ThrowingWeapon {
public:
    float baseDamage = 2;
    std::string projectileTemplate = "Weapons/SpearProjectile";

    const char* perkId() const override;
    // Takes the spear perk's damage when the run has the spear.
    void OnWeaponsChanged() override;
    void Throw(const Vec3& targetPosition) override;
};

class ProjectileSpear : public StraightProjectile {
public:
    float width = 1;   // sideways reach of its box (> 0)
    float length = 2;  // reach of its box along the flight (> 0)
    // Every enemy struck in this flight: each is struck once, and they count towards the pierce.
    std::vector<Ref<Damageable>> alreadyHitEnemies;

    ProjectileSpear() { flyDist = 15; }

protected:
    bool HitTest() override;
};

}  // namespace tl
