// The pause and settings popups as built from content: taps go through hit testing, the
// backdrop and the interaction blocker stop taps, and the switches save and show the settings.
#include <gtest/gtest.h>
#include "BuiltScreensFixture.h"
#include "engine/input/Input.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/PlayerData.h"
#include "game/screens/FadeImage.h"

namespace tl::test {
namespace {

// A copy of what one switch shows at the moment it is read. It doesn't follow the switch, so the
// tests call LookOf again after a change.
struct SwitchLook {
    Color track;
    float knobX;
    std::string state;
};

// Reads the drawn parts rather than the setting, so a switch that saves but fails to redraw is
// caught. The toggle must have a Switch child with Knob and State under it, since the finds are
// dereferenced directly.
SwitchLook LookOf(SettingToggle* toggle) {
    SceneNode& sw = *toggle->node().Find("Switch");
    return {sw.gameObject()->GetComponent<UiImage>()->color,
            sw.Find("Knob")->gameObject()->GetComponent<RectNode>()->anchoredPosition.x,
            sw.Find("State")->gameObject()->GetComponent<TextLabel>()->text};
}

using BuiltPopups = BuiltScreensTest;

TEST_F(BuiltPopups, SettingSwitchesSaveOnATapAndShowTheSavedState) {
    struct Case {
        const char* setting;
        const char* key;
        // A reference to the live setting, so value() reads the state after the tap, not a copy
        // made when the table was built.
        BoolData& value;
    };
    const Case cases[] = {{"Sound", "PlayerData:soundEnabled", PlayerData::Settings::SoundEnabled},
                          {"Music", "PlayerData:musicEnabled", PlayerData::Settings::MusicEnabled},
                          {"Vibrate", "PlayerData:vibrateEnabled", PlayerData::Settings::VibrateEnabled}};
    OpenAndSettle(Popups::Settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        SettingToggle* toggle = settingsParts.toggles.at(c.setting);
        EXPECT_EQ(LookOf(toggle).state, "ON") << "a fresh install has everything on";
        EXPECT_EQ(LookOf(toggle).track, ScreenBuilder::kGreen);
        EXPECT_GT(LookOf(toggle).knobX, 0);

        ASSERT_TRUE(Tap(std::string("Settings/Card/") + c.setting + "Toggle"));
        EXPECT_FALSE(c.value.value());
        // The -1 default tells a key that was never written from a stored 0, so this passes only
        // if the tap wrote the setting.
        EXPECT_EQ(Prefs::Store().GetInt(c.key, -1), 0) << "saved at once";
        EXPECT_EQ(LookOf(toggle).state, "OFF");
        EXPECT_EQ(LookOf(toggle).track, ScreenBuilder::kSwitchOff);
        EXPECT_LT(LookOf(toggle).knobX, 0);
    }
    // Sound was tapped first, so a Music or Vibrate tap that also flipped it would have left 1
    // here.
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:soundEnabled", -1), 0) << "each switch keeps to its own setting";

    // Changed elsewhere (start-up switches sound off) while the popup is open: it shows.
    PlayerData::Settings::MusicEnabled.value(true);
    EXPECT_EQ(LookOf(settingsParts.toggles.at("Music")).state, "ON");

    ASSERT_TRUE(Tap("Settings/Card/CloseSettingsButton"));
    Frames(30);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    // Without this the reopened popup could show values still held in memory. Sound was last saved
    // off by its tap and Music on by the write above, so the two must now differ.
    PersistentDataBase::ResetAllCachesForTests();  // a relaunch reads the store again
    OpenAndSettle(Popups::Settings);
    EXPECT_EQ(LookOf(settingsParts.toggles.at("Sound")).state, "OFF");
    EXPECT_EQ(LookOf(settingsParts.toggles.at("Music")).state, "ON");
}

// Follows one opening and closing by frame counts. A tap call returning true doesn't mean the
// button was clicked, as it also does so when something else took the tap; the setting and
// boardClicks show what was reached.
TEST_F(BuiltPopups, TheBlockerSwallowsTapsWhileAScreenAnimatesAndTheBackdropAlways) {
    UiModule* ui = UiModule::Find();
    ASSERT_NE(ui, nullptr);
    const Vec2 corner{8, 8};  // a screen corner, far from any button
    CanvasController::Open(Popups::Settings);
    Frames(1);
    ASSERT_TRUE(blocker->activeSelf()) << "the opening animation holds input";
    EXPECT_EQ(ui->Raycast(corner), blocker) << "the blocker covers the whole screen";
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Settings/Card/SoundToggle"));
    Frames(3);
    EXPECT_TRUE(PlayerData::Settings::SoundEnabled.value()) << "the tap landed on the blocker";

    Frames(5);
    // Nine frames after Open (1 + 3 + 5) the card is still moving. The corners are taken now so
    // that the check covers the backdrop during the slide.
    const auto dim = settingsParts.backdrop->GetComponent<RectNode>()->ScreenCorners();
    ASSERT_LT(settings->node().Find("Card")->gameObject()->GetComponent<RectNode>()->ScreenCenter().y, 400)
        << "still sliding up";
    EXPECT_TRUE(dim[0].x <= 0 && dim[0].y <= 0 && dim[2].x >= 540 && dim[2].y >= 960) << "the dimming covers the screen";
    Frames(25);
    // The blocker has to be down before the raycast, which would otherwise hit it and say nothing
    // about the backdrop.
    ASSERT_FALSE(blocker->activeSelf());
    EXPECT_EQ(ui->Raycast(corner), settingsParts.backdrop) << "the backdrop covers the screen, also while sliding";
    ASSERT_TRUE(Tap("Canvas/Board/BoardButton"));
    EXPECT_EQ(boardClicks, 0) << "nothing under the popup takes taps";
    ASSERT_TRUE(Tap("Settings/Card/SoundToggle"));
    // Had the early tap got through as well, this one would have switched sound back on.
    EXPECT_FALSE(PlayerData::Settings::SoundEnabled.value());

    ASSERT_TRUE(Tap("Settings/Card/CloseButton"));
    EXPECT_TRUE(blocker->activeSelf()) << "the closing animation holds input";
    Frames(30);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    ASSERT_TRUE(Tap("Canvas/Board/BoardButton"));
    EXPECT_EQ(boardClicks, 1);
}

TEST_F(BuiltPopups, PauseButtonsResumeOrGoHomeAndTheCrossResumes) {
    int home = 0;
    // The action refers to a local counter, so it must not run after this test; the fixture's
    // TearDown replaces it with null. Neither resume button may run it, or the count after the
    // GoHome tap would be above 1.
    PausePopup::SetGoHomeAction([&] { ++home; });
    for (const char* resumeWith : {"Pause/Card/ResumeButton", "Pause/Card/CloseButton"}) {
        SCOPED_TRACE(resumeWith);
        OpenAndSettle(Popups::Pause);
        EXPECT_EQ(Time::timeScale(), 0.f);
        ASSERT_TRUE(Tap(resumeWith));
        Frames(30);
        EXPECT_FALSE(pause->gameObject()->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
    OpenAndSettle(Popups::Pause);
    ASSERT_TRUE(Tap("Pause/Card/GoHomeButton"));
    EXPECT_EQ(home, 1);

    Frames(30);
    OpenAndSettle(Popups::Pause);
    Input::InjectKeyPress(Key::Escape);
    Frames(30);
    EXPECT_FALSE(pause->gameObject()->activeSelf()) << "back closes the built popup too";
    EXPECT_EQ(home, 1);
}

TEST_F(BuiltPopups, TheControllerDrawsItsCanvasInScreenSpaceThroughTheCamera) {
    // The fixture doesn't set this field; it only puts the Canvas on the same object before the
    // controller wakes.
    EXPECT_EQ(controller->canvas.get(), canvas) << "found on the controller's object";
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
}

TEST_F(BuiltPopups, TheSettingsPopupPutsItsOwnCanvasOnTheUILayer) {
    auto* own = settings->gameObject()->AddComponent<Canvas>();
    // Set to another layer first, so the check below passes only if the name is changed
    // afterwards.
    own->sortingLayerName = "Default";
    OpenAndSettle(Popups::Settings);
    EXPECT_EQ(own->sortingLayerName, "UI");
}

TEST_F(BuiltPopups, TheFadeDrivesItsImageOnRealTime) {
    // With game time stopped, only real time can move the fade. It is about half way after 15
    // frames and fully black by 35.
    Time::SetTimeScale(0);
    bool out = false;
    CanvasController::FadeOut([&] { out = true; });
    UiImage* img = fade->image.get();
    EXPECT_EQ(img->color.a, 0.f);
    Frames(15);
    EXPECT_GT(img->color.a, 0.3f);
    EXPECT_LT(img->color.a, 0.7f);
    Frames(20);
    EXPECT_TRUE(out);
    EXPECT_EQ(img->color.a, 1.f);
    EXPECT_EQ(img->color.r, 0.f) << "only the alpha is animated";
    // The middle of the 540x960 screen, where the board button also sits, so the hit shows that
    // the fade lies over it.
    EXPECT_EQ(UiModule::Find()->Raycast({270, 480}), fade->gameObject()) << "a black screen takes no taps through";
    CanvasController::FadeIn(nullptr);
    Frames(35);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tl::test
