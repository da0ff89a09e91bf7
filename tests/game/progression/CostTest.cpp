// Prices: affordability, paying, refunds and their texts with currency icons.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/progression/Cost.h"
#include "game/progression/CurrencyIcons.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

using Currency = PlayerData::Currency;

// Runs against the shipped content and drops the icon table before and after each test, so a table
// put in by one test can't reach another.
class CostTest : public test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        // The icons are held both as a loaded resource and as an instance. Both are dropped, so
        // the next lookup starts from the content folder or from what the test puts in.
        Resources::Forget<CurrencyIcons>("CurrencyIcons");
        CurrencyIcons::ResetInstance();
    }
    void TearDown() override {
        Resources::Forget<CurrencyIcons>("CurrencyIcons");
        CurrencyIcons::ResetInstance();
        ProgressionTest::TearDown();
    }
    static void SetBalances(int coins, int gems) {
        Currency::SetCurrencyAmount(CurrencyType::Coins, coins);
        Currency::SetCurrencyAmount(CurrencyType::Gems, gems);
    }
    // Gives the cost a list even when it is empty, unlike a default Cost, which has none.
    static Cost Of(std::vector<CurrencyCost> entries) { return Cost{std::move(entries)}; }
};

TEST_F(CostTest, ACostWithNoListIsFreeAndDoesNothing) {
    SetBalances(10, 3);
    const Cost none;
    EXPECT_TRUE(none.IsFree());
    EXPECT_TRUE(none.CanAfford());
    EXPECT_TRUE(none.Purchase());
    none.Refund();
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 10);
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), 3);
    EXPECT_EQ(none.ToStringWithIconNewLine(), "");
    EXPECT_TRUE(none.ToStringWithIconList().empty());
    EXPECT_TRUE(Of({}).IsFree());
    // A zero amount counts as free, but a single entry above zero is enough to make the whole cost
    // not free.
    EXPECT_TRUE(Of({{CurrencyType::Coins, 0}}).IsFree());
    EXPECT_FALSE(Of({{CurrencyType::Coins, 0}, {CurrencyType::Gems, 1}}).IsFree());
}

TEST_F(CostTest, AffordabilityComparesEachCurrencysTotal) {
    // Entries of one currency are added up before the comparison: 60 + 60 is 120 and fails against
    // 100, though each entry alone would pass. The sum 2147483647 + 1 must not wrap to a negative
    // number, which would look affordable. A listed amount of 0 is still compared with the
    // balance, so it fails at -5.
    const struct {
        const char* what;
        int coins, gems;
        std::vector<CurrencyCost> entries;
        bool affordable;
    } cases[] = {
        {"exact single", 100, 0, {{CurrencyType::Coins, 100}}, true},
        {"short single", 99, 0, {{CurrencyType::Coins, 100}}, false},
        {"60 + 60 coins with 100", 100, 0, {{CurrencyType::Coins, 60}, {CurrencyType::Coins, 60}}, false},
        {"50 + 50 coins with 100", 100, 0, {{CurrencyType::Coins, 50}, {CurrencyType::Coins, 50}}, true},
        {"coins and a missing gem", 100, 0, {{CurrencyType::Coins, 100}, {CurrencyType::Gems, 1}}, false},
        {"coins and gems", 100, 1, {{CurrencyType::Coins, 100}, {CurrencyType::Gems, 1}}, true},
        {"sum beyond int", 2147483647, 0, {{CurrencyType::Coins, 2147483647}, {CurrencyType::Coins, 1}}, false},
        {"free with a debt", -5, 0, {{CurrencyType::Coins, 0}}, false},
    };
    for (const auto& c : cases) {
        SetBalances(c.coins, c.gems);
        EXPECT_EQ(Of(c.entries).CanAfford(), c.affordable) << c.what;
    }
}

TEST_F(CostTest, PurchasePaysEverythingOrNothing) {
    SetBalances(100, 0);
    // The coins alone would suffice and come first in the list, yet they stay at 100: the whole
    // cost is checked before any entry is paid.
    EXPECT_FALSE(Of({{CurrencyType::Coins, 100}, {CurrencyType::Gems, 1}}).Purchase());
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 100);
    // Paying entry by entry would have taken at least the first 60 coins before the shortage
    // showed.
    EXPECT_FALSE(Of({{CurrencyType::Coins, 60}, {CurrencyType::Coins, 60}}).Purchase());
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 100);

    // The gem entry asks for 0 and 0 are held, so it doesn't block the purchase. Coins go from 100
    // to 70, and the refund brings back the same 30.
    const Cost both = Of({{CurrencyType::Coins, 30}, {CurrencyType::Gems, 0}});
    EXPECT_TRUE(both.Purchase());
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 70);
    both.Refund();
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 100);

    // A single entry's own Purchase does not check: the balance may go negative.
    CurrencyCost{CurrencyType::Gems, 5}.Purchase();
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), -5);
    // Paying a negative amount adds to the balance. Starting from 10, the sum lies beyond the int
    // range, so the balance must stop at 2147483647 instead of wrapping.
    Currency::SetCurrencyAmount(CurrencyType::Gems, 10);
    CurrencyCost{CurrencyType::Gems, -2147483647 - 1}.Purchase();  // negating the minimum saturates
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), 2147483647);
}

// The shipped icons point at the coin and gem of the labels' icon sheet.
TEST_F(CostTest, TextsCarryTheCurrencySprite) {
    // The flag puts the amount before the icon; without it the icon comes first.
    EXPECT_EQ((CurrencyCost{CurrencyType::Coins, 30}.GetStringWithIcon(true)), "30 <sprite=4>");
    EXPECT_EQ((CurrencyCost{CurrencyType::Gems, 500}.GetStringWithIcon(false)), "<sprite=5> 500");
    EXPECT_EQ((CurrencyCost{CurrencyType::Gems, -3}.GetString()), "-3");
    const Cost both = Of({{CurrencyType::Coins, 30}, {CurrencyType::Gems, 2}});
    // The line break stands only between entries, so the text doesn't end in an empty line.
    EXPECT_EQ(both.ToStringWithIconNewLine(), "<sprite=4> 30\n<sprite=5> 2");
    EXPECT_EQ(both.ToStringWithIconNewLine(true), "30 <sprite=4>\n2 <sprite=5>");
    EXPECT_EQ(both.ToStringWithIconList(), (std::vector<std::string>{"<sprite=4> 30", "<sprite=5> 2"}));
    EXPECT_EQ(CurrencyIcons::AddColor(Color::Red(), CurrencyCost{CurrencyType::Gems, 500}.GetStringWithIcon()),
              "<color=#FF0000><sprite=5> 500</color>");
}

TEST_F(CostTest, ColorCodesAreSixUpperCaseHexDigits) {
    // Alpha has no place in the code: 0.2 here leaves no trace in the six digits.
    EXPECT_EQ(CurrencyIcons::ColorToColorCode(Color(1, 0, 0, 0.2f)), "#FF0000");
    // Channels are rounded, not cut: 0.5 * 255 = 127.5 gives 128 (80), 0.2 gives 51 (33), and
    // 0.0392 gives 9.996, so 10 (0A). Cutting would give 7F and 09.
    EXPECT_EQ(CurrencyIcons::ColorToColorCode(Color(0.5f, 0.2f, 0.0392f)), "#80330A");
    EXPECT_EQ(CurrencyIcons::ColorToColorCode(Color(2, -1, 0)), "#FF0000") << "channels are clamped";
    EXPECT_EQ(CurrencyIcons::AddColor("#00FF00", "ok"), "<color=#00FF00>ok</color>");
}

TEST_F(CostTest, ACurrencyWithoutAnIconFallsBackToSpriteZero) {
    auto icons = std::make_shared<CurrencyIcons>();
    // This table lists coins alone, so the gem lookup misses and logs an error while coins still
    // resolve to sprite 4.
    icons->currencyIcons = {CurrencyIcon{CurrencyType::Coins, 4, "coins"}};
    Resources::Put("CurrencyIcons", icons);
    ScopedLogCapture log;
    EXPECT_EQ(CurrencyIcons::CurrencyTypeToIconString(CurrencyType::Coins), "<sprite=4>");
    EXPECT_EQ(CurrencyIcons::CurrencyTypeToIconString(CurrencyType::Gems), "<sprite=0>");
    EXPECT_TRUE(log->Contains("No sprite setup for currency: Gems", LogLevel::Error));
}

TEST_F(CostTest, CostsReadFromContentJson) {
    // The currency is stored as its number, so reordering the enum would change the meaning of
    // existing content.
    const Cost cost = nlohmann::json::parse(R"({"currencyCost":[{"currencyType":1,"amount":500}]})").get<Cost>();
    ASSERT_TRUE(cost.currencyCost);
    EXPECT_EQ(cost.currencyCost->at(0).currencyType, CurrencyType::Gems);
    // An absent list stays unset rather than becoming an empty one, and such a cost is free.
    EXPECT_FALSE(nlohmann::json::parse("{}").get<Cost>().currencyCost);
}

}  // namespace
}  // namespace tl
