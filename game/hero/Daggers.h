#pragma once
// The daggers: a swinging weapon whose strike is a stab, a box in front of the hero as wide as
// `width` and as deep as `length` (scaled by the range multiplier), along the hero's look.
// With dual wielding the mirrored second hand stabs 20% into the cooldown. No knockback and no
// target-circle effect; the hand plays "Stab". It has no perk of its own.
#include "game/hero/MeleeWeapon.h"

namespace tl {

class WeaponDaggers : public MeleeWeapon {
public:
    float width = 3;   // of the stab box
    float length = 3;  // depth of the stab box before attackRangeMultiplier

    WeaponDaggers() { scaleHandModels = true; }

    const char* perkId() const override { return ""; }
    float Radius() const override { return length * attackRangeMultiplier; }
    Vec3 attackPos() const { return {0, 0, length * 0.5f * attackRangeMultiplier}; }
    std::vector<Damageable*> FindTargets(Hand hand) const override;

protected:
    void OnStrikeHit(Hand hand) override { PlayHandMotion(hand, "Stab"); }
};

}  // namespace tl
