// The island die's rules as plain data: the start die, one upgrade step of each kind of side,
// which side an elite or campfire side replaces, and where the pips stand.
#include <gtest/gtest.h>
#include "game/islands/DiceSide.h"

namespace tl {
namespace {

using T = DiceSideType;

// Sides are compared by kind and pips at their exact position, so moving a side fails here even
// when the same six remain. The order matters elsewhere: the die evolution test writes out the
// upgraded start die side by side.
TEST(DiceRulesTest, TheStartDieHasSixEasySidesWithTheirPips) {
    const IslandDie die = StartDie();
    const int pips[] = {0, 2, 1, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(die[static_cast<size_t>(i)], (DiceSide{T::EasyCombat, pips[i]})) << i;
}

// Each row is one call of UpgradedSide with the number of elites thrown so far. That number
// decides where a full normal side goes: from one pip it falls back to easy 0 after one elite, but
// turns hard 0 after two.
TEST(DiceRulesTest, EachKindOfSideUpgradesByItsRule) {
    struct Case {
        DiceSide from;
        int elites;
        DiceSide to;
    };
    const Case cases[] = {
        {{T::EasyCombat, 0}, 0, {T::EasyCombat, 1}},
        {{T::EasyCombat, 2}, 0, {T::NormalCombat, 0}},  // at 3 pips an easy side turns normal
        {{T::NormalCombat, 0}, 0, {T::EasyCombat, 1}},  // no elite thrown yet
        {{T::NormalCombat, 0}, 1, {T::NormalCombat, 1}},
        {{T::NormalCombat, 1}, 1, {T::EasyCombat, 0}},  // at 2 pips, with one elite thrown
        {{T::NormalCombat, 1}, 2, {T::HardCombat, 0}},
        {{T::EliteCombat, 0}, 1, {T::EasyCombat, 0}},
        {{T::Campfire, 0}, 1, {T::NormalCombat, 0}},
        {{T::Campfire, 1}, 1, {T::NormalCombat, 1}},    // keeps its pips
        {{T::HardCombat, 0}, 2, {T::EasyCombat, 2}},
        {{T::BossCombat, 1}, 2, {T::BossCombat, 1}},
        {{T::StartTile, 0}, 0, {T::StartTile, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradedSide(c.from, c.elites), c.to)
            << DiceSideTypeName(c.from.diceSideType) << " " << c.from.eyeCount << " with " << c.elites << " elites";
}

// Kind decides before pips: hard, then normal, then easy, and equal sides go to the first. In the
// second row n1 stands at 3 and 4, so 3 is the answer although e2 has more pips; campfire, elite
// and boss sides are passed over.
TEST(DiceRulesTest, AnEliteOrCampfireSideReplacesTheHardestSideWithTheMostPips) {
    struct Case {
        const char* what;
        IslandDie die;
        int replaced;
    };
    // The letter gives the kind and the digit the pips; el is an elite side with none.
    const DiceSide e0{T::EasyCombat, 0}, e2{T::EasyCombat, 2}, n0{T::NormalCombat, 0}, n1{T::NormalCombat, 1},
        h0{T::HardCombat, 0}, c0{T::Campfire, 0}, el{T::EliteCombat, 0}, b1{T::BossCombat, 1};
    const Case cases[] = {
        {"a hard side first", {e2, n1, h0, e0, n0, e2}, 2},
        {"then the normal side with most pips", {e2, n0, e0, n1, n1, e2}, 3},
        {"then the easy side with most pips, the first among equals", {e0, e2, c0, e2, el, e0}, 1},
        {"nothing to replace", {c0, el, c0, el, b1, c0}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SideToReplace(c.die), c.replaced) << c.what;
}

// Indices 1 to 9 fill the grid row by row, x rising from -3 to 3 while z falls from 3 to -3. Index
// 7 therefore starts the last row at x -3, z -3.
TEST(DiceRulesTest, PipsStandOnAThreeByThreeGridAndAnyOtherIndexInTheMiddle) {
    const std::pair<int, Vec3> cases[] = {{1, {-3, 2.1f, 3}}, {2, {0, 2.1f, 3}},  {3, {3, 2.1f, 3}},
                                          {5, {0, 2.1f, 0}},  {7, {-3, 2.1f, -3}}, {9, {3, 2.1f, -3}},
                                          {0, {0, 2.1f, 0}},  {10, {0, 2.1f, 0}}, {-4, {0, 2.1f, 0}}};
    for (const auto& [idx, at] : cases) {
        const Vec3 p = PipPosition(idx);
        EXPECT_FLOAT_EQ(p.x, at.x) << idx;
        EXPECT_FLOAT_EQ(p.y, at.y) << idx;
        EXPECT_FLOAT_EQ(p.z, at.z) << idx;
    }
}

TEST(DiceRulesTest, SideKindNamesReadBack) {
    for (int i = 0; i < 7; ++i) {
        const auto kind = static_cast<DiceSideType>(i);
        EXPECT_EQ(ParseDiceSideType(DiceSideTypeName(kind)), kind);
    }
    // Names must match in case too; an all-lower-case spelling yields no kind instead of a default
    // one.
    EXPECT_FALSE(ParseDiceSideType("easycombat"));
    EXPECT_FALSE(ParseDiceSideType(""));
}

}  // namespace
}  // namespace tl
