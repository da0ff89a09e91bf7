/*
 * Drives the pause popup, the settings popup and its toggles through the canvas controller,
 * checking the clock, the saved preferences and the back key. The fixture puts real popups into
 * the controller's slots in place of the plain ones its base class made. Only the pause popup gets
 * an animator, so its tests count frames around 30-frame clips, while the settings popup opens and
 * closes without any. Preferences, cached settings and the go-home action outlive a test, so they
 * are reset around each one.
 */
#include <gtest/gtest.h>
#include "ScreensFixture.h"
#include "engine/core/Time.h"
#include "game/framework/RoutineHelper.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/progression/PersistentData.h"
#include "game/progression/PlayerData.h"
#include "game/screens/PausePopup.h"
#include "game/screens/SettingToggle.h"
#include "game/screens/SettingsPopup.h"

namespace tl::test {
namespace {

class PauseSettingsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        settingsGo = Screen<SettingsPopup>("Settings", false);
        // The slot is overwritten rather than appended to, because a popup is found by using its
        // enum value as the index.
        controller->popups[static_cast<size_t>(Popups::Settings)] = settingsGo;
        pauseGo = Screen<PausePopup>("Pause", false);
        controller->popups[static_cast<size_t>(Popups::Pause)] = pauseGo;
        // Opening and closing now take 0.5 s, or 30 frames, each. Waits of 35 frames in the tests
        // are that length plus a margin.
        Animate(pauseGo);
        pause = pauseGo->GetComponent<PausePopup>();
    }
    void TearDown() override {
        // The action is static and captures a local of the test by reference, so it must not stay
        // set after the test.
        PausePopup::SetGoHomeAction(nullptr);
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        ScreensTest::TearDown();
    }
    // A toggle on the settings popup that records how it is drawn.
    SettingToggle* Toggle(SettingToggle::Setting which, std::vector<bool>& shown) {
        GameObject* go = GameObject::CreateChild(settingsGo->node(), "Toggle");
        // Inactive while it is being set up, so that the setting and the callback are in place
        // before the toggle is switched on.
        go->SetActive(false);
        auto* t = go->AddComponent<SettingToggle>();
        t->setting = which;
        t->onShow = [&shown](bool on) { shown.push_back(on); };
        go->SetActive(true);
        return t;
    }
    GameObject* settingsGo = nullptr;
    GameObject* pauseGo = nullptr;
    PausePopup* pause = nullptr;
};

TEST_F(PauseSettingsTest, TheGameStandsStillFromOpeningUntilTheClosingHasFinished) {
    int gameTimeCalls = 0;
    // 0.2 s of game time is 12 frames: the 60 paused frames below would be ample if the clock ran,
    // and so are the 15 after closing.
    RoutineHelper::DelayedCall(0.2f, [&] { ++gameTimeCalls; });
    CanvasController::Open(Popups::Pause);
    EXPECT_EQ(Time::timeScale(), 0.f);
    Frames(60);
    EXPECT_EQ(gameTimeCalls, 0) << "game-time delays wait while paused";
    EXPECT_EQ(pause->phase(), UI_ElementBase::Phase::Open) << "the popup animates on real time";
    pause->Resume();
    // 20 of the 30 closing frames keep the game paused; 15 more make 35 and pass the end of the
    // clip.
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
    // No frame has run since GoHome, so the action is called at once, while the closing animation
    // still has its 30 frames to go.
    EXPECT_EQ(home, 1);
    Frames(35);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // Replaced by another popup: a plain deactivation also lets the game run again.
    CanvasController::Open(Popups::Pause);
    CanvasController::Open(Popups::Settings);
    // Checked without running a frame: the clock is restored by the replacement itself, not at the
    // end of a closing clip.
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(PauseSettingsTest, SettingTogglesSaveAtOnceAndShowTheSavedState) {
    std::vector<bool> sound, music, vibrate;
    SettingToggle* s = Toggle(SettingToggle::Setting::Sound, sound);
    SettingToggle* m = Toggle(SettingToggle::Setting::Music, music);
    Toggle(SettingToggle::Setting::Vibrate, vibrate);
    CanvasController::Open(Popups::Settings);
    EXPECT_EQ(sound.back(), true) << "a fresh install has everything on";
    EXPECT_EQ(vibrate.back(), true);

    s->Toggle();
    EXPECT_EQ(sound.back(), false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:soundEnabled", -1), 0);
    EXPECT_EQ(music.back(), true);
    // Off and on again ends at the default, but the stored 1 shows that it was written and not
    // just assumed.
    m->Toggle();
    m->Toggle();
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:musicEnabled", -1), 1);

    // Start-up switches sound off at every launch: an open popup shows it.
    PlayerData::Settings::VibrateEnabled.value(false);
    // The toggle was not pressed: changing the setting's value alone must redraw it.
    EXPECT_EQ(vibrate.back(), false);

    PersistentDataBase::ResetAllCachesForTests();  // a relaunch reads the store again
    CanvasController::ClosePopup(Popups::Settings);
    CanvasController::Open(Popups::Settings);
    EXPECT_FALSE(s->IsOn());
    EXPECT_TRUE(m->IsOn());
    EXPECT_EQ(sound.back(), false);
}

TEST_F(PauseSettingsTest, BackClosesTheOpenPopupWhenItHasACloseButton) {
    CanvasController::Open(Popups::Pause);
    Input::InjectKeyPress(Key::Escape);
    Frames(3);
    EXPECT_TRUE(pauseGo->activeSelf()) << "ignored while the opening animation blocks input";
    // With the 3 frames above this makes 38, past the 30-frame opening, so the next key press is
    // accepted.
    Frames(35);
    Input::InjectKeyPress(Key::Back);
    Frames(3);
    EXPECT_EQ(pause->phase(), UI_ElementBase::Phase::Closing);
    Frames(35);
    EXPECT_FALSE(pauseGo->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);

    CanvasController::Open(Popups::Settings);
    Input::InjectKeyPress(Key::Escape);
    // Three frames are enough here because the settings popup has no closing clip to wait for.
    Frames(3);
    EXPECT_FALSE(settingsGo->activeSelf());

    CanvasController::Open(Popups::GameOver);  // no close button: the player must choose
    Input::InjectKeyPress(Key::Escape);
    Frames(3);
    EXPECT_TRUE(PopupGo(Popups::GameOver)->activeSelf());
}

}  // namespace
}  // namespace tl::test
