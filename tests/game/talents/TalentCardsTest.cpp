// The talent card catalogue: the shipped content, the price of each pull, which cards a pull
// can still give, the draw, and saved cards this build does not know.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "TalentsFixture.h"
#include "game/talents/TalentCardIds.h"

namespace tl {
namespace {

using Json = nlohmann::json;

// Tests run on the shipped catalogue unless they call Install with cards of their own.
class TalentCardsTest : public test::TalentsTest {};

TEST_F(TalentCardsTest, TheShippedCatalogueHoldsEveryCardPullableInRarityThenIdOrder) {
    const TalentCards& c = Catalogue();
    // The counts being equal and each known id being found below leave no room for an extra card
    // in the catalogue.
    ASSERT_EQ(c.GetTotalTalentCardCount(), static_cast<int>(TalentCardIds::allTalentCardIds.size()));
    for (std::string_view id : TalentCardIds::allTalentCardIds) {
        const TalentCardAsset* a = c.GetTalentCardAsset(std::string(id));
        ASSERT_NE(a, nullptr) << id;
        EXPECT_GE(a->maxLevel, 1) << id;
        EXPECT_FALSE(a->values.empty()) << id;
        // The id up to its first underscore has to be the rarity's name: "Rare_Crit" gives "Rare".
        EXPECT_EQ(std::string(TalentCardRarityName(a->rarity)), std::string(id).substr(0, id.find('_'))) << id;
        EXPECT_NE(a->GetStatsText(0), "No values setup!!!") << id;
    }
    // Neighbours are compared strictly, so a repeated id within one rarity fails here too.
    for (size_t i = 1; i < c.talentCards.size(); ++i) {
        const TalentCardAsset& a = c.talentCards[i - 1];
        const TalentCardAsset& b = c.talentCards[i];
        EXPECT_TRUE(a.rarity < b.rarity || (a.rarity == b.rarity && a.talentCardId < b.talentCardId))
            << a.talentCardId << " before " << b.talentCardId;
    }
}

TEST_F(TalentCardsTest, PullPricesRiseEveryOtherPullWithTheJumpAtPullNine) {
    // Pairs of pull number and price. Up to pull 2 the price is 500, then it goes up by 100 every
    // two pulls, except at pull 9, where it goes from 800 to 1000. From there pull 101 is 46 steps
    // further: 1000 + 46 * 100 = 5600.
    const std::pair<int, int> prices[] = {{0, 500},   {2, 500},   {3, 600},   {4, 600},   {5, 700},  {6, 700},
                                          {7, 800},   {8, 800},   {9, 1000},  {10, 1000}, {11, 1100}, {12, 1100},
                                          {13, 1200}, {15, 1300}, {16, 1300}, {17, 1400}, {18, 1400}, {19, 1500},
                                          {21, 1600}, {101, 5600}};
    for (auto [pull, price] : prices) EXPECT_EQ(Catalogue().GetCost(pull), price) << "pull " << pull;
    EXPECT_EQ(Catalogue().GetPullCost().currencyCost->at(0).amount, 500) << "a fresh install pays 500 gems";
    EXPECT_EQ(Catalogue().GetPullCost().currencyCost->at(0).currencyType, CurrencyType::Gems);
    // The price follows the saved counter, so writing the counter is enough to move to a later
    // price without making the pulls.
    TalentCards::cardsPulled.value(9);
    EXPECT_EQ(Catalogue().GetPullCost().currencyCost->at(0).amount, 1000);
    TalentCards::cardsPulled.value(15);
    EXPECT_EQ(Catalogue().GetPullCost().currencyCost->at(0).amount, 1300);
}

TEST_F(TalentCardsTest, AvailableCardsAreStoredOnesBelowTheirCapThenLockedOnes) {
    // Levels count from 0, so the top level is maxLevel - 1: 2 for the Common card, 0 for the Rare
    // one and 1 for the Epic one.
    Install({Card("Common_Crit", TalentCardRarity::Common, 3, "chance", 0.1f),
             Card("Rare_Crit", TalentCardRarity::Rare, 1, "chance", 0.1f),
             Card("Epic_Crit", TalentCardRarity::Epic, 2, "chance", 0.1f)});
    auto ids = [] {
        std::vector<std::pair<std::string, int>> out;
        for (const TalentCard& c : Catalogue().GetAvailableSkillsToPull()) out.emplace_back(c.talentCardId, c.level);
        return out;
    };
    using List = std::vector<std::pair<std::string, int>>;
    // Level -1 marks a card that is not stored yet. With nothing stored, the order is that of the
    // catalogue.
    EXPECT_EQ(ids(), (List{{"Common_Crit", -1}, {"Rare_Crit", -1}, {"Epic_Crit", -1}}));
    Store().SetTalentCardId("Epic_Crit", 0);
    Store().SetTalentCardId("Common_Crit", 1);
    EXPECT_EQ(ids(), (List{{"Epic_Crit", 0}, {"Common_Crit", 1}, {"Rare_Crit", -1}})) << "stored order first";
    // Rare reaches its top with its first level (0 of maxLevel 1) and Epic with its second (1 of
    // 2). Common, at 1 of 3, has one level left and remains alone.
    Store().SetTalentCardId("Rare_Crit", 0);
    Store().SetTalentCardId("Epic_Crit", 1);
    EXPECT_EQ(ids(), (List{{"Common_Crit", 1}})) << "a card at maxLevel - 1 is done";
    Store().SetTalentCardId("Common_Crit", 2);
    EXPECT_FALSE(Catalogue().CanPullMoreCards());
    // With no card left the draw returns an empty id, which callers have to tell from a real one.
    EXPECT_TRUE(Catalogue().PullNextCard().empty()) << "nothing to draw";
}

TEST_F(TalentCardsTest, APullCountsAndDrawsButStoresNothing) {
    EXPECT_EQ(TalentCards::cardsPulled.value(), 0);
    // PullNextCard chooses an id and raises the counter. Saving the card is left to the caller, so
    // the store is still empty below.
    const std::string id = Catalogue().PullNextCard();
    EXPECT_TRUE(TalentCardIds::IsKnown(id));
    EXPECT_EQ(TalentCards::cardsPulled.value(), 1);
    EXPECT_TRUE(Store().value().empty());
    // Dropping the caches forces the next read to come from the saved data and not from memory.
    PersistentDataBase::ResetAllCachesForTests();
    EXPECT_EQ(TalentCards::cardsPulled.value(), 1) << "the counter is saved at once";
}

TEST_F(TalentCardsTest, EveryAvailableCardCanBeDrawnAndPullingAllMaxesEveryCard) {
    std::set<std::string> drawn;
    // Since a draw stores nothing, each of the 2000 draws chooses from the same full set. That
    // many make it very unlikely that a card is missed by chance.
    for (int i = 0; i < 2000; ++i) drawn.insert(Catalogue().PullNextCard());
    EXPECT_EQ(drawn.size(), TalentCardIds::allTalentCardIds.size()) << "rarity orders, it does not weight";
    // Unlike the single draws above, this stores the cards, up to the top level of each.
    Catalogue().PullAllCards();
    EXPECT_FALSE(Catalogue().CanPullMoreCards());
    for (const TalentCardAsset& a : Catalogue().talentCards)
        EXPECT_EQ(Store().GetTalentCardLevel(a.talentCardId), a.maxLevel - 1) << a.talentCardId;
    EXPECT_FALSE(log->Contains("Too many cards pulled"));
}

TEST_F(TalentCardsTest, AStoredCardTheCatalogueDoesNotKnowIsSkippedWithAWarningAndKept) {
    // Written to the store directly, with an id that the catalogue lacks. It stands before a known
    // card, so the test also shows that skipping it does not end the walk over the stored cards.
    Store().value({{"Legendary_Luck", 2}, {"Rare_Crit", 0}});
    const std::vector<TalentCard> available = Catalogue().GetAvailableSkillsToPull();
    for (const TalentCard& c : available) EXPECT_NE(c.talentCardId, "Legendary_Luck");
    EXPECT_EQ(available.front().talentCardId, "Rare_Crit");
    EXPECT_TRUE(log->Contains("Legendary_Luck", LogLevel::Warning));
    Catalogue().GetAvailableSkillsToPull();
    EXPECT_EQ(log->Count("Legendary_Luck"), 1) << "warned once";
    // Recomputing the effects and then saving another card are two chances to lose the unknown
    // entry. The reload after them shows that it survived both in the saved data.
    Effects().OnTalentCardsChanged();
    Store().SetTalentCardId("Rare_Crit", 1);
    PersistentDataBase::ResetAllCachesForTests();
    EXPECT_EQ(Store().GetTalentCardLevel("Legendary_Luck"), 2) << "a later build that knows it finds it";
    // The unknown card adds nothing to the effects: the chance is that of Rare_Crit alone, at the
    // level 1 saved above.
    EXPECT_FLOAT_EQ(Effects().crit.chance, Value("Rare_Crit", "chance", 1));
}

// Each broken field stops the start with one line naming the file and the field.
TEST_F(TalentCardsTest, ABrokenCatalogueIsOneLineNamingTheFileAndField) {
    Json shipped;
    std::string error;
    // The shipped file is the valid starting point, and each case below breaks one thing in it.
    ASSERT_TRUE(Resources::ReadJson(kTalentCatalogueFile, shipped, &error)) << error;
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*mutate)(Json&);
        const char* expected;
    };
    const Case cases[] = {
        {"a card never pullable", [](Json& j) { j["talentCards"][3]["maxLevel"] = 0; }, "talentCards[3].maxLevel: "},
        {"a card missing", [](Json& j) { j["talentCards"].erase(16); }, "talentCards: missing the card"},
        {"an unknown id", [](Json& j) { j["talentCards"][0]["talentCardId"] = "Common_Luck"; }, "talentCards[0].talentCardId: "},
        {"a twice id", [](Json& j) { j["talentCards"][1]["talentCardId"] = j["talentCards"][0]["talentCardId"]; },
         "talentCards[1].talentCardId: "},
        {"a bad rarity", [](Json& j) { j["talentCards"][2]["rarity"] = "Mythic"; }, "talentCards[2].rarity: "},
        {"no values", [](Json& j) { j["talentCards"][4]["values"] = Json::array(); }, "talentCards[4].values: "},
        {"a price of text", [](Json& j) { j["costStages"][1]["value"] = "lots"; }, "costStages[1].value: "},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so the breakages do not add up.
        Json j = shipped;
        c.mutate(j);
        TalentCards out;
        ContentProblems problems;
        EXPECT_FALSE(ReadTalentCatalogue(j, "talents/TalentCards.json", out, problems)) << c.what;
        // One broken field must give one problem, with no others following from it. Replacing the
        // id of card 0, for example, also leaves a known card missing, yet only the id is
        // reported.
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << problems.First();
        EXPECT_NE(problems.First().find(std::string("talents/TalentCards.json: ") + c.expected), std::string::npos)
            << c.what << ": " << problems.First();
    }
    Json wiring;
    ASSERT_TRUE(Resources::ReadJson(kTalentWiringFile, wiring, &error)) << error;
    // Wiring entries have the form card.value. This one names a known card and a value it does not
    // have, so the check has to look into the catalogue that is passed in.
    wiring["crit"]["chanceValues"][0] = "Rare_Crit.luck";
    TalentEffects effects;
    ContentProblems problems;
    EXPECT_FALSE(ReadTalentWiring(wiring, "talents/PlayerTalentCards.json", Catalogue(), effects, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.First().find("talents/PlayerTalentCards.json: crit.chanceValues[0]: Rare_Crit has no value"),
              std::string::npos)
        << problems.First();
}

}  // namespace
}  // namespace tl
