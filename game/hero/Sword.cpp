/*
 * Adds a push to each strike, whichever hand dealt it.
 */
#include "game/hero/Sword.h"

namespace tl {

void WeaponSword::OnStruck(Damageable& enemy, Hand /*hand*/) { KnockAway(enemy, kKnockbackDistance, kKnockbackDuration); }

}  // namespace tl
