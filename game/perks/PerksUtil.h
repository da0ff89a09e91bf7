#pragma once
// The steps of the perk rolls: the rarity roll, the candidate filter and the draws by rarity.
#include <array>
#include <vector>
#include "game/perks/Perk.h"
#include "game/perks/PerkAsset.h"

namespace tl {

namespace PerksUtil {

// Per slot: Legendary 10 %, Epic 15 %, Super 30 %, Fine 45 %; forced high: Legendary a third,
// otherwise Epic.
std::vector<PerkRarity> GetPerkRarities(int count, bool forceHighRarity);
PerkRarity GetPerkRarity(bool forceHighRarity);

bool HasRequiredPerks(const PerkAsset& perk);
bool HasExcludedPerks(const PerkAsset& perk);
// The catalogue's perks of those types that are available, meet their requirements, are not
// excluded and are below their cap, each as the offer of its next level, in catalogue order.
std::vector<Perk> GetAllPossiblePerksToSelect(const std::vector<PerkAsset>& perks, const std::vector<PerkType>& perkTypes);

// Offers grouped by rarity, each pool in catalogue order.
using RarityPools = std::array<std::vector<Perk>, 4>;
RarityPools GroupByRarity(const std::vector<Perk>& candidates);
// A random offer of the preferred rarity, else of the nearest lower one, else of the nearest
// higher one; removed from its pool. False when every pool is empty.
bool GetPreferredFromDict(PerkRarity preferredRarity, RarityPools& pools, Perk& out);
// One draw per wanted rarity (served ones are removed from the list); stops when the pools
// run dry, so it may return fewer. Never the same perk twice.
std::vector<Perk> GetCardsByRarity(const std::vector<Perk>& candidates, std::vector<PerkRarity>& wantedRarities);
// The same, drawing from the affordable offers first, then from the others.
std::vector<Perk> GetCardsByRarityAffordablePrioritised(const std::vector<Perk>& candidates,
                                                        std::vector<PerkRarity>& wantedRarities);
std::vector<Perk> GetAllCardsByRarity(const std::vector<Perk>& candidates, const std::vector<PerkRarity>& wantedRarities);

}  // namespace PerksUtil

}  // namespace tl
