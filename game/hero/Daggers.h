#pragma once
// The daggers: a swinging weapon whose strike is a stab, a box in front of the hero as wide as
// `width` and as deep as `length` (scaled by the range multiplier). The hands follow the
// hero's target; with dual wielding the mirrored second hand stabs 20% into the cooldown. No
// knockback and no target-circle effect. It has no perk of its own.
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class AnimationController;

class WeaponDaggers : public PlayerWeaponBase {
public:
    float width = 3;    // of the stab box
    float length = 3;   // depth of the stab box before attackRangeMultiplier
    float baseDamage = 1;
    Ref<AnimationController> sword1, sword2;  // main and second hand; state "Stab"

    const char* perkId() const override { return ""; }
    float Radius() const override { return length * attackRangeMultiplier; }
    Vec3 attackPos() const { return {0, 0, length * 0.5f * attackRangeMultiplier}; }
    // Base behaviour, then the hands take the reach's scale (the second mirrored) and the
    // second shows only when dual wielding.
    void OnWeaponsChanged() override;

protected:
    void FixedUpdate() override;
    bool StrikeMainHand() override { return Stab(sword1.get()); }
    bool StrikeSecondHand() override { return Stab(sword2.get()); }

private:
    bool Stab(AnimationController* hand);
};

}  // namespace tl
