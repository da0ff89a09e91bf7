/*
 * Turns the perk catalogue and the run's taken perks into the offers a popup shows. A roll needs
 * two inputs: a list of wanted rarities, rolled slot by slot, and the candidates that pass the
 * type, availability, requirement, exclusion and cap checks. The candidates are split into one
 * pool per rarity, and each wanted rarity then takes a random offer out of a pool, so no offer is
 * drawn twice. The run's state in Perks is only read here; taking a perk happens elsewhere.
 */
#include "game/perks/PerksUtil.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/perks/Perks.h"

namespace tl::PerksUtil {

namespace {

// An id taken several times appears several times in the list; the first match is enough.
bool Selected(const std::string& id) {
    return std::find(Perks::selectedPerks.begin(), Perks::selectedPerks.end(), id) != Perks::selectedPerks.end();
}

// The enum value is the pool index, so a rarity must lie within the four slots of RarityPools.
size_t Slot(PerkRarity r) { return static_cast<size_t>(r); }

// Leaves `out` untouched when the pool is empty. A drawn offer is erased from the pool, which is
// what keeps one popup from showing it twice.
bool GetRandomPerkFromDict(PerkRarity rarity, RarityPools& pools, Perk& out) {
    std::vector<Perk>& pool = pools[Slot(rarity)];
    if (pool.empty()) return false;
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
    out = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

// Serves wanted rarities in order from the pools until a draw fails; served ones leave the list.
void Serve(RarityPools& pools, std::vector<PerkRarity>& wanted, std::vector<Perk>& drawn) {
    while (!wanted.empty()) {
        Perk p;
        // A draw fails only once every pool is empty, so the remaining rarities could not be
        // served either. They stay in `wanted`, where the caller can serve them from another set
        // of pools.
        if (!GetPreferredFromDict(wanted.front(), pools, p)) return;
        drawn.push_back(std::move(p));
        wanted.erase(wanted.begin());
    }
}

}  // namespace

PerkRarity GetPerkRarity(bool forceHighRarity) {
    const float r = Random::Value();
    if (forceHighRarity) return r < 0.333f ? PerkRarity::Legendary : PerkRarity::Epic;
    // The limits are cumulative, so the order of the checks matters: a roll of 0.3 fails 0.1 and
    // 0.25, then passes 0.55 and gives Super.
    if (r < 0.1f) return PerkRarity::Legendary;
    if (r < 0.25f) return PerkRarity::Epic;
    if (r < 0.55f) return PerkRarity::Super;
    return PerkRarity::Fine;
}

std::vector<PerkRarity> GetPerkRarities(int count, bool forceHighRarity) {
    std::vector<PerkRarity> rarities;
    for (int i = 0; i < count; ++i) rarities.push_back(GetPerkRarity(forceHighRarity));
    return rarities;
}

// With Or, the first taken id settles the answer as true; otherwise the first missing id settles
// it as false.
bool HasRequiredPerks(const PerkAsset& perk) {
    const bool any = perk.requirementsOp == PerkAsset::RequirementsOp::Or;
    for (const std::string& id : perk.requiredPerks) {
        const bool has = Selected(id);
        if (any && has) return true;
        if (!any && !has) {
            if (Log::Verbose()) Log::Debug("GetPerksToSelect." + perk.perkId + " is missing required perk: " + id);
            return false;
        }
    }
    // Getting here means no id settled it: without Or all of them are taken, with Or none is,
    // which passes only if nothing was required.
    return !any || perk.requiredPerks.empty();
}

// One taken id is enough. Only this perk's own list is read, so two perks that rule each other out
// need an entry on both sides.
bool HasExcludedPerks(const PerkAsset& perk) {
    for (const std::string& id : perk.excludedPerks)
        if (Selected(id)) {
            if (Log::Verbose())
                Log::Debug("GetPerksToSelect." + perk.perkId + " excluded perk already selected: " + id);
            return true;
        }
    return false;
}

std::vector<Perk> GetAllPossiblePerksToSelect(const std::vector<PerkAsset>& perks, const std::vector<PerkType>& perkTypes) {
    std::vector<Perk> out;
    for (const PerkAsset& asset : perks) {
        if (std::find(perkTypes.begin(), perkTypes.end(), asset.perkType) == perkTypes.end()) continue;
        if (!asset.IsAvailable() || !HasRequiredPerks(asset) || HasExcludedPerks(asset)) continue;
        const Perk* taken = Perks::GetPerk(asset.perkId);
        // Levels count from 0 and a negative cap means no limit. With maxLevel 2 a perk at level 1
        // is still offered, as level 2, and at level 2 it is skipped.
        if (taken && asset.maxLevel >= 0 && taken->level >= asset.maxLevel) continue;
        out.push_back({asset.perkId, taken ? taken->level + 1 : 0});
    }
    return out;
}

RarityPools GroupByRarity(const std::vector<Perk>& candidates) {
    RarityPools pools;
    // Offers whose id has no catalogue entry are dropped, since their rarity is unknown.
    for (const Perk& p : candidates)
        if (const PerkAsset* a = p.asset()) pools[Slot(a->perkRarity)].push_back(p);
    return pools;
}

bool GetPreferredFromDict(PerkRarity preferredRarity, RarityPools& pools, Perk& out) {
    const int preferred = static_cast<int>(preferredRarity);
    // Walks down first, then up: with preferred slot 2 the order is 2, 1, 0, 3. An offer below the
    // wish is therefore chosen before one above it.
    for (int r = preferred; r >= 0; --r)
        if (GetRandomPerkFromDict(static_cast<PerkRarity>(r), pools, out)) return true;
    for (int r = preferred + 1; r < kPerkRarityCount; ++r)
        if (GetRandomPerkFromDict(static_cast<PerkRarity>(r), pools, out)) return true;
    return false;
}

// `wantedRarities` is changed: what is left in it afterwards are the slots that could not be
// filled.
std::vector<Perk> GetCardsByRarity(const std::vector<Perk>& candidates, std::vector<PerkRarity>& wantedRarities) {
    RarityPools pools = GroupByRarity(candidates);
    std::vector<Perk> drawn;
    Serve(pools, wantedRarities, drawn);
    return drawn;
}

std::vector<Perk> GetCardsByRarityAffordablePrioritised(const std::vector<Perk>& candidates,
                                                        std::vector<PerkRarity>& wantedRarities) {
    std::vector<Perk> affordable, others;
    for (const Perk& p : candidates) {
        const PerkAsset* a = p.asset();
        if (!a) continue;
        (a->PurchaseCost().CanAfford() ? affordable : others).push_back(p);
    }
    RarityPools cheap = GroupByRarity(affordable);
    RarityPools dear = GroupByRarity(others);
    std::vector<Perk> drawn;
    // Being affordable outweighs rarity: the fall back runs through all the cheap pools before a
    // dear one is touched, so a wanted Legendary can end as an affordable Fine.
    Serve(cheap, wantedRarities, drawn);
    // Goes on with the rarities the first pass left over: with three wanted and two affordable
    // offers, one comes from here.
    Serve(dear, wantedRarities, drawn);
    return drawn;
}

// No draw and no fall back: every candidate of a wanted rarity is kept, in the given order, and
// the wanted list is not used up.
std::vector<Perk> GetAllCardsByRarity(const std::vector<Perk>& candidates, const std::vector<PerkRarity>& wantedRarities) {
    std::vector<Perk> out;
    for (const Perk& p : candidates)
        if (const PerkAsset* a = p.asset();
            a && std::find(wantedRarities.begin(), wantedRarities.end(), a->perkRarity) != wantedRarities.end())
            out.push_back(p);
    return out;
}

}  // namespace tl::PerksUtil
