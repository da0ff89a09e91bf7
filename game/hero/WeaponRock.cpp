/*
 * Throws a fan of rocks from one origin, turning the aim by FanYaw for each rock and launching it
 * along its own heading.
 */
#include "game/hero/WeaponRock.h"

#include <algorithm>
#include "game/hero/ProjectileRock.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponRock::perkId() const { return PerkIds::Rock; }

void WeaponRock::Throw(const Vec3& targetPosition) {
    const PlayerPerks* perks = PlayerPerks::Instance();
    // A multishot count of 0 still throws one rock; a count of 3 gives yaws of -10, 0 and 10
    // degrees.
    const int count = perks ? std::max(perks->rock.multiShotCount, 1) : 1;
    const Vec3 from = ThrowOrigin();
    const Quat aim = math::LookRotation(GroundDirectionTo(targetPosition));
    for (int i = 0; i < count; ++i) {
        const Quat rotation = aim * math::Euler(0, FanYaw(i, count), 0);
        auto* rock = SpawnProjectile<ProjectileRock>(projectileTemplate, from, rotation);
        // The remaining rocks use the same template, so the fan ends here.
        if (!rock) return;
        rock->Launch(*this, math::Rotate(rotation, math::Forward()), GetDamage(baseDamage));
        PlayAttackAnim();
    }
}

}  // namespace tl
