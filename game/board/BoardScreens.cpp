/*
 * Answers the board's screen calls while no canvas controller is installed, and turns the enum
 * values into the names used in the log. The open calls and ReadyToRoll log an error and open
 * nothing; the other calls stay silent. BoardSeam::Get returns this default until Install supplies
 * an implementation, which overrides these virtuals.
 */
#include "game/board/BoardScreens.h"

#include <array>
#include "engine/core/Log.h"

namespace tl {

namespace {
// Indexed by the Panel value, so the order must follow the enum: Ingame = 2 gives "Ingame".
constexpr std::array<const char*, 4> kPanels = {"Home", "Main", "Ingame", "TalentCards"};
// The same rule for Popup: Armory = 5 is the sixth entry. The lookup does not check its range.
constexpr std::array<const char*, 14> kPopups = {
    "DiceRoll",  "PerkSelect",  "GameOver",  "Campfire",      "OuijaWheelOfFate", "Armory",   "DevilDeal",
    "AngelSpirit", "PiggyBank", "TreasureChest", "RaceBonus", "FightBoss",        "Pause",    "Settings",
};

}  // namespace

std::string BoardScreens::PanelName(Panel p) { return kPanels[static_cast<size_t>(p)]; }
std::string BoardScreens::PopupName(Popup p) { return kPopups[static_cast<size_t>(p)]; }
std::string BoardScreens::OverlayName(Overlay) { return "BottomBar"; }

// The defaults behave like a canvas controller whose screens are not in the scene.
void BoardScreens::OpenPanel(Panel panel) { Log::Error("No panel with name: " + PanelName(panel)); }
// Drops the callback without running it, unlike CloseOverlay.
void BoardScreens::ClosePanel(Panel, Callback) {}
bool BoardScreens::IsPanelActive(Panel) const { return false; }
void BoardScreens::OpenPopup(Popup popup, Callback) { Log::Error("No Popup with name: " + PopupName(popup)); }
void BoardScreens::OpenOverlay(Overlay overlay) { Log::Error("No Overlay with name: " + OverlayName(overlay)); }
void BoardScreens::CloseOverlay(Overlay, Callback onCloseComplete) {
    // Calling an empty std::function throws, so a caller may pass none.
    if (onCloseComplete) onCloseComplete();
}
void BoardScreens::SetCanvasCamera(Camera*) {}
void BoardScreens::PlayPanelAnimation(Panel, const std::string&) {}
void BoardScreens::ReadyToRoll() { Log::Error("No panel with name: Main"); }
void BoardScreens::ShowGoalText() {}
void BoardScreens::HideGoalText() {}
void BoardScreens::SetGameOverWon(bool) {}
void BoardScreens::ShowMoveCounter(int) {}
void BoardScreens::HideMoveCounter() {}
void BoardScreens::SetHealthBar(float, float) {}
void BoardScreens::SetShieldBar(bool, float, float) {}

}  // namespace tl
