/*
 * Puts the popup's own canvas, if it has one, on its sorting layer before the base class enables,
 * and sends the back press through the same CloseSettings as the button.
 */
#include "game/screens/SettingsPopup.h"

#include "engine/ui/Canvas.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

void SettingsPopup::OnEnable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->sortingLayerName = "UI";
    UI_Popup::OnEnable();
}

void SettingsPopup::CloseSettings() {
    Close();
    RoutineHelper::DelayedCall(0.25f, [] {}, {.unscaledTime = true});
}

bool SettingsPopup::OnBackPressed() {
    CloseSettings();
    return true;
}

}  // namespace tl
