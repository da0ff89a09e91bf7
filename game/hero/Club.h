#pragma once
// The club (perk "Club"): a swing through a cone in front of the hero that knocks every enemy
// in it 2 units away; the damage perk doubles its hits and the stun perk stuns what it hits.
#include "game/hero/MeleeWeapon.h"

namespace tl {

class WeaponClub : public MeleeWeapon {
public:
    const char* perkId() const override;
    float StrikeDamage() const override;

protected:
    void OnStruck(Damageable& enemy, Hand hand) override;
};

}  // namespace tl
