/*
 * Builds the pause and settings popups from a named layout, or from one written here when loading
 * fails. A button item's id and the layout's close action are looked up in the action map given
 * with the popup, so the names must match exactly; a toggle item's id names a setting instead and
 * needs no action.
 */
#include "game/screens/PauseSettingsScreens.h"

#include "game/screens/PausePopup.h"
#include "game/screens/SettingsPopup.h"

namespace tl {

namespace {

// Returns a copy: the loaded layout is shared and const.
ScreenLayout LayoutOr(const std::string& name, ScreenLayout fallback) {
    if (auto layout = ScreenBuilder::LoadLayout(name)) return *layout;
    return fallback;
}

ScreenLayout DefaultPause() {
    ScreenLayout l;
    l.title = "PAUSED";
    // The cross runs the same action as the RESUME button, so one map entry serves both.
    l.closeAction = "Resume";
    l.items = {{ScreenItem::Kind::Button, "Resume", "RESUME", IconShape::Play, ScreenBuilder::kGreen, 0},
               {ScreenItem::Kind::Button, "GoHome", "HOME", IconShape::ArrowLeft, ScreenBuilder::kOrange, 0}};
    return l;
}

ScreenLayout DefaultSettings() {
    ScreenLayout l;
    l.title = "SETTINGS";
    l.closeAction = "CloseSettings";
    l.items = {{ScreenItem::Kind::Toggle, "Sound", "Sound", IconShape::Play, ScreenBuilder::kOrange, 0},
               {ScreenItem::Kind::Toggle, "Music", "Music", IconShape::Star, ScreenBuilder::kPurple, 0},
               {ScreenItem::Kind::Toggle, "Vibrate", "Vibration", IconShape::Bolt, ScreenBuilder::kBlue, 0}};
    return l;
}

}  // namespace

PausePopup* BuildPausePopup(SceneNode& canvasRoot, ScreenBuilder::Built* built) {
    return ScreenBuilder::Build<PausePopup>(
        canvasRoot, "Pause", LayoutOr("Pause", DefaultPause()),
        [](PausePopup& p) -> ScreenBuilder::Actions {
            return {{"Resume", [&p] { p.Resume(); }}, {"GoHome", [&p] { p.GoHome(); }}};
        },
        built);
}

SettingsPopup* BuildSettingsPopup(SceneNode& canvasRoot, ScreenBuilder::Built* built) {
    return ScreenBuilder::Build<SettingsPopup>(
        canvasRoot, "Settings", LayoutOr("Settings", DefaultSettings()),
        [](SettingsPopup& p) -> ScreenBuilder::Actions { return {{"CloseSettings", [&p] { p.CloseSettings(); }}}; },
        built);
}

}  // namespace tl
