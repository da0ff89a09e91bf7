#pragma once
// The island die: six sides, each a kind of island and a pip count, and the fixed rules by
// which the sides change after every island. Plain data and functions, so the rules can be
// read (and tested) apart from the islands they pick.
#include <array>
#include <optional>
#include <string>
#include "engine/core/Math.h"

namespace tl {

enum class DiceSideType : int {
    EasyCombat = 0,
    NormalCombat = 1,
    EliteCombat = 2,
    Campfire = 3,
    BossCombat = 4,
    StartTile = 5,
    HardCombat = 6,
};

struct DiceSide {
    DiceSideType diceSideType = DiceSideType::EasyCombat;
    int eyeCount = 0;  ///< pips; selects the island templates of that difficulty

    bool operator==(const DiceSide& o) const { return diceSideType == o.diceSideType && eyeCount == o.eyeCount; }
};

using IslandDie = std::array<DiceSide, 6>;

// The name as written in content ("EasyCombat", ...), and back; nullopt for an unknown name.
const char* DiceSideTypeName(DiceSideType type);
std::optional<DiceSideType> ParseDiceSideType(const std::string& name);
// Kinds an island is fought on (its spawns bring enemies).
bool IsCombatSide(DiceSideType type);

// The die at the start of a mode: six easy sides with 0, 2, 1, 0, 1, 0 pips.
IslandDie StartDie();
// The fixed die after an elite island and after a campfire island.
IslandDie PostEliteDie();
IslandDie PostRestDie();
// One upgrade step of a side (easy sides gain pips and turn normal, ...); `elitesThrown` is
// how many elite islands the die has given so far.
DiceSide UpgradedSide(const DiceSide& side, int elitesThrown);
// The side an elite or campfire side replaces: the hard sides first, else the normal, else
// the easy ones; of those the one with the most pips, the first among equals. -1: none.
int SideToReplace(const IslandDie& die);

// Where a pip of the 3 x 3 grid stands on an island (1..9, row by row from the back left
// seen from the front); any other index is the centre.
Vec3 PipPosition(int spawnPositionIdx);
inline constexpr float kPipHeight = 2.1f;

}  // namespace tl
