#include "game/screens/SettingsPopup.h"

#include "game/framework/RoutineHelper.h"

namespace tl {

void SettingsPopup::CloseSettings() {
    Close();
    RoutineHelper::DelayedCall(0.25f, [] {}, true);
}

bool SettingsPopup::OnBackPressed() {
    CloseSettings();
    return true;
}

}  // namespace tl
