#pragma once
// The bone club (perk "BoneClub"): the club's swing, smashed down from over the shoulder; the
// damage perk doubles its hits and the knockback perk sends enemies its strength in units
// away instead of 2.
#include "game/hero/MeleeWeapon.h"

namespace tl {

class WeaponBoneClub : public MeleeWeapon {
public:
    const char* perkId() const override;
    float StrikeDamage() const override;
    // The distance a hit sends an enemy: the perk's strength with the knockback perk, else 2.
    float KnockbackDistance() const;

protected:
    void OnStruck(Damageable& enemy, Hand hand) override;
};

}  // namespace tl
