/*
 * Stops game time while the popup is enabled and handles its buttons; going home closes the popup,
 * then runs one action shared by every pause popup.
 */
#include "game/screens/PausePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
// Built on first use, so the action can be set before there is a popup.
std::function<void()>& GoHomeAction() {
    static std::function<void()> action;
    return action;
}
}  // namespace

void PausePopup::SetGoHomeAction(std::function<void()> action) { GoHomeAction() = std::move(action); }

void PausePopup::OnEnable() {
    UI_Popup::OnEnable();
    Time::SetTimeScale(0);
}

void PausePopup::OnDisable() {
    UI_Popup::OnDisable();
    Time::SetTimeScale(1);
}

void PausePopup::Resume() {
    Close();
    RoutineHelper::DelayedCall(0.25f, [] {}, {.unscaledTime = true});
}

bool PausePopup::OnBackPressed() {
    Resume();
    return true;
}

void PausePopup::GoHome() {
    Close();
    if (auto& action = GoHomeAction()) action();
    else Log::Error("No home action for the pause popup");
}

}  // namespace tl
