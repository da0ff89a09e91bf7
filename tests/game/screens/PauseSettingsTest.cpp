#include <gtest/gtest.h>
#include "ScreensFixture.h"
#include "engine/core/Time.h"
#include "game/framework/RoutineHelper.h"
#include "game/screens/PausePopup.h"

namespace tl::test {
namespace {

class PauseSettingsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        pauseGo = Screen<PausePopup>("Pause", false);
        controller->popups[static_cast<size_t>(Popups::Pause)] = pauseGo;
        Animate(pauseGo);
        pause = pauseGo->GetComponent<PausePopup>();
    }
    void TearDown() override {
        PausePopup::SetGoHomeAction(nullptr);
        ScreensTest::TearDown();
    }
    GameObject* pauseGo = nullptr;
    PausePopup* pause = nullptr;
};

TEST_F(PauseSettingsTest, TheGameStandsStillFromOpeningUntilTheClosingHasFinished) {
    int gameTimeCalls = 0;
    RoutineHelper::DelayedCall(0.2f, [&] { ++gameTimeCalls; });
    CanvasController::Open(Popups::Pause);
    EXPECT_EQ(Time::timeScale(), 0.f);
    Frames(60);
    EXPECT_EQ(gameTimeCalls, 0) << "game-time delays wait while paused";
    EXPECT_EQ(pause->phase(), UI_ElementBase::Phase::Open) << "the popup animates on real time";
    pause->Resume();
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 0.f) << "still closing";
    Frames(15);
    EXPECT_FALSE(pauseGo->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    Frames(15);
    EXPECT_EQ(gameTimeCalls, 1);
}

TEST_F(PauseSettingsTest, GoingHomeClosesThenHandsOverWithTheClockRunningAgainOnceClosed) {
    int home = 0;
    PausePopup::SetGoHomeAction([&] { ++home; });
    CanvasController::Open(Popups::Pause);
    Frames(35);
    pause->GoHome();
    EXPECT_EQ(home, 1);
    Frames(35);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // Replaced by another popup: a plain deactivation also lets the game run again.
    CanvasController::Open(Popups::Pause);
    CanvasController::Open(Popups::Settings);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace tl::test
