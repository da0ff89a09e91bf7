#pragma once
// The pause and settings popups, built from content/screens/Pause.json and Settings.json
// (a built-in look when a file is missing). Each returns its popup, inactive, as a child of
// the canvas root; add its object to the controller's popups.
//   Pause actions: "Resume", "GoHome". Settings action: "CloseSettings"; toggles by setting.
#include "engine/scene/SceneNode.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

class PausePopup;
class SettingsPopup;

PausePopup* BuildPausePopup(SceneNode& canvasRoot, ScreenBuilder::Built* built = nullptr);
SettingsPopup* BuildSettingsPopup(SceneNode& canvasRoot, ScreenBuilder::Built* built = nullptr);

}  // namespace tl
