// Perk value arithmetic per level and the texts the cards print for each display type.
#include <gtest/gtest.h>

#include "PerksFixture.h"
#include "game/perks/PerkAsset.h"
#include "game/perks/ValueData.h"

namespace tl {
namespace {

using Inc = ValueData::IncreaseType;
using Disp = ValueData::DisplayType;

// Builds a value with neutral defaults, so a row only names what it tests. With the defaults the
// value is start + inc * level.
ValueData V(float start, float inc, Inc type = Inc::Multiply, float mult = 1, float pow = 1, Disp d = Disp::Value) {
    ValueData v;
    v.valueName = "x";
    v.displayName = "Thing";
    v.startValue = start;
    v.valueIncreasePrLevel = inc;
    v.increaseType = type;
    v.valueMultiplierPrLevel = mult;
    v.valuePowPrLevel = pow;
    v.displayType = d;
    return v;
}

// Multiply adds inc * level * mult to the start: 1.1 + 0.1 * 3 * 2 = 1.7. Power adds inc to the
// power of level * pow: 5 + 2^3 = 13, and 2^(4 * 0.5) = 4 from a start of 0. As anything to the
// power 0 is 1, a Power value at level 0 is one above its start, 6 for a start of 5.
TEST(ValueDataTest, ValuesGrowByTheirIncreaseRule) {
    const struct {
        const char* what;
        ValueData v;
        int level;
        float expected;
    } cases[] = {
        {"multiply, level 0 is the start", V(1.1f, 0.1f), 0, 1.1f},
        {"multiply, level 3", V(1.1f, 0.1f, Inc::Multiply, 2), 3, 1.7f},
        {"power term is 1 at level 0", V(5, 2, Inc::Power), 0, 6},
        {"power, level 3", V(5, 2, Inc::Power, 1, 1), 3, 13},
        {"power with its own exponent", V(0, 2, Inc::Power, 1, 0.5f), 4, 4},
        {"both terms", V(1, 2, Inc::MultiplyAndPower, 3, 1), 2, 1 + 12 + 4},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.v.GetValueForLevel(c.level), c.expected) << c.what;
    EXPECT_EQ(V(2.9f, 1).GetAmountForLevel(0), 2);
    // A plain cast to int would cut towards zero and give 0 here.
    EXPECT_EQ(V(-0.5f, 0).GetAmountForLevel(0), -1) << "rounds towards minus infinity";
}

TEST(ValueDataTest, TextsShowTheGainOfTheLevel) {
    const struct {
        const char* what;
        ValueData v;
        int level;
        const char* text;
    } cases[] = {
        {"value", V(0.5f, 0.25f, Inc::Multiply, 1, 1, Disp::Value), 0, "0.5"},
        {"value gain", V(0.5f, 0.25f, Inc::Multiply, 1, 1, Disp::Value), 2, "0.25"},
        {"amount", V(2.5f, 1, Inc::Multiply, 1, 1, Disp::Amount), 0, "+2"},
        {"amount gain", V(2.5f, 1, Inc::Multiply, 1, 1, Disp::Amount), 1, "+1"},
        {"percent added, level 0", V(1.1f, 0.1f, Inc::Multiply, 1, 1, Disp::PercentAdded), 0, "+10%"},
        {"percent added, level 1 shows its own gain", V(1.1f, 0.1f, Inc::Multiply, 1, 1, Disp::PercentAdded), 1, "+10%"},
        {"percent removed, level 0", V(0.7f, 0, Inc::Multiply, 1, 1, Disp::PercentRemoved), 0, "-30%"},
        {"percent removed gain", V(0.7f, -0.1f, Inc::Multiply, 1, 1, Disp::PercentRemoved), 1, "-10%"},
        {"percent", V(0.05f, 0.02f, Inc::Multiply, 1, 1, Disp::Percent), 0, "+5%"},
        {"percent gain", V(0.05f, 0.02f, Inc::Multiply, 1, 1, Disp::Percent), 1, "+2%"},
        {"half rounds to even (down)", V(0.025f, 0, Inc::Multiply, 1, 1, Disp::Percent), 0, "+2%"},
        {"half rounds to even (up)", V(0.035f, 0, Inc::Multiply, 1, 1, Disp::Percent), 0, "+4%"},
        {"time", V(0.5f, 0.25f, Inc::Multiply, 1, 1, Disp::Time), 1, "0.25s"},
        {"time cumulative shows the total", V(3, 0.5f, Inc::Multiply, 1, 1, Disp::TimeCumulative), 2, "4s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.GetValueForLevelAsString(c.level), c.text) << c.what;
}

TEST(ValueDataTest, AnUnsupportedDisplayIsLoggedAndShowsTheRawValue) {
    // These tests run without the engine fixture and its log, so the capture is made here, before
    // the call that logs.
    ScopedLogCapture log;
    EXPECT_EQ(V(3, 0, Inc::Multiply, 1, 1, Disp::None).GetValueForLevelAsString(0), "+3");
    EXPECT_TRUE(log->Contains("Unsupported value displayType! Thing - x", LogLevel::Error));
}

TEST(ValueDataTest, StatsAndInfoTextsFollowShowValues) {
    PerkAsset a;
    a.description = "Hits harder.";
    // A perk without values gets a visible notice on its card, not an empty text.
    EXPECT_EQ(a.GetStatsText(0), "No values setup!!!");
    a.values = {V(1.1f, 0.1f, Inc::Multiply, 1, 1, Disp::PercentAdded), V(1, 0, Inc::Multiply, 1, 1, Disp::None),
                V(2, 1, Inc::Multiply, 1, 1, Disp::Amount)};
    // V names every value Thing; another name shows which line came from which value.
    a.values[2].displayName = "Rocks";
    // The middle value has display None and is skipped whole, without leaving an empty line
    // between its neighbours.
    EXPECT_EQ(a.GetStatsText(1), "+10% Thing\n+1 Rocks") << "hidden values print nothing";
    const struct {
        PerkAsset::ShowValues show;
        const char* text;
    } cases[] = {
        {PerkAsset::ShowValues::Description, "Hits harder."},
        {PerkAsset::ShowValues::Values, "+10% Thing\n+2 Rocks"},
        {PerkAsset::ShowValues::BothValueFront, "+10% Thing\n+2 Rocks Hits harder."},
        {PerkAsset::ShowValues::BothValueBack, "Hits harder. +10% Thing\n+2 Rocks"},
    };
    // Level 0 prints the amount's start, +2, where level 1 above printed its gain, +1. The two
    // mixed modes join the texts with one space, and the values keep their own line break.
    for (const auto& c : cases) {
        a.showValues = c.show;
        EXPECT_EQ(a.GetInfoText(0), c.text);
    }
}

}  // namespace
}  // namespace tl
