/*
 * Reads the club's two perk flags on each call, so a perk gained during a fight counts from then
 * on; without a PlayerPerks instance the club deals plain damage and only knocks enemies away.
 */
#include "game/hero/Club.h"

#include "game/hero/Damageable.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponClub::perkId() const { return PerkIds::Club; }

float WeaponClub::StrikeDamage() const {
    const PlayerPerks* perks = PlayerPerks::Instance();
    const float damage = GetDamage(baseDamage);
    return perks && perks->club.hasDamage ? damage * 2 : damage;
}

void WeaponClub::OnStruck(Damageable& enemy, Hand /*hand*/) {
    const PlayerPerks* perks = PlayerPerks::Instance();
    if (perks && perks->club.hasStun) enemy.Stun(perks->club.stunDuration);
    KnockAway(enemy, kKnockbackDistance, kKnockbackDuration);
}

}  // namespace tl
