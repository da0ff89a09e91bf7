#pragma once
// The part of a weapon hit that belongs to the hero's side: every weapon hit pays one coin
// (with its coin effect over the target), the perk damage multiplier applies, and the critical
// roll (chance = talent + perk, clamped by nature to a roll in [0, 1]) multiplies by the perk
// crit multiplier. The enemy calls it from its Hit for weapon hits, then applies bleed,
// lifesteal and its health.
namespace tl {

class Damageable;
struct PerkEffects;

struct ResolvedHit {
    float damage = 0;
    bool crit = false;
};

class WeaponHit {
public:
    // With the run's perks (PlayerPerks) and the current talents.
    static ResolvedHit Resolve(float damage, const Damageable& target);
    // The damage and crit rule alone, with the roll `r` in [0, 1] given.
    static ResolvedHit Apply(float damage, const PerkEffects& perks, float talentCritChance, float r);
    // One coin and its effect one unit in front of and above the target.
    static void PayCoin(const Damageable& target);
};

}  // namespace tl
