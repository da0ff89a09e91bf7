// Which perks the popups are offered: the rarity roll, the candidate filters, the draws by
// rarity with their fall-backs, and shops that put affordable perks first.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

#include "PerksFixture.h"
#include "game/perks/PerksUtil.h"

namespace tl {
namespace {

using R = PerkRarity;
using T = PerkType;
using Op = PerkAsset::RequirementsOp;

// Starts with no catalogue, so each test installs its own. Draws are random: a test either builds
// a catalogue that leaves one possible outcome, or repeats the draw often enough to check a
// property of it.
class RollingTest : public test::PerksTest {};

// Like the two helpers below, takes the perk by value and returns the changed copy, so calls can
// be wrapped around P inside a table row.
PerkAsset With(PerkAsset a, std::vector<std::string> required, Op op = Op::And, std::vector<std::string> excluded = {}) {
    a.requiredPerks = std::move(required);
    a.requirementsOp = op;
    a.excludedPerks = std::move(excluded);
    return a;
}
// The perk is offered once the selected level index reaches this number: a gate of 1 is closed at
// index 0 and open at 1.
PerkAsset Gated(PerkAsset a, int level) {
    a.requiredLevelCompleted = level;
    return a;
}
// An own price replaces the rarity's, and 0 counts as a price: a Legendary priced 0 is affordable
// with no coins.
PerkAsset Priced(PerkAsset a, int coins) {
    a.purchaseCost = test::Coins(coins);
    return a;
}

// A wanted rarity with an empty pool falls to lower rarities first, then climbs to the nearest
// higher one. Three Legendary wishes on L, E and F give L, then Epic, then Fine, as there is no
// Super. A Fine wish on S and L climbs to Super before Legendary. No catalogue here holds two
// perks that could both answer the same wish, so the exact order can be expected.
TEST_F(RollingTest, OffersFollowFiltersRaritiesAndPrices) {
    // Negative perks are not among the types asked for, so these two can be required, excluded or
    // taken without turning up as offers.
    const PerkAsset x = P("X", R::Fine, T::Negative), y = P("Y", R::Fine, T::Negative);
    const struct Case {
        const char* what;
        std::vector<PerkAsset> catalogue;
        std::vector<std::string> taken;
        std::vector<R> wanted;
        std::vector<std::string> expected;  // in this order
        bool shop = false;
        int coins = 0;
        int selectedLevel = 0;
        std::vector<PerkType> types = {T::Regular, T::Stat, T::WeaponUpgrade};
    } cases[] = {
        {"only the asked types", {P("A", R::Fine), P("W", R::Fine, T::Weapon), x}, {}, {R::Fine, R::Fine}, {"A"}},
        {"weapons only", {P("A", R::Fine), P("W", R::Fine, T::Weapon)}, {}, {R::Fine}, {"W"}, false, 0, 0, {T::Weapon}},
        {"level gate closed", {Gated(P("A", R::Fine), 1), P("B", R::Fine)}, {}, {R::Fine, R::Fine}, {"B"}},
        {"level gate open", {Gated(P("A", R::Super), 1)}, {}, {R::Fine}, {"A"}, false, 0, 1},
        {"And misses one", {With(P("A", R::Fine), {"X", "Y"}), x, y}, {"X"}, {R::Fine}, {}},
        {"And has all", {With(P("A", R::Fine), {"X", "Y"}), x, y}, {"X", "Y"}, {R::Fine}, {"A"}},
        {"Or has one", {With(P("A", R::Fine), {"X", "Y"}, Op::Or), x, y}, {"Y"}, {R::Fine}, {"A"}},
        {"Or has none", {With(P("A", R::Fine), {"X", "Y"}, Op::Or), x, y}, {}, {R::Fine}, {}},
        {"Or with no requirements", {With(P("A", R::Fine), {}, Op::Or)}, {}, {R::Fine}, {"A"}},
        {"And with no requirements", {With(P("A", R::Fine), {}, Op::And)}, {}, {R::Fine}, {"A"}},
        {"excluded by a taken perk", {With(P("A", R::Fine), {}, Op::And, {"X"}), x}, {"X"}, {R::Fine}, {}},
        {"cap 0 taken once", {P("A", R::Fine, T::Stat, 0)}, {"A"}, {R::Fine}, {}},
        {"cap 2 taken twice", {P("A", R::Fine, T::Stat, 2)}, {"A", "A"}, {R::Fine}, {"A"}},
        {"cap 2 taken three times", {P("A", R::Fine, T::Stat, 2)}, {"A", "A", "A"}, {R::Fine}, {}},
        {"no cap", {P("A", R::Fine)}, {"A", "A", "A", "A"}, {R::Fine}, {"A"}},
        {"falls downwards first", {P("L", R::Legendary), P("E", R::Epic), P("F", R::Fine)}, {},
         {R::Legendary, R::Legendary, R::Legendary}, {"L", "E", "F"}},
        {"then the nearest higher", {P("S", R::Super), P("L", R::Legendary)}, {}, {R::Fine, R::Fine}, {"S", "L"}},
        {"fewer when the pools run dry", {P("A", R::Epic)}, {}, {R::Fine, R::Epic, R::Legendary}, {"A"}},
        {"nothing to offer", {}, {}, {R::Fine, R::Fine, R::Fine}, {}},
        {"shop: the affordable one first", {P("L", R::Legendary), P("E", R::Epic), P("S", R::Super)}, {},
         {R::Legendary, R::Legendary, R::Legendary}, {"S", "L", "E"}, true, 10},
        {"shop: rarity still counts inside each part", {P("F", R::Fine), P("S", R::Super), P("L", R::Legendary)}, {},
         {R::Super, R::Legendary, R::Fine}, {"S", "F", "L"}, true, 10},
        {"shop: own price over the rarity's", {Priced(P("L", R::Legendary), 0), P("F2", R::Super)}, {},
         {R::Super, R::Super}, {"L", "F2"}, true, 0},
        {"gift: prices do not matter", {P("L", R::Legendary), P("S", R::Super)}, {}, {R::Legendary, R::Legendary},
         {"L", "S"}, false, 0},
    };
    // A shop draws from the affordable perks until they run out, then from the rest. With 10 coins
    // and wishes Super, Legendary, Fine on F (0), S (10) and L (30), the first wish takes S, the
    // second falls to F as the last affordable one, and the third climbs to L among the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Install replaces only the catalogue, so the perks taken by the previous case must be
        // cleared here or they would count against caps and requirements.
        Perks::selectedPerks.clear();
        Perks::perkLevels.clear();
        Install(c.catalogue);
        // Repeats raise the level: with cap 2, two takes reach level 1 and leave one more to
        // offer, while three reach level 2 and close the perk.
        for (const std::string& id : c.taken) Perks::SelectedPerk(id);
        SetCoins(c.coins);
        PlayerData::Levels::SelectedLevelIdx.value(c.selectedLevel);
        const std::vector<Perk> offers = c.shop ? Perks::GetPerksFromPerkTypesToPurchase(c.wanted, c.types)
                                                : Perks::GetPerksFromPerkTypesToGift(c.wanted, c.types);
        EXPECT_EQ(Ids(offers), c.expected);
    }
}

// A was taken twice and stands at level 1, so it is offered at 2, its last level. B was never
// taken and is offered at 0.
TEST_F(RollingTest, AnOfferCarriesTheLevelThePerkWouldReach) {
    Install({P("A", R::Fine, T::Stat, 2), P("B", R::Fine)});
    Perks::SelectedPerk("A");
    Perks::SelectedPerk("A");
    std::vector<Perk> offers = PerksUtil::GetAllPossiblePerksToSelect(Perks::Instance()->perks, {T::Stat});
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0], (Perk{"A", 2}));
    EXPECT_EQ(offers[1], (Perk{"B", 0}));
}

// Whatever rarities are rolled, they all fall back to the six Fine perks, so six draws must return
// the whole catalogue once. A draw that did not remove its pick would soon repeat one within the
// 50 rounds.
TEST_F(RollingTest, EachWantedRarityDrawsADifferentPerk) {
    std::vector<PerkAsset> catalogue;
    for (int i = 0; i < 6; ++i) catalogue.push_back(P("F" + std::to_string(i), R::Fine));
    Install(catalogue);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> ids = Ids(Perks::GetPerksToGift(6, false));
        // std::unique only finds equal neighbours, so the ids must be sorted first.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
        EXPECT_EQ(ids.size(), 6u);
    }
}

TEST_F(RollingTest, RarityRollsHitTheirShares) {
    std::map<R, int> plain, forced;
    // At 20000 rolls the tolerances below are about four standard deviations or more, so a right
    // roll very rarely fails. For the 0.10 share one deviation is sqrt(0.1 * 0.9 / 20000), about
    // 0.002, against 0.01 allowed.
    const int n = 20000;
    for (R r : PerksUtil::GetPerkRarities(n, false)) ++plain[r];
    for (R r : PerksUtil::GetPerkRarities(n, true)) ++forced[r];
    EXPECT_NEAR(plain[R::Legendary] / double(n), 0.10, 0.01);
    EXPECT_NEAR(plain[R::Epic] / double(n), 0.15, 0.01);
    EXPECT_NEAR(plain[R::Super] / double(n), 0.30, 0.015);
    EXPECT_NEAR(plain[R::Fine] / double(n), 0.45, 0.015);
    EXPECT_EQ(forced[R::Fine] + forced[R::Super], 0) << "a forced roll is never Fine or Super";
    // A third are Legendary and, with Fine and Super ruled out, the other two thirds are Epic.
    EXPECT_NEAR(forced[R::Legendary] / double(n), 0.333, 0.015);
}

TEST_F(RollingTest, TakingPerksKeepsOneEntryPerIdAndTellsListeners) {
    Install({P("Rock", R::Fine, T::Weapon, 0), P("Club", R::Super, T::Weapon), P("A", R::Fine)});
    int changes = 0;
    const auto sub = Perks::OnPerksChanged.Subscribe([&] { ++changes; });
    Perks::killedElite = true;
    Perks::SelectedPerk("A");
    // Drops A and the elite flag, and leaves the run with its starting weapon, Rock, at level 0.
    Perks::ResetPerks();
    EXPECT_EQ(Perks::selectedPerks, std::vector<std::string>{"Rock"});
    ASSERT_EQ(Perks::perkLevels.size(), 1u);
    EXPECT_EQ(Perks::perkLevels[0], (Perk{"Rock", 0}));
    EXPECT_FALSE(Perks::killedElite);
    Perks::SelectedPerk("Club");
    Perks::SelectedPerk("A");
    Perks::SelectedPerk("A");
    // selectedPerks logs every take (Rock, Club, A, A), while perkLevels keeps one entry per id
    // and raises its level.
    EXPECT_EQ(Perks::selectedPerks.size(), 4u);
    EXPECT_EQ(Perks::GetPerk("A")->level, 1);
    EXPECT_EQ(Perks::WeaponPerkCount(), 2);
    EXPECT_EQ(Ids(Perks::GetWeaponPerk()), (std::vector<std::string>{"Rock", "Club"}));
    // Four takes and one reset. The reset notifies once, although it also hands out Rock.
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(log->Contains("Added perk: Club"));
    Perks::OnPerksChanged.Unsubscribe(sub);
}

// The only Stat perk is Legendary, so a small stat reward finds no match and falls back to a gift,
// which here gives Reg and not Big.
TEST_F(RollingTest, RewardPerksFallBackToAGiftAndThenToNothing) {
    Install({P("Reg", R::Fine, T::Regular), P("Big", R::Legendary, T::Stat)});
    EXPECT_EQ(Perks::GetRewardPerkSmallStat()->perkId, "Reg") << "no Fine stat: a gift roll instead";
    EXPECT_EQ(Perks::GetRewardPerkSmallRegular()->perkId, "Reg");
    // With an empty catalogue even the gift finds nothing, and the result is an empty optional
    // that callers must check before use.
    Install({});
    EXPECT_FALSE(Perks::GetRewardPerkBigStat().has_value());
}

TEST_F(RollingTest, PricesComeFromTheRarityTable) {
    Install({P("A", R::Epic), Priced(P("B", R::Epic), 5)});
    EXPECT_EQ((*Perks::GetPerkAsset("A")->PurchaseCost().currencyCost)[0].amount, 20);
    EXPECT_EQ((*Perks::GetPerkAsset("B")->PurchaseCost().currencyCost)[0].amount, 5);
    // Install adds the rows in rarity order, so index 2 is the Epic row.
    Perks::Instance()->perkPurchaseCosts.erase(Perks::Instance()->perkPurchaseCosts.begin() + 2);
    EXPECT_EQ((*Perks::GetPerkAsset("A")->PurchaseCost().currencyCost)[0].amount, 0) << "the first entry's price";
    EXPECT_TRUE(log->Contains("No perk cost setup for rarity: Epic", LogLevel::Error));
    Perks::Instance()->perkPurchaseCosts.clear();
    // With no table left the cost still counts as affordable: a broken setup logs an error but
    // does not block a purchase.
    EXPECT_TRUE(Perks::GetPerkAsset("A")->PurchaseCost().CanAfford());
    EXPECT_TRUE(log->Contains("No perk costs setup!!!!", LogLevel::Error));
}

}  // namespace
}  // namespace tl
