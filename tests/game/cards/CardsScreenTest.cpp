// The talent cards screen on the real game: the grid built from the stored levels, a pull paid
// and stored at the draw and revealed into its slot or merged into the next level, what stops
// a pull, the skip, a reveal cut short by closing, the way back, and the grid's scrolling.
#include "CardsFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiAutomation.h"
#include "game/panels/HomeUI.h"
#include <algorithm>
#include <iterator>

namespace tl::test {
namespace {

// The store is filled out of order on purpose. Epic comes before Rare before Common in the grid,
// and Common_Crit has to overtake Common_Damage although it was stored later and at a lower level.
TEST_F(CardsTest, OpensWithTheStoredCardsEpicFirstAndTheLockedOnesFaceDown) {
    StartWith(0, {{"Common_Damage", 2}, {"Legendary_Luck", 1}, {"Epic_Regen", 0}, {"Rare_Crit", 1}, {"Common_Crit", 0}});
    OpenCards();
    ExpectGridWhole();
    const std::vector<std::string> order = {"Epic_Regen", "Rare_Crit", "Common_Crit", "Common_Damage"};
    ASSERT_EQ(cards->FaceUpCount(), 4) << "a card this build does not know is not shown";
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(cards->elements[i]->talentCard.talentCardId, order[i]);
        // Stored levels count from 0 and stars from 1, so Common_Damage at level 2 shows three
        // stars and Epic_Regen at level 0 shows one.
        EXPECT_EQ(cards->elements[i]->StarsShown(), Level(order[i]) + 1);
    }
    EXPECT_EQ(Counter(*cards), "Cards unlocked: 4/17");
    EXPECT_EQ(Level("Legendary_Luck"), 1) << "and it stays stored";
    // Four face-up cards and thirteen face-down ones fill the 17 slots. Hidden elements are
    // counted too, so a stray fifth copy would show here.
    EXPECT_EQ(CardObjects(), 17);
}

TEST_F(CardsTest, APullIsPaidAndStoredAtTheDrawThenFliesIntoItsSlot) {
    // A pull costs 500, so 600 gems pay for exactly one and leave 100.
    StartWith(600, {{"Epic_Crit", 0}, {"Common_Health", 0}});
    OpenCards();
    ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
    // Paid and stored before any of the reveal has played.
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(TalentCards::cardsPulled.value(), 1);
    const auto& stored = PlayerData::TalentCards::unlockedTalentCards.value();
    // Two cards were owned, so a third entry means the draw was a new card. A second copy would
    // raise a level and leave the size at two.
    ASSERT_EQ(stored.size(), 3u);
    const std::string pulled = stored.back().talentCardId;
    EXPECT_EQ(stored.back().level, 0);
    ASSERT_TRUE(cards->revealing());
    EXPECT_FALSE(cards->pullCardButton->interactable) << "no second pull while one is revealed";
    // With only 100 gems left the next call could be turned down for its price. 5000 gems leave
    // the running reveal as the only reason to refuse it, and calling PullNewCard directly goes
    // past the disabled button.
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 5000);
    cards->PullNewCard();
    EXPECT_EQ(Gems(), 5000) << "a pull during a reveal is ignored";
    EXPECT_EQ(TalentCards::cardsPulled.value(), 1);

    ASSERT_TRUE(FinishReveal());
    ExpectGridWhole();
    EXPECT_EQ(cards->FaceUpCount(), 3);
    EXPECT_EQ(Counter(*cards), "Cards unlocked: 3/17");
    const std::vector<TalentCard> ordered = TalentCardsUI::OrderedUnlockedCards();
    // The new card must land at its place in the sorted order, not simply behind the two cards
    // already shown.
    for (size_t i = 0; i < ordered.size(); ++i) EXPECT_EQ(cards->elements[i]->talentCard.talentCardId, ordered[i].talentCardId);
    EXPECT_EQ(CardObjects(), 17) << "one card per slot, the shrunk last one gone";
    // The 5000 gems set above still cover a pull, so the button has to come back once the reveal
    // is over.
    EXPECT_TRUE(cards->pullCardButton->interactable);
    EXPECT_NE(pulled, "");
}

// Every card is owned at level 0, so whichever one is drawn is a second copy and has to merge. The
// test therefore doesn't depend on the draw's outcome.
TEST_F(CardsTest, APullOfAnOwnedCardMergesIntoOneCardAtTheNextLevel) {
    Start([] {
        BottomBarUI::runsPlayed.value(1);
        PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 500);
    });
    // Stored before the screen is opened, so that the grid is built with all 17 cards face up.
    PlayerData::TalentCards::unlockedTalentCards.value(Everything(0));
    OpenCards();
    ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
    std::string merged;
    // All cards started at level 0, so the one at level 1 is the card that was drawn. The name
    // stays empty if the pull stored nothing.
    for (const UnlockedTalentCard& c : PlayerData::TalentCards::unlockedTalentCards.value())
        if (c.level == 1) merged = c.talentCardId;
    ASSERT_NE(merged, "") << "stored at the draw";
    // Seeing the merge under way first proves that it played. Waiting only for the end of the
    // reveal would also pass if the merge had been left out.
    ASSERT_TRUE(FramesUntil([this] { return cards->talentCardsOverlay->talentCardsMerge->merging(); }, 600));
    ASSERT_TRUE(FinishReveal());
    ExpectGridWhole();
    EXPECT_EQ(cards->FaceUpCount(), 17);
    // Counted rather than looked up, because a leftover of the two merging copies would appear as
    // a second element with the same id.
    int found = 0;
    for (const auto& e : cards->elements)
        if (e->talentCard.talentCardId == merged) {
            ++found;
            EXPECT_EQ(e->StarsShown(), 2);
        }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(CardObjects(), 17);
    EXPECT_FALSE(cards->talentCardsOverlay->talentCardsMerge->gameObject()->activeSelf());
}

TEST_F(CardsTest, NoCardLeftOrTooFewGemsMeansNoPullAndNoReveal) {
    struct Case {
        const char* name;
        int gems;
        int ownedLevel;  // -1: nothing owned; else every card at this level
        bool buttonShown;
    };
    // 499 gems are one short of the price. In the second case 100000 gems rule out the price, so
    // only the lack of a card to draw can stop the pull.
    const Case cases[] = {{"too few gems", 499, -1, true}, {"every card at its top", 100000, 99, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The test framework runs SetUp before the body and TearDown after it, so only the switch
        // between two cases needs them by hand. The fixture's screen pointers belong to the old
        // game until StartWith fetches them again.
        if (i > 0) {
            TearDown();
            SetUp();
        }
        StartWith(c.gems);
        if (c.ownedLevel >= 0) {
            std::vector<UnlockedTalentCard> all;
            // Levels count from 0, so maxLevel - 1 is a card's top. It is taken from each asset,
            // as a single number need not fit them all.
            for (const TalentCardAsset& a : TalentCards::Instance()->talentCards) all.push_back({a.talentCardId, a.maxLevel - 1});
            PlayerData::TalentCards::unlockedTalentCards.value(all);
        }
        OpenCards();
        EXPECT_EQ(cards->pullCardButton->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_FALSE(cards->pullCardButton->IsInteractable());
        EXPECT_EQ(cards->allPulledNote->activeSelf(), !c.buttonShown);
        // Called directly, since a disabled button alone would not show that the pull itself
        // refuses.
        cards->PullNewCard();
        Frames(5);
        EXPECT_FALSE(cards->revealing());
        EXPECT_EQ(Gems(), c.gems);
        EXPECT_EQ(TalentCards::cardsPulled.value(), 0);
        EXPECT_EQ(CardObjects(), 17);
    }
}

TEST_F(CardsTest, SkipEndsTheStatsAtOnceAndDoesNothingWithoutThem) {
    StartWith(500);
    OpenCards();
    EXPECT_FALSE(cards->SkipStats());
    ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
    // The callback is set only while the stats are up, so it marks the moment when there is
    // something to skip.
    ASSERT_TRUE(FramesUntil([this] { return cards->showingStatsCallback != nullptr; }, 600));
    TalentCardsOverlay& overlay = *cards->talentCardsOverlay;
    EXPECT_TRUE(overlay.skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(overlay.stats->gameObject()->activeSelf());
    // Nothing was owned before the pull, so the last stored entry is the drawn card, at level 0.
    const TalentCardAsset* shown = TalentCards::Instance()->GetTalentCardAsset(
        PlayerData::TalentCards::unlockedTalentCards.value().back().talentCardId);
    EXPECT_EQ(overlay.stats->text, shown->GetStatsText(0));
    ASSERT_TRUE(Tap("Canvas/TalentCardsOverlay/SkipRevealButton"));
    EXPECT_EQ(cards->showingStatsCallback, nullptr);
    EXPECT_FALSE(overlay.skipButton->gameObject()->activeSelf());
    EXPECT_FALSE(overlay.stats->gameObject()->activeSelf());
    // The card settles in well before the two seconds of stats would have ended.
    EXPECT_TRUE(FramesUntil([this] { return !cards->revealing(); }, 60));
    ExpectGridWhole();
}

TEST_F(CardsTest, ClosingMidRevealDropsItsCardsAndReopeningShowsTheStoredLevels) {
    // Moments of a first copy's reveal (flight, turn, stats, settling) and of a merge's.
    struct Case {
        int framesBeforeClose;
        bool merge;
    };
    // The frames are counted from the pull's tap. The merge cases run longer because a merge comes
    // later in the reveal than the first flight.
    const Case cases[] = {{10, false}, {115, false}, {200, false}, {240, false}, {150, true}, {200, true}, {300, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.framesBeforeClose) + (c.merge ? " merge" : " unlock"));
        if (i > 0) {
            TearDown();
            SetUp();
        }
        StartWith(500);
        // Owning everything turns the draw into a second copy, which leads to the merge instead of
        // the unlock.
        if (c.merge) PlayerData::TalentCards::unlockedTalentCards.value(Everything(0));
        OpenCards();
        ASSERT_TRUE(Tap("Canvas/TalentCards/PullButton"));
        // Taken right after the tap, when the draw is already stored. Closing the screen must
        // neither undo it nor apply it twice.
        const std::vector<UnlockedTalentCard> stored = PlayerData::TalentCards::unlockedTalentCards.value();
        Frames(c.framesBeforeClose);
        // Guards the frame counts above: if the reveal became shorter, a case could close an idle
        // screen and prove nothing.
        ASSERT_TRUE(cards->revealing());
        ASSERT_TRUE(Tap("Canvas/TalentCardsOverlay/CloseButton"));
        Frames(30);
        EXPECT_FALSE(cards->isActiveAndEnabled());
        EXPECT_FALSE(cards->revealing());
        OpenCards();
        Frames(400);  // nothing of the old reveal may move a card any more
        ExpectGridWhole();
        EXPECT_EQ(cards->FaceUpCount(), static_cast<int>(TalentCardsUI::OrderedUnlockedCards().size()));
        EXPECT_EQ(PlayerData::TalentCards::unlockedTalentCards.value(), stored);
        EXPECT_EQ(CardObjects(), 17);
        // The single pull used up all 500 gems, so cutting the reveal short gives no refund.
        EXPECT_EQ(Gems(), 0);
    }
}

TEST_F(CardsTest, CloseGoesBackToThePanelThatOpenedIt) {
    StartWith(0);
    const Renderer* renderer = engine->GetModule<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->worldCovered());
    OpenCards();
    EXPECT_TRUE(renderer->worldCovered()) << "the faded-in screen hides the board: it is not drawn";
    EXPECT_EQ(bar->skillsBtn->btnState, BottomBarButton::ButtonState::Selected);
    ASSERT_TRUE(Tap("Canvas/TalentCardsOverlay/CloseButton"));
    // One frame is enough to tell that the board is uncovered at the start of the fade. Uncovering
    // it at the end would leave nothing drawn behind the half-transparent screen.
    Frames(1);
    EXPECT_FALSE(renderer->worldCovered()) << "the board shows again as the screen fades out";
    Frames(19);
    EXPECT_TRUE(CanvasController::GetPanel<HomeUI>()->isActiveAndEnabled());
    EXPECT_EQ(bar->levelBtn->btnState, BottomBarButton::ButtonState::Selected);

    // The phone's back button (Escape) goes back the same way.
    OpenCards();
    ASSERT_TRUE(CanvasController::HandleBackPressed());
    Frames(20);
    EXPECT_TRUE(CanvasController::GetPanel<HomeUI>()->isActiveAndEnabled());
    EXPECT_FALSE(CanvasController::HandleBackPressed()) << "home has no way back";

    // During a run the main panel opens the cards; closing them lets the run go on.
    ASSERT_TRUE(Tap("Canvas/Home/PlayButton"));
    MainUI* main = CanvasController::GetPanel<MainUI>();
    // An active panel is not enough; the roll button must also accept input, so that the same
    // state can be expected after the cards close.
    ASSERT_TRUE(FramesUntil([main] { return main->isActiveAndEnabled() && main->rollButton->IsInteractable(); }, 600));
    ASSERT_TRUE(Tap("Canvas/Main/CardsButton"));
    ASSERT_TRUE(FramesUntil([this] { return cards->isActiveAndEnabled(); }, 60));
    ASSERT_TRUE(Tap("Canvas/TalentCardsOverlay/CloseButton"));
    ASSERT_TRUE(FramesUntil([main] { return main->isActiveAndEnabled(); }, 60));
    EXPECT_FALSE(cards->isActiveAndEnabled());
    EXPECT_FALSE(renderer->worldCovered());
    EXPECT_TRUE(main->rollButton->IsInteractable());
    EXPECT_FALSE(bar->isActiveAndEnabled()) << "the run's screens stay as they were";
}

TEST_F(CardsTest, TheGridScrollsByFingerAndWheelInsideItsMask) {
    StartWith(0, Everything(0));
    OpenCards();
    ScrollView* scroll = cards->scrollRect.get();
    ASSERT_TRUE(scroll->GetComponent<RectMask>() != nullptr);
    for (const auto& e : cards->elements) {
        bool masked = false;
        // The walk starts at the card itself and goes up to the root, so a mask on any ancestor
        // counts.
        for (const SceneNode* n = &e->node(); n; n = n->parent())
            masked = masked || n->gameObject()->GetComponent<RectMask>() != nullptr;
        EXPECT_TRUE(masked) << "every grid card is drawn inside the mask";
    }
    // Without more rows than the viewport holds there would be nothing to scroll, and the checks
    // below could not hold.
    ASSERT_GT(scroll->MaxOffset().y, 0.f);
    const Vec2 middle = scroll->GetComponent<RectNode>()->ScreenCenter();
    Input::InjectMouseMove(middle);
    Input::InjectWheel({0, -1});
    Frames(2);
    // Sampled two frames after the wheel turned and again 120 frames later. A scroll that jumped
    // straight to its target would give the same offset twice.
    const float early = scroll->offset().y;
    Frames(120);
    EXPECT_GT(early, 0.f);
    EXPECT_GT(scroll->offset().y, early) << "the wheel glides on";
    // A finger pushes the grid on and the release coasts.
    Input::InjectPointerDown(middle);
    Frames(1);
    // Eight moves of 15 a frame add up to 120, the very point where the finger lifts, so the
    // release adds no jump of its own.
    for (int i = 1; i <= 8; ++i) {
        Input::InjectPointerMove(middle + Vec2(0, 15.f * i));
        Frames(1);
    }
    Input::InjectPointerUp(middle + Vec2(0, 120));
    Frames(1);
    const float released = scroll->offset().y;
    EXPECT_GT(scroll->velocity().y, 0.f);
    Frames(180);
    EXPECT_GT(scroll->offset().y, released) << "it coasts after the release";
    // Coasting must not carry the grid past its end.
    EXPECT_LE(scroll->offset().y, scroll->MaxOffset().y);

    // The last card lies below the viewport: a tap where it would be reaches no card.
    TalentCardElement* last = cards->elements.back().get();
    const Vec2 hidden = last->rect().ScreenCenter();
    float viewportBottom = 1e9f;
    // Screen y grows upwards here, so the smallest corner is the bottom edge. The huge start value
    // gives way to the first corner.
    for (Vec2 corner : scroll->GetComponent<RectNode>()->ScreenCorners()) viewportBottom = std::min(viewportBottom, corner.y);
    // The tap proves something only if the scrolling above has not yet brought the last card into
    // view.
    ASSERT_LT(hidden.y, viewportBottom);
    int clicked = 0;
    last->btn->onClick.Subscribe([&clicked] { ++clicked; });
    Input::InjectTap(hidden);
    Frames(3);
    EXPECT_EQ(clicked, 0);
}

}  // namespace
}  // namespace tl::test
