#include "game/perks/PerkTable.h"

#include "game/perks/Perks.h"

namespace tl {

namespace {

// The total of every shown value at `level`, in the style its card prints.
std::string TotalsAt(const PerkAsset& perk, int level) {
    std::string text;
    for (const ValueData& v : perk.values) {
        if (v.displayType == ValueData::DisplayType::None) continue;
        ValueData total = v;
        total.increaseType = ValueData::IncreaseType::Multiply;
        total.startValue = v.GetValueForLevel(level);
        total.valueIncreasePrLevel = 0;
        if (!text.empty()) text += ", ";
        text += total.GetValueForLevelAsString(0) + " " + v.displayName;
    }
    return text;
}

std::string Price(const PerkAsset& perk) {
    const Cost cost = perk.PurchaseCost();
    if (cost.IsFree()) return "free";
    std::string text;
    for (const CurrencyCost& c : *cost.currencyCost) {
        if (!text.empty()) text += " + ";
        text += std::to_string(c.amount) + (c.currencyType == CurrencyType::Coins ? " coins" : " gems");
    }
    return text;
}

std::string Joined(const std::vector<std::string>& ids, const char* glue) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : glue) + id;
    return text.empty() ? "-" : text;
}

}  // namespace

std::string PerkTableMarkdown(const Perks& catalogue) {
    std::string md =
        "# Perks\n\n"
        "Generated from `content/perks/Perks.json` by `tools/perk_table.sh`; do not edit by hand.\n"
        "Values combine across perks as the effect records say: chances and flat amounts add up, "
        "multipliers add their excess over 1.\n\n"
        "| id | name | rarity | type | price | level 0 | last level | levels | requires | excludes |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const PerkAsset& p : catalogue.perks) {
        const bool capped = p.maxLevel >= 0;
        std::string first = TotalsAt(p, 0), last = capped ? TotalsAt(p, p.maxLevel) : "";
        if (first.empty()) first = p.description;  // a perk whose numbers are not shown
        if (last.empty()) last = "-";
        const char* glue = p.requirementsOp == PerkAsset::RequirementsOp::And ? " and " : " or ";
        md += "| " + p.perkId + " | " + p.displayName + " | " + PerkRarityName(p.perkRarity) + " | " +
              PerkTypeName(p.perkType) + " | " + Price(p) + " | " + first + " | " + last + " | " +
              (capped ? std::to_string(p.maxLevel + 1) : "no cap") + " | " + Joined(p.requiredPerks, glue) + " | " +
              Joined(p.excludedPerks, ", ") + " |\n";
    }
    return md;
}

}  // namespace tl
