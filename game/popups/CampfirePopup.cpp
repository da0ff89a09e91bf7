/*
 * Lets the hero rest or spin the wheel of fate, one choice per opening. Resting heals and closes;
 * spinning passes the close action on to the wheel before this popup closes.
 */
#include "game/popups/CampfirePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLabel.h"
#include "game/hero/PlayerHealth.h"
#include "game/popups/OuijaWheelOfFate.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

void CampfirePopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
    // Both numbers are rounded up, so 0.4 health left shows as 1, not 0.
    if (TextLabel* t = healthText.get())
        t->text = ExpandIconNames("<sprite=Heart> " + std::to_string(math::CeilToInt(PlayerHealth::health())) + " / " +
                                  std::to_string(math::CeilToInt(PlayerHealth::maxHealth())));
}

void CampfirePopup::ClickedRest() {
    if (!choice_.Take()) return;
    PlayerHealth::IncreaseHealth(kRestHeal);
    Close();
}

void CampfirePopup::ClickedSpin() {
    if (!choice_.Take()) return;
    OuijaWheelOfFate* wheel = CanvasController::GetPopup<OuijaWheelOfFate>();
    if (!wheel) {
        Log::Error("No wheel of fate to spin: the campfire closes");
        Close();
        return;
    }
    wheel->onCloseAction = std::move(onCloseAction);
    // A moved-from std::function has an unspecified value, so it is cleared; otherwise closing
    // here might still complete the tile.
    onCloseAction = nullptr;
    Close([] { CanvasController::Open(CanvasController::Popups::OuijaWheelOfFate); });
}

}  // namespace tl
