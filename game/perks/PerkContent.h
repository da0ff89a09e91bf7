#pragma once
// The perk content, read and checked at start: content/perks/Perks.json (the catalogue, the
// price table, the default unlocked perks) and content/perks/PlayerPerks.json (which perk
// values feed which effect record). Every problem of a broken or inconsistent file is one line
// naming the file and the field, e.g. "perks/Perks.json: perks[3].requiredPerks[0]: names no
// perk "X""; the wiring is checked only against a sound catalogue.
//
// Catalogue format (enumerations by name; omitted fields keep their defaults):
//   { "perkPurchaseCosts": [ { "rarity": "Fine", "cost": [ { "currencyType": "Coins", "amount": 0 } ] }, ... ],
//     "defaultUnlockedPerks": [ "Rock", ... ],
//     "perks": [ { "perkId": "ExtraDMG_I", "displayName": "Sharp Edge", "icon": "Bolt", "iconColor": "#FF7043",
//                  "perkRarity": "Fine", "perkType": "Stat", "description": "...", "showValues": "Values",
//                  "values": [ { "valueName": "damage", "displayName": "Damage", "startValue": 1.1,
//                                "valueIncreasePrLevel": 0.05, "displayType": "PercentAdded" } ],
//                  "requirementsOp": "And", "requiredPerks": [], "excludedPerks": [],
//                  "purchaseCost": [], "maxLevel": 2, "requiredLevelCompleted": 0 }, ... ] }
// Wiring format: { "<record>": { "<input>": "Perk.valueName" or [ "Perk.valueName", ... ] } }.
#include <memory>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace tl {

class ContentProblems;
class Perks;
struct PerkEffects;

inline constexpr const char* kPerkCatalogueFile = "perks/Perks.json";
inline constexpr const char* kPerkWiringFile = "perks/PlayerPerks.json";

// Reads both files, checks them and installs what is sound: the catalogue as the "Perks" asset,
// the wiring for the PlayerPerks template. False when anything is wrong, every problem added.
bool LoadPerkContent(ContentProblems& problems);
// The same, with the first problem's message.
bool LoadPerkContent(std::string* error);

// Each adds every problem found (the string forms keep the first one).
bool ReadPerkCatalogue(const nlohmann::json& j, const std::string& file, Perks& out, ContentProblems& problems);
bool ReadPerkCatalogue(const nlohmann::json& j, const std::string& file, Perks& out, std::string* error);
bool ReadPerkWiring(const nlohmann::json& j, const std::string& file, PerkEffects& out, ContentProblems& problems);
bool ReadPerkWiring(const nlohmann::json& j, const std::string& file, PerkEffects& out, std::string* error);

// The wiring LoadPerkContent installed; null before.
std::shared_ptr<const PerkEffects> LoadedPerkWiring();

}  // namespace tl
