/*
 * Takes the blow pipe's numbers from the perks, shoots darts with them and settles what a strike
 * does. OnWeaponsChanged stores damage and reload on the weapon, and Throw launches a dart with
 * that damage. The dart's HitTest then goes back to its owner for the enemies in reach and the
 * final damage.
 */
#include "game/hero/BlowPipe.h"

#include <algorithm>
#include "game/hero/Damageable.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponBlowPipe::perkId() const { return PerkIds::BlowPipe; }

void WeaponBlowPipe::OnWeaponsChanged() {
    ThrowingWeapon::OnWeaponsChanged();
    const PlayerPerks* perks = PlayerPerks::Instance();
    if (!perks || !perks->blowPipe.hasBlowPipe) return;  // a pipe given without its perk keeps its content
    const auto& pipe = perks->blowPipe;
    if (pipe.damage > 0) baseDamage = pipe.damage;
    // A multiplier of zero or less is never divided by: 1.2 s at 1.5 gives 0.8 s, at 0 it stays
    // 1.2 s.
    if (pipe.timeBetween > 0)
        attackTimeBetween = pipe.hasSpeed && pipe.speedMultiplier > 0 ? pipe.timeBetween / pipe.speedMultiplier : pipe.timeBetween;
}

float WeaponBlowPipe::GetDamage(float damage) const {
    const PlayerPerks* perks = PlayerPerks::Instance();
    return perks && perks->blowPipe.hasDamage ? damage * perks->blowPipe.damageMultiplier : damage;
}

void WeaponBlowPipe::Throw(const Vec3& targetPosition) {
    Vec3 dir = GroundDirectionTo(targetPosition);
    // A target on the same spot gives no direction, so the dart goes where the weapon faces.
    if (math::Magnitude(dir) < 1e-5f) dir = node().forward();
    auto* dart = SpawnProjectile<ProjectileBlowPipe>(projectileTemplate, ThrowOrigin(), math::LookRotation(dir));
    if (!dart) return;
    dart->Launch(*this, dir, GetDamage(baseDamage));
    PlayAttackAnim();
}

bool ProjectileBlowPipe::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapSphere(node().position(), range);
    // Dead enemies are dropped first, so a body alone does not spend the dart.
    found.erase(std::remove_if(found.begin(), found.end(), [](Damageable* d) { return d->IsDead(); }), found.end());
    if (found.empty()) return false;
    const float total = owner_->GetDamage(damage);
    const PlayerPerks* perks = PlayerPerks::Instance();
    for (Damageable* d : found) {
        d->Hit(total, true);
        if (perks && perks->blowPipe.hasPoison) {
            const auto& pipe = perks->blowPipe;
            d->AddStackingDOTDebuff(Damageable::DebuffType::Poison, pipe.poisonDuration, pipe.poisonFrequency,
                                    pipe.poisonDamage, 1, 1);
        }
    }
    Spend();
    return true;
}

}  // namespace tl
