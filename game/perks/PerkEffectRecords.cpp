/*
 * Turns the run's taken perks into the flags and numbers that the effect records expose. Each
 * Update reads its wired inputs through PerkValueId or the combining functions of Perks.cpp and
 * overwrites its outputs, so calling it twice with unchanged perks gives the same result. Most
 * flags test a fixed perk id while the numbers follow the wiring, so the two come from separate
 * sources. PerkEffects::UpdateAll runs the updates one after another; none reads another record's
 * outputs.
 */
#include "game/perks/PerkEffectRecords.h"

#include <algorithm>

namespace tl::perk_effects {

namespace {

// True when at least one listed perk is taken, even if its value name does not resolve; an empty
// list gives false.
bool Any(const PerkValueList& list) {
    return std::any_of(list.begin(), list.end(), [](const PerkValueId& id) { return id.HasPerk(); });
}
// Falls back to d both when the perk is not taken and when the catalogue lacks the value.
float Val(const PerkValueId& id, float d) {
    float v = d;
    id.HasPerkValue(v, d);
    return v;
}
int Amt(const PerkValueId& id, int d) {
    int a = d;
    id.HasPerkAmount(a, d);
    return a;
}
// Reads the catalogue without asking whether the perk is taken; 0 when the value cannot be found.
float Level0(const PerkValueId& id) {
    const ValueData* v = id.value();
    return v ? v->GetValueForLevel(0) : 0.f;
}
bool Has(const char* perkId) { return Perks::HasPerk(perkId); }

}  // namespace

// With no crit-damage perk the combined multiplier is 1, so the result is 1 + 1 = 2. One taken
// value of 1.5 gives 2 + 1.5 = 3.5.
void Crit::Update() {
    hasCrit = Any(critChanceValues);
    critChance = GetAddedPerkValues(critChanceValues);
    critMultiplier = (Any(critMultiplierValues) ? 2.f : 1.f) + GetAddedMultiplierPerkValues(critMultiplierValues);
}

// Chances of 0.6 and 0.5 add up to 1.1 and are clamped to 1.
void Dodge::Update() {
    hasDodge = Any(dodgeChanceValues);
    dodgeChance = std::clamp(GetAddedPerkValues(dodgeChanceValues), 0.f, 1.f);
}

void Luck::Update() {
    hasLuck = Any(chanceRarityValue);
    chanceRarity = GetAddedMultiplierPerkValues(chanceRarityValue);
    chanceEffects = GetAddedMultiplierPerkValues(chanceEffectsValue);
}

void AttackDamage::Update() { attackDamageMultiplier = GetAddedMultiplierPerkValues(attackDamagePerks); }
void AttackSpeed::Update() { attackSpeedMultiplier = GetAddedMultiplierPerkValues(attackSpeedPerks); }
// Flat amounts start from 0, multipliers from 1, so an empty list leaves the player's numbers
// unchanged in both styles.
void HP::Update() { addedMaxHP = GetAddedPerkValues(playerHPPerks); }
void HPMultiplier::Update() { maxHpMultiplier = GetAddedMultiplierPerkValues(playerHPPerks); }
void Shield::Update() { shield = GetAddedPerkValues(shieldValues); }

// The level-0 numbers are refreshed before the early return, so they are available without the
// perk. A first pick is level 0, so right after it the taken numbers equal these.
void Bleed::Update() {
    minDamageMultiplier = Level0(damageMultiplierValue);
    minFrequency = Level0(frequencyValue);
    minDuration = Level0(durationValue);
    const ValueData* s = stacksValue.value();
    minStacks = s ? s->GetAmountForLevel(0) : 0;
    hasBleed = Has(PerkIds::Bleed);
    if (!hasBleed) return;
    damageMultiplier = Val(damageMultiplierValue, 0);
    frequency = Val(frequencyValue, 0);
    duration = Val(durationValue, 0);
    stacks = Amt(stacksValue, 0);
}

void Lifesteal::Update() {
    hasLifesteal = Has(PerkIds::Lifesteal);
    lifestealPercent = Val(lifeStealPercentValue, 0);
}

void ExtraGold::UpdateFor(const char* perkId) {
    hasPerk = Has(perkId);
    extraGoldMultiplier = Val(extraGoldMultiplierValue, 0);
}

// The upgrade flags do not depend on hasRock. Without its perk multiShotCount is 1, while
// shatterCount is 0.
void Rock::Update() {
    hasRock = Has(PerkIds::Rock);
    hasShatter = Has(PerkIds::RockShatter);
    hasStun = Has(PerkIds::RockStun);
    hasMultiShot = Has(PerkIds::RockMultiShot);
    stunDuration = Val(stunDurationValue, 0);
    multiShotCount = Amt(multiShotCountValue, 1);
    shatterCount = Amt(shatterCountValue, 0);
}

void Club::Update() {
    hasClub = Has(PerkIds::Club);
    hasStun = Has(PerkIds::ClubStun);
    hasDamage = Has(PerkIds::ClubDamage);
    stunDuration = Val(stunDurationValue, 0);
}

void Spear::Update() {
    hasSpear = Has(PerkIds::Spear);
    hasPierce = Has(PerkIds::SpearPierce);
    hasBleed = Has(PerkIds::SpearBleed);
    hasDamage = Has(PerkIds::SpearDamage);
    // Skipped without the spear, so the earlier damage and timeBetween stay; pierceCount below is
    // recomputed on every update and returns to 1.
    if (hasSpear) {
        damage = Val(damageValue, 0);
        timeBetween = Val(timeBetweenValue, 0);
    }
    pierceCount = Amt(pierceCountValue, 1);
}

void BoneClub::Update() {
    hasBoneClub = Has(PerkIds::BoneClub);
    hasKnockback = Has(PerkIds::BoneClubKnockback);
    hasDamage = Has(PerkIds::BoneClubDamage);
    knockbackStrength = Val(knockbackStrengthValue, 0);
}

void Boomerang::Update() {
    hasBoomerang = Has(PerkIds::Boomerang);
    hasHoming = Has(PerkIds::BoomerangHoming);
    hasKnockback = Has(PerkIds::BoomerangKnockback);
    hasDamage = Has(PerkIds::BoomerangDamage);
    if (hasBoomerang) {
        damage = Val(damageValue, 0);
        timeBetween = Val(timeBetweenValue, 0);
    }
}

void BlowPipe::Update() {
    hasBlowPipe = Has(PerkIds::BlowPipe);
    hasPoison = Has(PerkIds::BlowPipePoison);
    hasSpeed = Has(PerkIds::BlowPipeSpeed);
    hasDamage = Has(PerkIds::BlowPipeDamage);
    if (hasBlowPipe) {
        damage = Val(damageValue, 0);
        timeBetween = Val(timeBetweenValue, 0);
    }
    // Unlike the two weapon numbers above, these reset when their perks are gone; the multipliers
    // go to the neutral 1, not to 0, which would cancel whatever they scale.
    poisonDamage = Val(poisonDamageValue, 0);
    poisonDuration = Val(poisonDurationValue, 0);
    poisonFrequency = Val(poisonFrequencyValue, 1);
    speedMultiplier = Val(speedMultiplierValue, 1);
    damageMultiplier = Val(damageMultiplierValue, 1);
}

void DevilDeal::Update() {
    hasDevilDeal = Has(PerkIds::DevilDeal);
    maxHpMultiplier = Val(maxHpMultiplierValue, 1);
}

}  // namespace tl::perk_effects
