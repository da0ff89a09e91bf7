// Pictures of the talent cards on the real game in a 1080x1920 window: the home screen's bottom
// bar with the skills button just unlocked, the cards screen, a card's reveal and a merge.
// Each checks that the picture holds what it shows.
#include "GameShotsFixture.h"
#include "engine/ui/RectNode.h"
#include "game/cards/TalentCardElement.h"
#include "game/cards/TalentCardsOverlay.h"
#include "game/cards/TalentCardsUI.h"
#include "game/panels/BottomBarUI.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "game/tutorial/TutorialUI.h"

namespace tl::test {
namespace {

class CardsShotsGl : public GameShotsTest {
protected:
    // A player back from a first run, with gems for a pull and some cards already owned.
    bool OpenHome(bool withCards) {
        return Open(60, [withCards] {
            BottomBarUI::runsPlayed.value(1);
            PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 1400);
            if (withCards)
                PlayerData::TalentCards::unlockedTalentCards.value(
                    {{"Epic_Crit", 0}, {"Rare_Health", 2}, {"Rare_Regen", 0}, {"Common_Damage", 3}, {"Common_Health", 1}});
        }, /*play=*/false);
    }
    TalentCardsUI* Cards() { return CanvasController::GetPanel<TalentCardsUI>(); }
};

TEST_F(CardsShotsGl, TheBottomBarShowsTheSkillsButtonAsItUnlocks) {
    if (!OpenHome(false)) GTEST_SKIP() << "no display";
    TutorialUI* tutorial = TutorialUI::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->currentActiveStep, TutorialStep::SkillsBottombar);
    EXPECT_TRUE(BottomBarUI::IsUnlocked(BottomBarUI::Buttons::Skills));
    Frames(20);
    EXPECT_FALSE(Shot("bottom_bar.png").empty());
}

TEST_F(CardsShotsGl, TheCardsScreenAndARevealAndAMerge) {
    if (!OpenHome(true)) GTEST_SKIP() << "no display";
    ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/SkillsButton"));
    Frames(30);
    TalentCardsUI* cards = Cards();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->isActiveAndEnabled());
    EXPECT_EQ(cards->FaceUpCount(), 5);
    EXPECT_FALSE(Shot("talent_cards.png").empty());

    // Mid-reveal: the card has flown in, turned over and bobs while its stats show.
    ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
    Frames(int((TalentCardsUI::kSpawnSeconds + 0.25f + 0.5f) * 60));
    ASSERT_TRUE(cards->revealing());
    ASSERT_TRUE(cards->showingStatsCallback != nullptr);
    EXPECT_FALSE(Shot("talent_reveal.png").empty());
    while (cards->revealing()) Frame();

    // With every card owned the next pull is a merge; its flash shows the two copies meeting.
    std::vector<UnlockedTalentCard> all;
    for (const TalentCardAsset& a : TalentCards::Instance()->talentCards) all.push_back({a.talentCardId, 0});
    PlayerData::TalentCards::unlockedTalentCards.value(all);
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 2000);
    ASSERT_TRUE(Tap("Canvas/TalentCardsOverlay/CloseButton"));
    Frames(10);
    ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/SkillsButton"));
    Frames(30);
    ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
    TalentCardsMerge* merge = cards->talentCardsOverlay->talentCardsMerge.get();
    for (int i = 0; i < 600 && !merge->merging(); ++i) Frame();
    ASSERT_TRUE(merge->merging());
    Frames(int(TalentCardsMerge::kMergeSeconds * 0.45f * 60));
    EXPECT_FALSE(Shot("talent_merge.png").empty());
}

}  // namespace
}  // namespace tl::test
