/*
 * Sets how hard the bone club hits and how far it pushes, reading the perks afresh on each call,
 * so a change of perks counts from the next hit.
 */
#include "game/hero/BoneClub.h"

#include "game/hero/Damageable.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponBoneClub::perkId() const { return PerkIds::BoneClub; }

float WeaponBoneClub::StrikeDamage() const {
    const PlayerPerks* perks = PlayerPerks::Instance();
    const float damage = GetDamage(baseDamage);
    // Doubling comes after GetDamage: 6 from there strikes for 12.
    return perks && perks->boneClub.hasDamage ? damage * 2 : damage;
}

float WeaponBoneClub::KnockbackDistance() const {
    const PlayerPerks* perks = PlayerPerks::Instance();
    return perks && perks->boneClub.hasKnockback ? perks->boneClub.knockbackStrength : kKnockbackDistance;
}

void WeaponBoneClub::OnStruck(Damageable& enemy, Hand /*hand*/) { KnockAway(enemy, KnockbackDistance(), kKnockbackDuration); }

}  // namespace tl
