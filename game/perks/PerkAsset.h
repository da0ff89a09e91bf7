#pragma once
// One perk of the catalogue: its look, rarity, type, prerequisites, exclusions, price and its
// levelled numbers.
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/ui/SpriteFactory.h"
#include "game/perks/PerkEnums.h"
#include "game/perks/ValueData.h"
#include "game/progression/Cost.h"

namespace tl {

struct PerkAsset {
    enum class RequirementsOp : int32_t { And = 0, Or = 1 };
    // What the cards print as the perk's info.
    enum class ShowValues : int32_t { Description = 0, Values = 1, BothValueFront = 2, BothValueBack = 3 };

    std::string perkId;
    std::string displayName;
    IconShape icon = IconShape::Star;
    Color iconColor = Color::White();
    PerkRarity perkRarity = PerkRarity::Fine;
    std::string description;
    ShowValues showValues = ShowValues::Description;
    std::vector<ValueData> values;
    RequirementsOp requirementsOp = RequirementsOp::And;
    std::vector<std::string> requiredPerks;
    std::vector<std::string> excludedPerks;
    Cost purchaseCost;  // no entries: the rarity's price
    PerkType perkType = PerkType::Stat;
    int32_t maxLevel = -1;  // the last level a perk can reach (so maxLevel + 1 copies); -1: no cap
    int32_t requiredLevelCompleted = 0;  // the selected level index the player must have reached

    // Each shown value as "<level text> <display name>", one per line; "No values setup!!!"
    // when the perk has none.
    std::string GetStatsText(int level) const;
    // The description, the stats, or both, as `showValues` says.
    std::string GetInfoText(int level) const;
    // The first value with that name; null when there is none.
    const ValueData* GetValue(const std::string& name) const;
    Cost PurchaseCost() const;
    bool IsAvailable() const;
    bool IsUnlocked() const;
};

}  // namespace tl
