/*
 * Throws a spear that strikes with a box along its flight and keeps going until its pierce count
 * is reached. The weapon takes its base damage from the perk, while the spear looks up the other
 * spear perks at each strike, so a perk gained in mid-flight counts.
 */
#include "game/hero/Spear.h"

#include <algorithm>
#include "game/hero/Damageable.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponSpear::perkId() const { return PerkIds::Spear; }

void WeaponSpear::OnWeaponsChanged() {
    ThrowingWeapon::OnWeaponsChanged();
    const PlayerPerks* perks = PlayerPerks::Instance();
    // Without the perk, or with a damage of zero or less, the earlier baseDamage stands.
    if (perks && perks->spear.hasSpear && perks->spear.damage > 0) baseDamage = perks->spear.damage;
}

void WeaponSpear::Throw(const Vec3& targetPosition) {
    const Vec3 dir = GroundDirectionTo(targetPosition);
    auto* spear = SpawnProjectile<ProjectileSpear>(projectileTemplate, ThrowOrigin(), math::LookRotation(dir));
    if (!spear) return;
    spear->Launch(*this, dir, GetDamage(baseDamage));
    PlayAttackAnim();
}

bool ProjectileSpear::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapBox(node().position(), moveDir, width, length);
    // The box can cover an enemy for several steps, and this keeps it to one strike.
    DropDeadAndStruck(found, alreadyHitEnemies);
    if (found.empty()) return false;
    const PlayerPerks* perks = PlayerPerks::Instance();
    const bool doubled = perks && perks->spear.hasDamage;
    const float total = owner_->GetDamage(doubled ? damage * 2 : damage);
    const bool bleeds = perks && perks->spear.hasBleed && !perks->bleed.hasBleed;
    // At least 1, so an unset pierce count still allows one strike.
    const int pierceCount = perks ? std::max(perks->spear.pierceCount, 1) : 1;
    for (Damageable* d : found) {
        d->Hit(total, true);
        if (bleeds) {
            const auto& b = perks->bleed;
            d->AddStackingDOTDebuff(Damageable::DebuffType::Bleed, b.minDuration, b.minFrequency, total,
                                    b.minDamageMultiplier, b.minStacks);
        }
        alreadyHitEnemies.emplace_back(d);
        // Counts the whole flight: with a pierce of 3 and one enemy struck earlier, two more are
        // hit and others found in this step are spared.
        if (static_cast<int>(alreadyHitEnemies.size()) >= pierceCount) {
            Spend();
            return true;
        }
    }
    return false;
}

}  // namespace tl
