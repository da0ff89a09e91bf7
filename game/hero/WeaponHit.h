#pragma once
// The part of a weapon hit that belongs to the hero's side: every weapon hit pays one coin
// (with its coin effect over the target), the perk damage multiplier applies, and the critical
// roll (chance = talent + perk, clamped by nature to a roll in [0, 1]) multiplies by the perk
// crit multiplier. The enemy calls it from its Hit for weapon hits, then applies bleed,
// lifesteal and its health.
#include "engine/core/Event.h"

namespace tl {

class Damageable;
class PlayerWeaponBase;
struct PerkEffects;

// One hit as the target took it: the damage after every multiplier, and the weapon that was
// striking at the time (none for damage over time and for hits no weapon dealt).
struct DealtHit {
    const Damageable* target = nullptr;
    const PlayerWeaponBase* weapon = nullptr;
    float damage = 0;
    bool crit = false;
    bool isDot = false;
    bool weaponAttack = false;
    bool killed = false;  // this hit took the target's last health
};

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

    // Every hit a target takes, reported by the target (read-outs, the fight sandbox's tally).
    static inline Event<const DealtHit&> OnHitDealt;
    static void Report(const Damageable& target, float damage, bool crit, bool isDot, bool weaponAttack, bool killed);

    // While one lives, the hits reported are counted to `weapon` (scopes nest).
    class Striker {
    public:
        explicit Striker(const PlayerWeaponBase* weapon);
        ~Striker();
        Striker(const Striker&) = delete;
        Striker& operator=(const Striker&) = delete;
        static const PlayerWeaponBase* Current();

    private:
        const PlayerWeaponBase* previous_;
    };
};

}  // namespace tl
