/*
 * Maps perk rarities and types to the names used in logs and in the Markdown perk table.
 */
#include "game/perks/PerkEnums.h"

namespace tl {

std::string PerkRarityName(PerkRarity rarity) {
    switch (rarity) {
        case PerkRarity::Fine: return "Fine";
        case PerkRarity::Super: return "Super";
        case PerkRarity::Epic: return "Epic";
        case PerkRarity::Legendary: return "Legendary";
    }
    // Reached only by a value outside the enumerators, which a cast from an integer can produce; 7
    // gives "7".
    return std::to_string(static_cast<int>(rarity));
}

std::string PerkTypeName(PerkType type) {
    switch (type) {
        case PerkType::Stat: return "Stat";
        case PerkType::Regular: return "Regular";
        case PerkType::Weapon: return "Weapon";
        case PerkType::WeaponUpgrade: return "WeaponUpgrade";
        case PerkType::Negative: return "Negative";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace tl
