/*
 * Holds the rules of the island die as functions over plain values: names to and from content, the
 * fixed dice, the upgrade of one side, the choice of the side to give up, and the pip grid.
 * Nothing here keeps state, so a caller stores the returned die or side itself.
 */
#include "game/islands/DiceSide.h"

namespace tl {

namespace {
// Indexed by the enum's value, so the order must follow DiceSideType; a new kind needs a name here
// and the 7 in both lookups raised.
constexpr const char* kNames[] = {"EasyCombat", "NormalCombat", "EliteCombat", "Campfire",
                                  "BossCombat", "StartTile",    "HardCombat"};
}

const char* DiceSideTypeName(DiceSideType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 7 ? kNames[i] : "Unknown";
}

std::optional<DiceSideType> ParseDiceSideType(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kNames[i]) return static_cast<DiceSideType>(i);
    return std::nullopt;
}

bool IsCombatSide(DiceSideType type) {
    // Tested by exclusion: a kind added to the enum counts as combat until it is listed here.
    return type != DiceSideType::Campfire && type != DiceSideType::StartTile;
}

IslandDie StartDie() {
    using T = DiceSideType;
    return {DiceSide{T::EasyCombat, 0}, {T::EasyCombat, 2}, {T::EasyCombat, 1},
            {T::EasyCombat, 0},         {T::EasyCombat, 1}, {T::EasyCombat, 0}};
}

IslandDie PostEliteDie() {
    using T = DiceSideType;
    return {DiceSide{T::NormalCombat, 0}, {T::Campfire, 0},   {T::EasyCombat, 2},
            {T::Campfire, 0},             {T::EasyCombat, 1}, {T::EasyCombat, 1}};
}

IslandDie PostRestDie() {
    using T = DiceSideType;
    return {DiceSide{T::EasyCombat, 1}, {T::EasyCombat, 1}, {T::EasyCombat, 2},
            {T::EasyCombat, 2},         {T::EasyCombat, 2}, {T::NormalCombat, 0}};
}

// An easy side with 0 pips goes to 1, then 2, then normal with 0. From there it falls back to easy
// 1 while no elite was thrown, gains a pip and then drops to easy 0 after one, and turns hard
// after two or more.
DiceSide UpgradedSide(const DiceSide& side, int elitesThrown) {
    using T = DiceSideType;
    DiceSide s = side;
    switch (side.diceSideType) {
    case T::EasyCombat:
        if (++s.eyeCount >= 3) s = {T::NormalCombat, 0};
        break;
    case T::NormalCombat:
        if (elitesThrown <= 0) s = {T::EasyCombat, 1};
        else if (elitesThrown == 1) {
            if (++s.eyeCount >= 2) s = {T::EasyCombat, 0};
        } else s = {T::HardCombat, 0};
        break;
    case T::EliteCombat:
        if (++s.eyeCount >= 1) s = {T::EasyCombat, 0};
        break;
    case T::Campfire: s.diceSideType = T::NormalCombat; break;
    case T::HardCombat: s = {T::EasyCombat, 2}; break;
    case T::BossCombat:
    case T::StartTile: break;
    }
    return s;
}

int SideToReplace(const IslandDie& die) {
    for (DiceSideType kind : {DiceSideType::HardCombat, DiceSideType::NormalCombat, DiceSideType::EasyCombat}) {
        int best = -1;
        // The strict comparison keeps the first among equals: StartDie gives index 1, PostRestDie
        // index 5, since its normal side outranks the easy ones.
        for (int i = 0; i < 6; ++i)
            if (die[i].diceSideType == kind && (best < 0 || die[i].eyeCount > die[best].eyeCount)) best = i;
        if (best >= 0) return best;
    }
    return -1;
}

Vec3 PipPosition(int idx) {
    if (idx < 1 || idx > 9) return {0, kPipHeight, 0};
    // Index 1 is column 0, row 0, so x = -3, z = 3; index 5 is the centre and 9 gives x = 3, z =
    // -3.
    const int col = (idx - 1) % 3, row = (idx - 1) / 3;
    return {static_cast<float>(col - 1) * 3.f, kPipHeight, static_cast<float>(1 - row) * 3.f};
}

}  // namespace tl
