/*
 * Turns tile kinds into text and back through one table of names.
 */
#include "game/board/TileType.h"

#include <array>

namespace tl {

namespace {
// Indexed by the enum's value, so the order must match TileType; ParseTileType needs the exact
// spelling, capitals included.
constexpr std::array<std::string_view, kTileTypeCount> kNames = {
    "Combat",  "PerkSelect",    "Campsite",       "Armory", "DevilDeal", "AngelSpirit",
    "PiggyBank", "RaceBonus", "TreasureChest", "WheelOfFortune", "Start", "Elite",
};
}  // namespace

std::string TileTypeName(TileType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= kTileTypeCount) return std::to_string(i);
    return std::string(kNames[i]);
}

std::optional<TileType> ParseTileType(std::string_view name) {
    for (int i = 0; i < kTileTypeCount; ++i)
        if (kNames[i] == name) return static_cast<TileType>(i);
    return std::nullopt;
}

}  // namespace tl
