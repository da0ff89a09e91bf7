/*
 * Drives the canvas controller's static open, close and fade calls on panels, popups and overlays,
 * and checks which objects are active, which callbacks ran and what was logged. The state shared
 * by the screens is the animation count: an animated opening or closing holds one share of it, and
 * the interaction blocker is up while the count is above zero. Without an animation, a close
 * finishes and calls back inside the call itself. With one, the tests must advance frames before
 * the screen is deactivated and its callbacks run. The three kinds of screen differ in their rules
 * for absent and inactive screens and in which callbacks they run.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScreensFixture.h"
#include "engine/core/Time.h"

namespace tl::test {
namespace {

using CanvasControllerTest = ScreensTest;

// The starting state that the other tests build on: popups are closed, while panels and the bottom
// bar are already active. Tests that need those closed have to close them first.
TEST_F(CanvasControllerTest, CreationClosesThePopupsOnlyAndLowersTheBlocker) {
    for (auto& p : controller->popups) EXPECT_FALSE(p->activeSelf());
    for (auto& p : controller->panels) EXPECT_TRUE(p->activeSelf()) << "panels keep their scene state";
    EXPECT_TRUE(BarGo()->activeSelf());
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_FALSE(BlockerUp());
}

TEST_F(CanvasControllerTest, EveryScreenOpensAndClosesByEnumWhateverTheCaseOfItsName) {
    CanvasController::CloseAllPanels();
    CanvasController::CloseAllOverlays();
    // Covers the enum values 0 to 3, so a new panel needs a wider bound here to be tested. After
    // each Open exactly one panel may be active: for i = 2 only j = 2 expects true.
    for (int i = 0; i <= 3; ++i) {
        const auto p = Panels(i);
        CanvasController::Open(p);
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(PanelGo(Panels(j))->activeSelf(), i == j) << i << " " << j;
        int closed = 0;
        CanvasController::ClosePanel(p, [&] { ++closed; });
        // No animation plays on these screens, so the callback has run by the time ClosePanel
        // returns and no frames are needed.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(PanelGo(p)->activeSelf());
    }
    for (int i = 0; i <= 13; ++i) {
        const auto p = Popups(i);
        CanvasController::Open(p);
        for (int j = 0; j <= 13; ++j) EXPECT_EQ(PopupGo(Popups(j))->activeSelf(), i == j) << i << " " << j;
        int closed = 0;
        CanvasController::ClosePopup(p, [&] { ++closed; });
        EXPECT_EQ(closed, 1) << canvas_screens::ScreenEnumName(p);
        EXPECT_FALSE(PopupGo(p)->activeSelf());
    }
    CanvasController::Open(Overlays::BottomBar);
    EXPECT_TRUE(BarGo()->activeSelf());
    int closed = 0;
    CanvasController::CloseOverlay(Overlays::BottomBar, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BarGo()->activeSelf());
    // The controller reports a name it can't match as "No panel with name", "No Popup with name"
    // or "No Overlay with name", so this prefix covers all three kinds.
    EXPECT_FALSE(log->Contains("No ", LogLevel::Error));
}

TEST_F(CanvasControllerTest, OpeningASiblingIsAPlainDeactivation) {
    CanvasController::Open(Panels::Home);
    CanvasController::Open(Popups::Campfire);
    int ran = 0;
    El(PopupGo(Popups::Campfire))->onCloseAction = [&] { ++ran; };
    // Cleared after the first two openings, so the counts below cover only the switch to Main and
    // Armory. The two open sounds are one for the panel and one for the popup.
    sounds.clear();
    CanvasController::Open(Panels::Main);
    CanvasController::Open(Popups::Armory);
    EXPECT_FALSE(PanelGo(Panels::Home)->activeSelf());
    EXPECT_TRUE(PanelGo(Panels::Main)->activeSelf());
    EXPECT_TRUE(PopupGo(Popups::Armory)->activeSelf()) << "a panel and a popup may be open together";
    // Campfire was replaced, not closed, so its close action is not run and no close sound is
    // heard. Code that relies on onCloseAction must close the popup itself.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Count("PopupClose"), 0);
    EXPECT_EQ(Count("PopupOpen"), 2);
}

TEST_F(CanvasControllerTest, ReopeningTheOpenPopupRestartsItAndKeepsItsCloseAction) {
    CanvasController::Open(Popups::PiggyBank);
    int ran = 0;
    El(PopupGo(Popups::PiggyBank))->onCloseAction = [&] { ++ran; };
    sounds.clear();
    CanvasController::Open(Popups::PiggyBank);
    // Reopening plays the open sound again but doesn't pass through a close, which would have used
    // up the close action before the real Close below.
    EXPECT_EQ(Count("PopupOpen"), 1);
    EXPECT_TRUE(PopupGo(Popups::PiggyBank)->activeSelf());
    El(PopupGo(Popups::PiggyBank))->Close();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Count("PopupClose"), 1);
}

TEST_F(CanvasControllerTest, MissingAndInactiveScreensFollowTheirKindsRules) {
    // The fixture's lists are in enum order, so index 3 is TalentCards and index 4 below is the
    // wheel. A change to either enum's order has to be followed here.
    controller->panels.erase(controller->panels.begin() + 3);   // no TalentCards panel
    controller->popups.erase(controller->popups.begin() + 4);   // no wheel of fate popup
    controller->overlays.clear();
    // These two are opened so that the failed opens below have something to close: siblings are
    // deactivated even when the requested screen isn't found.
    CanvasController::Open(Panels::Home);
    CanvasController::Open(Popups::Campfire);

    CanvasController::Open(Panels::TalentCards);
    EXPECT_TRUE(log->Contains("No panel with name: TalentCards", LogLevel::Error));
    for (auto& p : controller->panels) EXPECT_FALSE(p->activeSelf()) << "every panel stays closed";
    CanvasController::Open(Popups::OuijaWheelOfFate);
    EXPECT_TRUE(log->Contains("No Popup with name: OuijaWheelOfFate", LogLevel::Error));
    for (auto& p : controller->popups) EXPECT_FALSE(p->activeSelf());
    CanvasController::Open(Overlays::BottomBar);
    EXPECT_TRUE(log->Contains("No Overlay with name: BottomBar", LogLevel::Error));

    // Whether the callback runs depends on both the kind and the reason. An inactive panel calls
    // back but an absent one doesn't; popups are the other way round; an absent overlay calls
    // back. Code that continues in the callback would stall in the cases marked 0.
    struct Case { const char* what; std::function<void(std::function<void()>)> close; int calls; };
    const std::vector<Case> cases = {
        {"inactive panel", [](auto cb) { CanvasController::ClosePanel(Panels::Main, cb); }, 1},
        {"missing panel", [](auto cb) { CanvasController::ClosePanel(Panels::TalentCards, cb); }, 0},
        {"inactive popup", [](auto cb) { CanvasController::ClosePopup(Popups::Armory, cb); }, 0},
        {"missing popup", [](auto cb) { CanvasController::ClosePopup(Popups::OuijaWheelOfFate, cb); }, 1},
        {"missing overlay", [](auto cb) { CanvasController::CloseOverlay(Overlays::BottomBar, cb); }, 1},
    };
    for (const Case& c : cases) {
        int calls = 0;
        c.close([&] { ++calls; });
        EXPECT_EQ(calls, c.calls) << c.what;
        c.close(nullptr);  // a null callback is fine everywhere
    }
}

TEST_F(CanvasControllerTest, AnOpenOverlayIsNotOpenedTwiceAndOtherOverlaysStay) {
    GameObject* second = Screen<TestOverlay>("Extra", false);
    controller->overlays.push_back(second);
    sounds.clear();
    // The bar is active from the start, so this is already the second opening: it logs an error
    // and returns without playing a sound.
    CanvasController::Open(Overlays::BottomBar);
    EXPECT_TRUE(log->Contains("Overlay already opened! BottomBar", LogLevel::Error));
    EXPECT_TRUE(sounds.empty());
    // Activated directly, so that two overlays are up when one is closed. Unlike panels and
    // popups, overlays don't replace each other.
    second->SetActive(true);
    CanvasController::CloseOverlay(Overlays::BottomBar);
    EXPECT_FALSE(BarGo()->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // Differs from an overlay that isn't in the list at all, whose close does call back.
    CanvasController::CloseOverlay(Overlays::BottomBar, [] { FAIL() << "an inactive overlay never calls back"; });
}

TEST_F(CanvasControllerTest, ClosingCallbacksRunInOrderOnceTheClosingAnimationEnds) {
    GameObject* go = PopupGo(Popups::TreasureChest);
    Animate(go);
    CanvasController::Open(Popups::TreasureChest);
    // Lets the opening finish, so that the share counted below belongs to the closing alone.
    Frames(40);
    std::vector<std::string> order;
    UI_ElementBase* e = El(go);
    e->onCloseAction = [&] { order.push_back("closeAction"); };
    e->onCloseQueueAction.push_back([&] { order.push_back("queue1"); });
    e->onCloseQueueAction.push_back([&] { order.push_back("queue2"); });
    CanvasController::ClosePopup(Popups::TreasureChest, [&] { order.push_back("first"); });
    // Closing again while the closing plays replaces the callback given before: "first" never
    // reaches the list, while "second" does. The screen must be inactive before callbacks run, so
    // that they may open it again.
    e->Close([&] {
        order.push_back("second");
        EXPECT_FALSE(go->activeSelf()) << "the screen is already deactivated";
    });
    EXPECT_EQ(CanvasController::AnimationCount(), 1) << "a second Close does not add another share";
    EXPECT_EQ(Count("PopupClose"), 1);
    Frames(20);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(go->activeSelf());
    Frames(15);
    // The Close callback comes first, then onCloseAction, then a single entry from the front of
    // the queue. Since "queue2" is left for the next closing, queued steps are spread over several
    // closings.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "closeAction", "queue1"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_FALSE(e->onCloseAction);

    CanvasController::Open(Popups::TreasureChest);
    // Closed straight after opening, so this also cuts the opening short. onCloseAction was
    // emptied by the first closing, so only "queue2" is added and the list grows from 3 to 4.
    e->Close();
    Frames(35);
    EXPECT_EQ(order.back(), "queue2") << "each closing consumes one queue entry";
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(CanvasControllerTest, AnimationNamesDecideWhetherTheBlockerGoesUp) {
    // Each row pairs two state names with whether opening and closing should take a share.
    // SKIPANIMATION in the closing name also turns off the opening, and a name the animator lacks
    // counts as no animation instead of waiting for an end that never comes.
    struct Case { const char* what; std::string openName, closeName; bool opensAnimated, closesAnimated; };
    const std::vector<Case> cases = {
        {"both names", "SlideIn", "SlideOut", true, true},
        {"skip", "SlideIn", "SKIPANIMATION", false, false},
        {"no opening name", "", "SlideOut", false, true},
        {"no closing name (default not played)", "SlideIn", "", true, false},
        {"a state the animator lacks", "Nope", "Nope", false, false},
    };
    for (const Case& c : cases) {
        GameObject* go = Screen<TestPopup>("Settings", false);
        Animate(go);
        El(go)->animOpenName = c.openName;
        El(go)->animCloseName = c.closeName;
        // Each case replaces the whole list with its new popup, so the lookup by name can't find
        // the popup of an earlier case.
        controller->popups = {go};
        CanvasController::Open(Popups::Settings);
        EXPECT_EQ(CanvasController::AnimationCount(), c.opensAnimated ? 1 : 0) << c.what;
        EXPECT_EQ(BlockerUp(), c.opensAnimated) << c.what;
        Frames(35);
        EXPECT_EQ(CanvasController::AnimationCount(), 0) << c.what;
        bool closed = false;
        CanvasController::ClosePopup(Popups::Settings, [&] { closed = true; });
        EXPECT_EQ(CanvasController::AnimationCount(), c.closesAnimated ? 1 : 0) << c.what;
        // Without a closing animation the callback must have run already; with one it must still
        // be waiting, and the 35 frames below bring it.
        EXPECT_EQ(closed, !c.closesAnimated) << c.what;
        Frames(35);
        EXPECT_TRUE(closed) << c.what;
        EXPECT_EQ(CanvasController::AnimationCount(), 0) << c.what;
        EXPECT_FALSE(BlockerUp()) << c.what;
    }
}

TEST_F(CanvasControllerTest, NegativeCountIsAnErrorAndClampsToZero) {
    CanvasController::SetAnimationCount(2);
    EXPECT_TRUE(BlockerUp());
    // The argument is the new total, not a change: added to the 2 above, -1 would give 1 and no
    // error.
    CanvasController::SetAnimationCount(-1);
    EXPECT_TRUE(log->Contains("Negative animationCount!", LogLevel::Error));
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_FALSE(BlockerUp());
}

// However a screen's animation is cut short, the interaction blocker comes down.
TEST_F(CanvasControllerTest, AScreenNeverLeavesItsShareBehind) {
    GameObject* a = PopupGo(Popups::Armory);
    GameObject* b = PopupGo(Popups::DevilDeal);
    GameObject* home = PanelGo(Panels::Home);
    Animate(a);
    Animate(b);
    Animate(home);
    // Panels are active after creation, so Home has to be closed before it can be opened with its
    // animation.
    CanvasController::CloseAllPanels();

    // Replaced mid-opening.
    CanvasController::Open(Popups::Armory);
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    // Armory is deactivated in mid-opening and returns its share as DevilDeal takes one: 1 - 1 + 1
    // = 1. If it were kept, the count would stay above zero and the blocker would never come down.
    CanvasController::Open(Popups::DevilDeal);
    EXPECT_EQ(CanvasController::AnimationCount(), 1) << "Armory gave its share back";
    Frames(35);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);

    // Closed mid-opening: the opening's share becomes the closing's.
    CanvasController::Open(Panels::Home);
    Frames(10);
    bool closed = false;
    CanvasController::ClosePanel(Panels::Home, [&] { closed = true; });
    // Still 1, not 2: a screen holds at most one share, whichever way it is moving.
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    Frames(35);
    EXPECT_TRUE(closed);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);

    // Swept away mid-closing.
    CanvasController::Open(Panels::Home);
    Frames(35);
    CanvasController::ClosePanel(Panels::Home, [&] { FAIL() << "a plain deactivation runs no callback"; });
    CanvasController::Open(Popups::Armory);
    // One share for Home closing and one for Armory opening. The two sweeps below must return both
    // at once, without waiting for an animation to end.
    EXPECT_EQ(CanvasController::AnimationCount(), 2);
    CanvasController::CloseAllPanels();
    CanvasController::CloseAllPopups();
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_FALSE(BlockerUp());

    // Closing an inactive screen does nothing at all.
    int ran = 0;
    El(a)->onCloseAction = [&] { ++ran; };
    El(a)->onCloseQueueAction.push_back([&] { ++ran; });
    // Even the callback passed to this Close is not run, and the action and queue entry set above
    // stay unused.
    El(a)->Close([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    // Time for a late animation end to arrive from the screens swept away above. It must neither
    // run a callback nor return a share twice.
    Frames(40);
    EXPECT_EQ(ran, 0);
    // The clamp would hide a share returned twice, as the count would still read 0, so the log is
    // checked too.
    EXPECT_FALSE(log->Contains("Negative animationCount!"));
}

TEST_F(CanvasControllerTest, OverlaysPlayTheDefaultStatesAndMayLeaveTheBlockerAlone) {
    auto* bar = static_cast<TestOverlay*>(El(BarGo()));
    Animate(BarGo(), 0.5f, 0.5f, false);
    // The bar starts active, and opening an active overlay is refused.
    CanvasController::CloseAllOverlays();
    CanvasController::Open(Overlays::BottomBar);
    EXPECT_EQ(bar->anim->CurrentState(), "PopupSlideOpen");
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    Frames(35);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    int ran = 0;
    // The weights 1, 10 and 100 show in one number which callbacks ran: all three would give 111,
    // so 1 means the Close callback alone.
    bar->onCloseAction = [&] { ran += 10; };
    bar->onCloseQueueAction.push_back([&] { ran += 100; });
    CanvasController::CloseOverlay(Overlays::BottomBar, [&] { ++ran; });
    EXPECT_EQ(bar->anim->CurrentState(), "PopupSlideClosed");
    Frames(35);
    EXPECT_EQ(ran, 1) << "overlays run only the Close callback";
    EXPECT_FALSE(BarGo()->activeSelf());

    bar->useInteractionBlocker = false;
    CanvasController::Open(Overlays::BottomBar);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    CanvasController::CloseOverlay(Overlays::BottomBar);
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    // The closing animation still plays without a share, so the bar stays active until it ends. A
    // zero count therefore doesn't mean that no screen is moving.
    EXPECT_TRUE(BarGo()->activeSelf());
    Frames(35);
    EXPECT_FALSE(BarGo()->activeSelf());
}

TEST_F(CanvasControllerTest, ACallbackMayOpenTheScreenThatIsClosing) {
    GameObject* go = PopupGo(Popups::GameOver);
    CanvasController::Open(Popups::GameOver);
    int opens = 0;
    // This works only because the popup is deactivated before its callbacks run. Deactivating it
    // afterwards would close the screen that the callback has just opened.
    El(go)->onCloseAction = [&] {
        ++opens;
        CanvasController::Open(Popups::GameOver);
    };
    El(go)->Close();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(CanvasControllerTest, GetScreenFindsComponentsOnInactiveScreensToo) {
    struct Special : public UI_Popup {};
    GameObject* go = Screen<Special>("Pause", false);
    controller->popups.push_back(go);
    EXPECT_EQ(CanvasController::GetPopup<Special>(), go->GetComponent<Special>());
    // Each getter searches only its own kind's list, so a component that sits on a popup isn't
    // found among the panels.
    EXPECT_EQ(CanvasController::GetPanel<Special>(), nullptr);
    EXPECT_EQ(CanvasController::GetOverlay<TestOverlay>(), El(BarGo()));
    EXPECT_NE(CanvasController::GetPanel<TestPanel>(), nullptr);
}

}  // namespace
}  // namespace tl::test

#include "engine/anim/AnimationController.h"
#include "engine/scene/Resources.h"

namespace tl::test {
namespace {

// The ready-made popup controller drives a screen through its end events, on real time.
TEST_F(CanvasControllerTest, AScreenRunsOnTheEnginesPopupController) {
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    GameObject* go = Screen<TestPopup>("Pause", false);
    go->AddComponent<AnimationController>(std::string("Popup"));
    controller->popups = {go};
    UI_ElementBase* e = El(go);
    e->animOpenName = "PopupScaleOpen";
    e->animCloseName = "PopupSlideClosed";
    // Game time is stopped, so the animations can reach their ends only on real time, as they must
    // when a popup opens over a paused game.
    Time::SetTimeScale(0);
    CanvasController::Open(Popups::Pause);
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    EXPECT_EQ(e->anim->CurrentState(), "PopupScaleOpen");
    // The share is returned by the animation's end, so the test waits for the count with a limit
    // of 40 frames rather than for an exact length.
    EXPECT_TRUE(FramesUntil([&] { return CanvasController::AnimationCount() == 0; }, 40));
    EXPECT_EQ(e->phase(), UI_ElementBase::Phase::Open);
    bool closed = false;
    e->Close([&] { closed = true; });
    EXPECT_EQ(CanvasController::AnimationCount(), 1);
    EXPECT_TRUE(FramesUntil([&] { return closed; }, 40));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    // The time scale is global and would otherwise carry over.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST_F(CanvasControllerTest, FadesRunOnRealTimeAndEndWhereTheySay) {
    GameObject* go = GameObject::CreateChild(root->node(), "FadeToBlack");
    auto* fade = go->AddComponent<FadeImage>();
    controller->fadeToBlackImage = fade;
    Time::SetTimeScale(0);
    std::vector<std::string> order;
    // Each half takes about 30 frames: half black after 15, turning back by 31, finished by 62.
    // The first callback runs at full black, the moment to swap what is behind the fade.
    CanvasController::FadeInOut([&] { order.push_back("out"); }, [&] { order.push_back("in"); });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(fade->alpha(), 0.f);
    Frames(15);
    EXPECT_GT(fade->alpha(), 0.3f);
    EXPECT_LT(fade->alpha(), 0.7f);
    Frames(16);
    EXPECT_EQ(order, (std::vector<std::string>{"out"}));
    EXPECT_LT(fade->alpha(), 1.f) << "fading back in";
    Frames(31);
    EXPECT_EQ(order, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(fade->alpha(), 0.f);

    bool out = false;
    CanvasController::FadeOut([&] { out = true; });
    Frames(35);
    EXPECT_TRUE(out);
    EXPECT_TRUE(go->activeSelf()) << "FadeOut leaves the screen black";
    EXPECT_EQ(fade->alpha(), 1.f);
    // HideFade and ShowFullFade take effect inside the call, with no frames between them and the
    // checks.
    CanvasController::HideFade();
    EXPECT_FALSE(go->activeSelf());
    CanvasController::ShowFullFade();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(fade->alpha(), 1.f);
    Time::SetTimeScale(1);

    controller->fadeToBlackImage = nullptr;
    bool next = false;
    // With no image to fade, the callback runs at once and an error is logged, so whatever waits
    // for the fade still goes on.
    CanvasController::FadeOut([&] { next = true; });
    EXPECT_TRUE(next);
    EXPECT_TRUE(log->Contains("No fade image on the canvas", LogLevel::Error));
}

}  // namespace
}  // namespace tl::test
