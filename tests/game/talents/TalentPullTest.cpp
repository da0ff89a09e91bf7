// A pull pays and stores at once: what a player who quits mid-reveal finds on the next start.
#include <gtest/gtest.h>

#include "TalentsFixture.h"
#include "game/talents/TalentPull.h"

namespace tl {
namespace {

// Adds shortcuts for the gem balance. The price of a pull comes from the shipped stages, even in
// the test that installs its own card.
class TalentPullTest : public test::TalentsTest {
protected:
    static void SetGems(int gems) { PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, gems); }
    static int Gems() { return PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems); }
};

TEST_F(TalentPullTest, APullPaysDrawsAndStoresTogetherAndSurvivesARestart) {
    SetGems(1200);
    ASSERT_TRUE(CanPullTalentCard());
    const auto first = PullTalentCard();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->gemsPaid, 500);
    // -1 stands for a card the player did not have, which is why this pull is no merge.
    EXPECT_EQ(first->previousLevel, -1);
    EXPECT_EQ(first->newLevel, 0);
    EXPECT_FALSE(first->merged());
    PersistentDataBase::ResetAllCachesForTests();  // the game ends here and starts again
    // All values from here on are read back from the saved data: 1200 - 500 = 700 gems, the card
    // at level 0 and one counted pull.
    EXPECT_EQ(Gems(), 700);
    EXPECT_EQ(Store().GetTalentCardLevel(first->talentCardId), 0);
    EXPECT_EQ(TalentCards::cardsPulled.value(), 1);
    EXPECT_EQ(Catalogue().GetPullCost().currencyCost->at(0).amount, 500);
}

TEST_F(TalentPullTest, APullThatCannotBePaidOrHasNoCardChangesNothing) {
    // One gem short of the first price.
    SetGems(499);
    EXPECT_FALSE(CanPullTalentCard());
    EXPECT_FALSE(PullTalentCard().has_value());
    EXPECT_EQ(Gems(), 499);
    EXPECT_EQ(TalentCards::cardsPulled.value(), 0) << "no pull counted";
    Catalogue().PullAllCards();
    // Read after the store has been filled, so the comparison at the end covers the refused pull
    // alone.
    const int pulls = TalentCards::cardsPulled.value();
    // More than enough gems, so the lack of a card to draw is the one reason left to refuse.
    SetGems(100000);
    EXPECT_FALSE(CanPullTalentCard());
    EXPECT_FALSE(PullTalentCard().has_value());
    EXPECT_EQ(Gems(), 100000);
    EXPECT_EQ(TalentCards::cardsPulled.value(), pulls);
}

TEST_F(TalentPullTest, PullingACardAgainMergesItOneLevelUp) {
    // A catalogue of one card makes the draw certain. Its maxLevel of 3 allows exactly the levels
    // 0, 1 and 2.
    Install({Card("Rare_Crit", TalentCardRarity::Rare, 3, "chance", 0.05f, 0.01f)});
    SetGems(100000);
    const int levels[] = {0, 1, 2};
    for (int level : levels) {
        const auto r = PullTalentCard();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->talentCardId, "Rare_Crit");
        EXPECT_EQ(r->newLevel, level);
        EXPECT_EQ(r->merged(), level > 0);
    }
    EXPECT_FALSE(PullTalentCard().has_value()) << "at its top level";
    // Three pulls at 500. The price goes by the number of pulls made before, here 0, 1 and 2; the
    // 600 of pull 3 is not reached, and the refused fourth pull costs nothing.
    EXPECT_EQ(Gems(), 100000 - 1500);
}

}  // namespace
}  // namespace tl
