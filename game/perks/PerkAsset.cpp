/*
 * Answers questions about one catalogue perk: its card text at a level, a named value, its price
 * and whether it may be offered. Text comes from the perk's own fields, while the fallback price,
 * unlock state and level progress are asked of Perks and PlayerData.
 */
#include "game/perks/PerkAsset.h"

#include "game/perks/Perk.h"
#include "game/perks/Perks.h"
#include "game/progression/PlayerData.h"

namespace tl {

std::string PerkAsset::GetStatsText(int level) const {
    if (values.empty()) return "No values setup!!!";
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        const ValueData& v = values[i];
        if (v.displayType == ValueData::DisplayType::None) continue;
        text += v.GetValueForLevelAsString(level) + " " + v.displayName;
        if (i + 1 < values.size()) text += "\n";
    }
    return text;
}

std::string PerkAsset::GetInfoText(int level) const {
    switch (showValues) {
        case ShowValues::Description: return description;
        case ShowValues::Values: return GetStatsText(level);
        case ShowValues::BothValueFront: return GetStatsText(level) + " " + description;
        case ShowValues::BothValueBack: return description + " " + GetStatsText(level);
    }
    // Reached only when showValues holds a number outside its enumeration.
    return description;
}

// The pointer leads into `values`, so it is good only until that vector changes.
const ValueData* PerkAsset::GetValue(const std::string& name) const {
    for (const ValueData& v : values)
        if (v.valueName == name) return &v;
    return nullptr;
}

Cost PerkAsset::PurchaseCost() const {
    // An empty list counts like an unset one, so pricing a perk at nothing takes an entry with
    // amount 0.
    if (purchaseCost.currencyCost && !purchaseCost.currencyCost->empty()) return purchaseCost;
    return Perks::GetPerkPurchaseCost(perkRarity);
}

bool PerkAsset::IsAvailable() const { return PlayerData::Levels::SelectedLevelIdx.value() >= requiredLevelCompleted; }

bool PerkAsset::IsUnlocked() const { return PlayerData::UnlockedPerks::IsPerkUnlocked(perkId); }

const PerkAsset* Perk::asset() const { return Perks::GetPerkAsset(perkId); }

}  // namespace tl
