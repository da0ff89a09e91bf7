#pragma once
// The kinds of board tile and their names as the logs and the content spell them.
#include <optional>
#include <string>
#include <string_view>

namespace tl {

enum class TileType : int {
    Combat = 0,
    PerkSelect = 1,
    Campsite = 2,
    Armory = 3,
    DevilDeal = 4,
    AngelSpirit = 5,
    PiggyBank = 6,
    RaceBonus = 7,
    TreasureChest = 8,
    WheelOfFortune = 9,
    Start = 10,
    Elite = 11,
};

inline constexpr int kTileTypeCount = 12;

// "Combat", "PerkSelect", ...; a value outside the enum gives its number.
std::string TileTypeName(TileType type);
std::optional<TileType> ParseTileType(std::string_view name);

inline bool IsFightTile(TileType t) { return t == TileType::Combat || t == TileType::Elite; }

}  // namespace tl
