/*
 * Works out what a weapon hit is worth and tells listeners what was dealt. Resolve pays the coin,
 * rolls once and hands the run's perks and talents to Apply, which holds the arithmetic alone.
 * Report sends out the final numbers, with the weapon taken from the innermost Striker scope.
 */
#include "game/hero/WeaponHit.h"

#include "engine/core/Random.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroTalents.h"
#include "game/perks/PlayerPerks.h"
#include "game/pools/ObjectPool.h"
#include "game/progression/PlayerData.h"

namespace tl {

ResolvedHit WeaponHit::Apply(float damage, const PerkEffects& perks, float talentCritChance, float r) {
    ResolvedHit hit;
    // The comparison is strict, so a chance of 0 cannot crit.
    hit.crit = r < talentCritChance + perks.crit.critChance;
    // With damage 10, a multiplier of 1.5 and a crit multiplier of 2, a plain hit gives 15 and a
    // crit 30.
    hit.damage = perks.attackDamage.attackDamageMultiplier * damage;
    if (hit.crit) hit.damage *= perks.crit.critMultiplier;
    return hit;
}

void WeaponHit::PayCoin(const Damageable& target) {
    ObjectPool::SpawnCoinFx(target.Position() + target.node().forward() + math::Up());
    PlayerData::Currency::ModifyCurrencyAmount(CurrencyType::Coins, 1);
}

ResolvedHit WeaponHit::Resolve(float damage, const Damageable& target) {
    PayCoin(target);
    const float r = Random::Value();
    static const PerkEffects kNoPerks{};
    const PlayerPerks* perks = PlayerPerks::Instance();
    return Apply(damage, perks ? static_cast<const PerkEffects&>(*perks) : kNoPerks, HeroTalents::Current().critChance, r);
}

namespace {
const PlayerWeaponBase* gStriker = nullptr;  // the main thread's; scopes restore it
}  // namespace

// previous_ takes the outer weapon before gStriker is overwritten; scopes must end in the reverse
// order of their start, or a stale weapon stays current.
WeaponHit::Striker::Striker(const PlayerWeaponBase* weapon) : previous_(gStriker) { gStriker = weapon; }
WeaponHit::Striker::~Striker() { gStriker = previous_; }
const PlayerWeaponBase* WeaponHit::Striker::Current() { return gStriker; }

void WeaponHit::Report(const Damageable& target, float damage, bool crit, bool isDot, bool weaponAttack, bool killed) {
    if (OnHitDealt.SubscriberCount() == 0) return;
    DealtHit hit;
    hit.target = &target;
    // A damage-over-time tick may land inside a weapon's scope, so it drops the striker.
    hit.weapon = isDot ? nullptr : gStriker;
    hit.damage = damage;
    hit.crit = crit;
    hit.isDot = isDot;
    hit.weaponAttack = weaponAttack;
    hit.killed = killed;
    OnHitDealt.Invoke(hit);
}

}  // namespace tl
