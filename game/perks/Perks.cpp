/*
 * Keeps the sorted perk catalogue with its id index, and the perks taken in the current run, which
 * are shared by the static methods. SelectedPerk records a pick and notifies listeners; GetPerk
 * and HasPerk answer from that record. The rolling methods turn a count into rarities, filter the
 * catalogue by perk type and let PerksUtil choose the cards. PerkValueId joins both sides, reading
 * a catalogue value at the taken level, and the combining functions fold such values into one
 * number. Init must run before lookups by id, since it builds the index.
 */
#include "game/perks/Perks.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/perks/PerksUtil.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {

Perks* Catalogue() { return Perks::Instance(); }

std::vector<PerkType> Types(const auto& array) { return {array.begin(), array.end()}; }

}  // namespace

// The provider looks the catalogue up on each call instead of capturing this, so it follows a
// replaced instance and yields an empty list when there is none.
void Perks::Init() {
    OnValueChanged();
    PlayerData::UnlockedPerks::SetDefaultProvider([] {
        Perks* p = Catalogue();
        return p ? p->defaultUnlockedPerks : std::vector<std::string>{};
    });
}

// Sorts by rarity, then id, and rebuilds the index afterwards because it stores positions in
// perks. Any later change to perks needs this call again. The sort is stable, so of two entries
// with the same rarity and id the one listed earlier stays first.
void Perks::OnValueChanged() {
    std::stable_sort(perks.begin(), perks.end(), [](const PerkAsset& a, const PerkAsset& b) {
        if (a.perkRarity != b.perkRarity) return a.perkRarity < b.perkRarity;
        return a.perkId < b.perkId;
    });
    index_.clear();
    for (size_t i = 0; i < perks.size(); ++i) index_.emplace(perks[i].perkId, i);  // the first of an id wins
}

const std::vector<PerkRarity>& Perks::allRarities() {
    static const std::vector<PerkRarity> rarities{PerkRarity::Epic, PerkRarity::Super, PerkRarity::Epic,
                                                  PerkRarity::Legendary};
    return rarities;
}

// The pointer refers into the catalogue's vector, so do not keep it across a reload or a new sort.
// Null for an unknown id or without a catalogue.
const PerkAsset* Perks::GetPerkAsset(const std::string& perkId) {
    Perks* p = Catalogue();
    if (!p) return nullptr;
    auto it = p->index_.find(perkId);
    return it == p->index_.end() ? nullptr : &p->perks[it->second];
}

// Without a price table the result is a default Cost; when only this rarity is missing, the first
// entry's cost is used. Both cases log an error.
Cost Perks::GetPerkPurchaseCost(PerkRarity rarity) {
    Perks* p = Catalogue();
    if (!p || p->perkPurchaseCosts.empty()) {
        Log::Error("No perk costs setup!!!!");
        return {};
    }
    for (const PerkCost& c : p->perkPurchaseCosts)
        if (c.rarity == rarity) return c.cost;
    Log::Error("No perk cost setup for rarity: " + PerkRarityName(rarity));
    return p->perkPurchaseCosts.front().cost;
}

// Clearing does not notify; the event comes from SelectedPerk, so listeners first see the new run
// with Rock already in it.
void Perks::ResetPerks() {
    killedElite = false;
    selectedPerks.clear();
    perkLevels.clear();
    SelectedPerk(PerkIds::Rock);
}

// selectedPerks gets one entry for each pick, perkLevels one for each id. Levels count from 0:
// three picks of a perk leave three entries in the first and level 2 in the second. Listeners run
// last, when both are up to date.
void Perks::SelectedPerk(const std::string& perkId) {
    selectedPerks.push_back(perkId);
    auto it = std::find_if(perkLevels.begin(), perkLevels.end(), [&](const Perk& p) { return p.perkId == perkId; });
    if (it != perkLevels.end()) ++it->level;
    else perkLevels.push_back({perkId, 0});
    Log::Info("Added perk: " + perkId);
    if (OnPerksChanged.HasSubscribers()) OnPerksChanged.Invoke();
}

// The pointer is good only until the next pick or reset, which can move or clear perkLevels.
const Perk* Perks::GetPerk(const std::string& perkId) {
    for (const Perk& p : perkLevels)
        if (p.perkId == perkId) return &p;
    return nullptr;
}

bool Perks::HasPerk(const std::string& perkId) { return GetPerk(perkId) != nullptr; }

// Returns copies, one for each distinct weapon: taking the same weapon twice raises its level but
// not the count. A taken perk without a catalogue entry is left out.
std::vector<Perk> Perks::GetWeaponPerk() {
    std::vector<Perk> weapons;
    for (const Perk& p : perkLevels)
        if (const PerkAsset* a = p.asset(); a && a->perkType == PerkType::Weapon) weapons.push_back(p);
    return weapons;
}

bool Perks::HasWeaponPerk() { return WeaponPerkCount() > 0; }
int Perks::WeaponPerkCount() { return static_cast<int>(GetWeaponPerk().size()); }

// --- rolling ---

std::vector<Perk> Perks::GetPerksToPurchase(int count, bool forceHighRarity) {
    return GetPerksFromPerkTypesToPurchase(count, forceHighRarity, Types(perkTypeGeneral));
}

std::vector<Perk> Perks::GetWeaponsPerksToPurchase(int count, bool forceHighRarity) {
    return GetPerksFromPerkTypesToPurchase(count, forceHighRarity, Types(perkTypesWeapons));
}

// Buying and gifting share the rarity roll and the pool filter; they part at the last step, where
// each calls its own PerksUtil selection.
std::vector<Perk> Perks::GetPerksFromPerkTypesToPurchase(int count, bool forceHighRarity,
                                                         const std::vector<PerkType>& perkTypes) {
    return GetPerksFromPerkTypesToPurchase(PerksUtil::GetPerkRarities(count, forceHighRarity), perkTypes);
}

std::vector<Perk> Perks::GetPerksFromPerkTypesToPurchase(std::vector<PerkRarity> perkRarities,
                                                         const std::vector<PerkType>& perkTypes) {
    Perks* p = Catalogue();
    if (!p) return {};
    return PerksUtil::GetCardsByRarityAffordablePrioritised(PerksUtil::GetAllPossiblePerksToSelect(p->perks, perkTypes),
                                                            perkRarities);
}

std::vector<Perk> Perks::GetPerksToGift(int count, bool forceHighRarity) {
    return GetPerksFromPerkTypesToGift(count, forceHighRarity, Types(perkTypeGeneral));
}

std::vector<Perk> Perks::GetPerksFromPerkTypesToGift(int count, bool forceHighRarity,
                                                     const std::vector<PerkType>& perkTypes) {
    return GetPerksFromPerkTypesToGift(PerksUtil::GetPerkRarities(count, forceHighRarity), perkTypes);
}

std::vector<Perk> Perks::GetPerksFromPerkTypesToGift(std::vector<PerkRarity> perkRarities,
                                                     const std::vector<PerkType>& perkTypes) {
    Perks* p = Catalogue();
    if (!p) return {};
    return PerksUtil::GetCardsByRarity(PerksUtil::GetAllPossiblePerksToSelect(p->perks, perkTypes), perkRarities);
}

// When no perk fits the type and rarities, one general gift is rolled instead, so the result may
// have another type or rarity. Empty only if that roll fails too, or without a catalogue.
std::optional<Perk> Perks::GetRewardPerk(PerkType perkType, const std::vector<PerkRarity>& perkRarities) {
    Perks* p = Catalogue();
    if (!p) return std::nullopt;
    const std::vector<Perk> pool =
        PerksUtil::GetAllCardsByRarity(PerksUtil::GetAllPossiblePerksToSelect(p->perks, {perkType}), perkRarities);
    if (pool.empty()) {
        std::vector<Perk> gift = GetPerksToGift(1, false);
        if (gift.empty()) return std::nullopt;
        return gift.front();
    }
    // The pool is not empty here. An index equal to its size would read past the end, so this
    // relies on Range excluding its upper bound.
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

std::optional<Perk> Perks::GetRewardPerkSmallStat() { return GetRewardPerk(PerkType::Stat, {PerkRarity::Fine}); }
std::optional<Perk> Perks::GetRewardPerkBigStat() { return GetRewardPerk(PerkType::Stat, {PerkRarity::Epic}); }
std::optional<Perk> Perks::GetRewardPerkSmallRegular() { return GetRewardPerk(PerkType::Regular, allRarities()); }
std::optional<Perk> Perks::GetRewardPerkBigRegular() { return GetRewardPerk(PerkType::WeaponUpgrade, allRarities()); }

// --- values ---

const ValueData* PerkValueId::value() const {
    // Does not depend on the perk being taken, which lets the Bleed record read level-0 numbers at
    // any time.
    const PerkAsset* a = Perks::GetPerkAsset(name);
    return a ? a->GetValue(valueName) : nullptr;
}

bool PerkValueId::HasPerk() const { return Perks::HasPerk(name); }

// Needs both a taken perk and a catalogue value. v is written either way, so callers may pass it
// uninitialised.
bool PerkValueId::HasPerkValue(float& v, float defaultValue) const {
    const Perk* taken = Perks::GetPerk(name);
    const ValueData* data = value();
    if (!taken || !data) {
        v = defaultValue;
        return false;
    }
    v = data->GetValueForLevel(taken->level);
    return true;
}

bool PerkValueId::HasPerkAmount(int& a, int defaultAmount) const {
    const Perk* taken = Perks::GetPerk(name);
    const ValueData* data = value();
    if (!taken || !data) {
        a = defaultAmount;
        return false;
    }
    a = data->GetAmountForLevel(taken->level);
    return true;
}

// Perks not taken are skipped, not folded in as 0: with the multiplier rule a 0 would lower the
// total by 1. An id listed twice counts twice.
float GetCombinedPerkValues(const std::vector<PerkValueId>& perksToCombine, const ModifyValueDelegate& modify,
                            float defaultValue) {
    float current = defaultValue;
    for (const PerkValueId& id : perksToCombine)
        if (float v; id.HasPerkValue(v, 0)) current = modify(current, v);
    return current;
}

float GetAddedPerkValues(const std::vector<PerkValueId>& list) {
    return GetCombinedPerkValues(list, [](float c, float v) { return c + v; }, 0);
}

// Adds each value's excess over 1: 1.1 and 1.25 give 1.35, where multiplying would give 1.375.
// With nothing taken the result is 1.
float GetAddedMultiplierPerkValues(const std::vector<PerkValueId>& list) {
    return GetCombinedPerkValues(list, [](float c, float v) { return c + v - 1; }, 1);
}

}  // namespace tl
