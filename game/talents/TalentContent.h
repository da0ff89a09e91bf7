#pragma once
// The talent card content, read and checked at start: content/talents/TalentCards.json (the
// catalogue and the pull price curve) and content/talents/PlayerTalentCards.json (which card
// values feed which effect record). Every problem is one line naming the file and the field,
// e.g. "talents/TalentCards.json: talentCards[3].maxLevel: out of range"; the wiring is checked
// only against a sound catalogue.
//
// Catalogue format (enumerations by name):
//   { "startCost": 500, "costStages": [ { "value": 0, "count": 3 }, ... ], "tailIncrease": 100,
//     "talentCards": [ { "talentCardId": "Rare_Crit", "displayName": "Keen Eye", "icon": "Crit",
//                        "rarity": "Rare", "description": "...", "maxLevel": 4,
//                        "values": [ { "valueName": "chance", "displayName": "Crit chance",
//                                      "startValue": 0.05, "valueIncreasePrLevel": 0.015,
//                                      "displayType": "Percent" } ] }, ... ] }
// Wiring format: { "<record>": { "<input>": [ "Card.valueName", ... ] } }.
#include <memory>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace tl {

class ContentProblems;
class TalentCards;
struct TalentEffects;

inline constexpr const char* kTalentCatalogueFile = "talents/TalentCards.json";
inline constexpr const char* kTalentWiringFile = "talents/PlayerTalentCards.json";

// Reads both files, checks them and installs what is sound: the catalogue as the "TalentCards"
// asset, the wiring for the PlayerTalentCards template. False when anything is wrong.
bool LoadTalentContent(ContentProblems& problems);

bool ReadTalentCatalogue(const nlohmann::json& j, const std::string& file, TalentCards& out, ContentProblems& problems);
bool ReadTalentWiring(const nlohmann::json& j, const std::string& file, const TalentCards& catalogue,
                      TalentEffects& out, ContentProblems& problems);

// The wiring LoadTalentContent installed; null before.
std::shared_ptr<const TalentEffects> LoadedTalentWiring();

}  // namespace tl
