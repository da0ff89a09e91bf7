#pragma once
// Base of the swinging weapons (club, bone club, sword, magic sword, daggers): the strike cycle
// of PlayerWeaponBase in the physics step while the hero is alive and ready, a strike that
// finds its enemies (a cone along the weapon's forward by default: the hero turns the weapon
// towards its target, rotateToPlayerForward) and deals each of them one weapon hit, and the
// hand models: the main hand's and the second hand's (shown only when dual wielding), scaled
// by the range multiplier where the weapon wants it, the second one mirrored.
//
// A weapon says what differs: its damage rule (StrikeDamage), what a hit does besides the
// damage (OnStruck: stun, knockback), what a strike that hit sets off (OnStrikeHit) and, for
// another shape, FindTargets.
#include <vector>
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class MeleeSwing;

class MeleeWeapon : public PlayerWeaponBase {
public:
    enum class Hand { Main = 0, Second = 1 };
    // The push of the weapons that knock back (club, bone club without its perk, sword).
    static constexpr float kKnockbackDistance = 2;
    static constexpr float kKnockbackDuration = 0.55f;

    float range = 3;        // reach of the swing, times attackRangeMultiplier (> 0)
    float swipeAngle = 45;  // half-width of the swing cone, degrees (0..180)
    float baseDamage = 1;   // one hit before the enemy's multipliers (>= 0)
    Ref<GameObject> sword1, sword2;  // the hands' models; sword2 only when dual wielding
    // Whether the hand models follow attackRangeMultiplier (sword1 by m, sword2 by (-m, m, m)).
    bool scaleHandModels = false;

    MeleeWeapon() { rotateToPlayerForward = true; }

    float Radius() const override { return range * attackRangeMultiplier; }
    void OnWeaponsChanged() override;

    // The enemies a strike of `hand` would hit now: the cone from the weapon along its forward.
    virtual std::vector<Damageable*> FindTargets(Hand hand) const;
    // One hit's damage: GetDamage(baseDamage) and the weapon's own perk bonus.
    virtual float StrikeDamage() const { return GetDamage(baseDamage); }
    // Strikes now with `hand`: every enemy found takes a hit, then OnStruck. True when any was
    // found (the cycle then plays the effects of a strike that hit).
    bool Strike(Hand hand);
    GameObject* HandModel(Hand hand) const { return hand == Hand::Main ? sword1.get() : sword2.get(); }

protected:
    void FixedUpdate() override;
    bool StrikeMainHand() override { return Strike(Hand::Main); }
    bool StrikeSecondHand() override { return Strike(Hand::Second); }
    void PlayHitEffects() override { OnStrikeHit(lastHand_); }

    // What a hit does to an enemy after its damage; nothing by default.
    virtual void OnStruck(Damageable& /*enemy*/, Hand /*hand*/) {}
    // A strike of `hand` hit: by default the hero's target circle pulses and the hand swings.
    virtual void OnStrikeHit(Hand hand);
    // The hand model's motion: the animation state `state` when its model has it, else the
    // model's procedural swing (MeleeSwing).
    void PlayHandMotion(Hand hand, const char* state);
    // Pushes `enemy` away from the hero by `distance` over `duration` seconds.
    void KnockAway(Damageable& enemy, float distance, float duration) const;

private:
    Hand lastHand_ = Hand::Main;
};

}  // namespace tl
