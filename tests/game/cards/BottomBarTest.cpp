// The bottom bar on the real game: the looks of a fresh install, the skills button a new player
// reaches after the first run (saved, with the tutorial finger), the unlock-level bubble of the
// locked buttons, and the skills badge.
#include "CardsFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/board/GameManager.h"

namespace tl::test {
namespace {

using State = BottomBarButton::ButtonState;
using B = BottomBarUI::Buttons;

TEST_F(CardsTest, AFreshInstallShowsLevelSelectedAndTheRestLocked) {
    Start();
    ASSERT_TRUE(bar->isActiveAndEnabled());
    EXPECT_EQ(bar->levelBtn->btnState, State::Selected);
    for (B b : {B::Character, B::Skills, B::Upgrades, B::TrophyRoad})
        EXPECT_EQ(bar->ButtonOf(b)->btnState, State::Locked) << BottomBarUI::ButtonName(b);
    EXPECT_EQ(BottomBarUI::PlayerLevel(), 1);
    EXPECT_EQ(TutorialUI::Instance()->currentActiveStep, TutorialStep::None);
    // The locked skills button says when it opens instead of opening the cards.
    ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/SkillsButton"));
    EXPECT_FALSE(cards->isActiveAndEnabled());
    EXPECT_EQ(bar->unlockAtLevelNotificationText->text, "Unlocks lvl 2");
}

TEST_F(CardsTest, ANewPlayerFindsTheSkillsButtonAfterTheFirstRun) {
    Start();
    ASSERT_TRUE(Tap("Canvas/Home/PlayButton"));
    Frames(60);
    // The run ends (the game-over popup's button goes home: a fresh board).
    GameManager::Instance()->GoHome();
    ASSERT_TRUE(FramesUntil([] { return BottomBarUI::runsPlayed.value() == 1; }, 120));
    Frames(10);
    EXPECT_EQ(BottomBarUI::PlayerLevel(), 2);
    // The bar opens at the next launch; here the controller opens it as the start-up does.
    CanvasController::Open(CanvasController::Panels::Home);
    CanvasController::Open(CanvasController::Overlays::BottomBar);
    Frames(20);
    EXPECT_EQ(bar->skillsBtn->btnState, State::Unselected);
    EXPECT_EQ(Prefs::Store().GetString("PlayerData:BottomBar:UnlockedButtons", ""), R"({"list":[0,2]})");
    EXPECT_TRUE(log->Contains("Unlocking Skills"));
    TutorialUI* tutorial = TutorialUI::Instance();
    EXPECT_EQ(tutorial->currentActiveStep, TutorialStep::SkillsBottombar);
    EXPECT_TRUE(tutorial->Find(TutorialStep::SkillsBottombar)->gameObject->activeSelf());
    // The finger's button opens the cards and the finger goes.
    ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/SkillsButton"));
    Frames(30);
    EXPECT_TRUE(cards->isActiveAndEnabled());
    EXPECT_EQ(tutorial->currentActiveStep, TutorialStep::None);
    EXPECT_FALSE(tutorial->Find(TutorialStep::SkillsBottombar)->gameObject->activeSelf());
    // Opened again, the button is simply unlocked: no second unlock, no finger.
    CanvasController::CloseAllOverlays();
    CanvasController::Open(CanvasController::Overlays::BottomBar);
    Frames(5);
    EXPECT_EQ(tutorial->currentActiveStep, TutorialStep::None);
    EXPECT_EQ(BottomBarUI::unlockedButtons.value(), (std::vector<int>{0, 2}));
}

TEST_F(CardsTest, LockedButtonsShowTheLevelThatUnlocksThemOverThemselves) {
    Start();
    struct Case {
        const char* path;
        B type;
        const char* text;
    };
    for (const Case& c : {Case{"Canvas/BottomBar/Bar/UpgradesButton", B::Upgrades, "Unlocks lvl 3"},
                          Case{"Canvas/BottomBar/Bar/TrophyRoadButton", B::TrophyRoad, "Unlocks lvl 5"},
                          Case{"Canvas/BottomBar/Bar/CharacterButton", B::Character, "Unlocks lvl 7"}}) {
        ASSERT_TRUE(Tap(c.path)) << c.path;
        EXPECT_TRUE(bar->unlockAtLevelNotification->activeSelf());
        EXPECT_EQ(bar->unlockAtLevelNotificationText->text, c.text);
        EXPECT_EQ(bar->unlockAtLevelNotification->GetComponent<RectNode>()->anchoredPosition.x,
                  bar->ButtonOf(c.type)->GetComponent<RectNode>()->anchoredPosition.x);
    }
    Frames(200);
    EXPECT_FALSE(bar->unlockAtLevelNotification->activeSelf()) << "the bubble goes by itself";
    // Only level and skills ever unlock.
    bar->TryUnlockButton(bar->upgradesBtn.get(), B::Upgrades);
    EXPECT_EQ(bar->upgradesBtn->btnState, State::Locked);
    EXPECT_FALSE(BottomBarUI::IsUnlocked(B::Upgrades));
}

TEST_F(CardsTest, TheSkillsBadgeShowsWhileAPullIsAffordableAndSkillsIsNotSelected) {
    StartWith(0);
    GameObject* badge = bar->skillsBtn->notification.get();
    EXPECT_FALSE(badge->activeSelf());
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 500);
    EXPECT_TRUE(badge->activeSelf()) << "a currency change refreshes it";
    OpenCards();
    EXPECT_FALSE(badge->activeSelf()) << "selected";
    ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/LevelButton"));
    EXPECT_TRUE(badge->activeSelf());
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 499);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace tl::test
