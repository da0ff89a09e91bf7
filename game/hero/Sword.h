#pragma once
// The sword: a swing through a cone in front of the hero that knocks every enemy in it 2 units
// away. Its blade grows with the range multiplier, and a second, mirrored blade swings in the
// other hand when dual wielding. It has no perk of its own: a sandbox or a template gives it.
#include "game/hero/MeleeWeapon.h"

namespace tl {

class WeaponSword : public MeleeWeapon {
public:
    WeaponSword() { scaleHandModels = true; }
    const char* perkId() const override { return ""; }

protected:
    void OnStruck(Damageable& enemy, Hand hand) override;
};

}  // namespace tl
