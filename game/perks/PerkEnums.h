#pragma once
// The enumerations of the perk catalogue, with the integer values content files use.
#include <cstdint>
#include <string>

namespace tl {

enum class PerkRarity : int32_t { Fine = 0, Super = 1, Epic = 2, Legendary = 3 };
enum class PerkType : int32_t { Stat = 0, Regular = 1, Weapon = 2, WeaponUpgrade = 3, Negative = 4 };

constexpr int kPerkRarityCount = 4;

// "Fine", "Super", ...; any other value as its number.
std::string PerkRarityName(PerkRarity rarity);
std::string PerkTypeName(PerkType type);

}  // namespace tl
