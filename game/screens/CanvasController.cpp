/*
 * Decides which screen takes the back button, and turns screen enum values into the names by which
 * the base class finds the scene objects. Update polls the input each frame and passes a press on;
 * the order of precedence is advert, running animation, popup, panel.
 */
#include "game/screens/CanvasController.h"

#include <array>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/AdsSdk.h"

namespace tl {

bool CanvasController::HandleBackPressed() {
    // Back during an advert closes the advert (unwatched), as a phone does, not what lies under it.
    if (AdsSdk::IsShowingRewardedVideo()) {
        AdsSdk::CloseRewardedVideo();
        return true;
    }
    // Tested after the advert, so an advert can still be closed while a screen is animating.
    if (AnimationCount() > 0) return false;
    // The first active popup with a screen component settles the matter: if it is not fully open
    // or refuses, the result is false and the panels beneath are not asked.
    for (const Ref<GameObject>& r : Self()->popups)
        if (GameObject* go = r.get(); go && go->activeInHierarchy())
            if (UI_ElementBase* e = go->GetComponent<UI_ElementBase>())
                return e->phase() == UI_ElementBase::Phase::Open && e->OnBackPressed();
    // With no popup up, a panel with a way back (the talent cards) takes it.
    for (const Ref<GameObject>& r : Self()->panels)
        if (GameObject* go = r.get(); go && go->activeInHierarchy())
            if (UI_ElementBase* e = go->GetComponent<UI_ElementBase>(); e && e->phase() == UI_ElementBase::Phase::Open)
                if (e->OnBackPressed()) return true;
    return false;
}

void CanvasController::Update() {
    if (Input::BackPressed()) HandleBackPressed();
}

}  // namespace tl

namespace tl::canvas_screens {

namespace {
// Negative values are caught before the cast to size_t. Of the four panel names, 2 gives "Ingame"
// and 7 gives "7".
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int v) {
    if (v >= 0 && v < static_cast<int>(N)) return std::string(names[static_cast<size_t>(v)]);
    return std::to_string(v);
}
}  // namespace

std::string ScreenEnumName(Panels v) {
    static constexpr std::array<std::string_view, 4> kNames{"Home", "Main", "Ingame", "TalentCards"};
    return NameOf(kNames, static_cast<int>(v));
}

std::string ScreenEnumName(Popups v) {
    // The position is the enum value, so the order must follow the enum: 12 has to be "Pause". A
    // name must also match its scene object, or the popup is not found.
    static constexpr std::array<std::string_view, 14> kNames{
        "DiceRoll",   "PerkSelect", "GameOver",      "Campfire",  "OuijaWheelOfFate", "Armory", "DevilDeal",
        "AngelSpirit", "PiggyBank", "TreasureChest", "RaceBonus", "FightBoss",        "Pause",  "Settings"};
    return NameOf(kNames, static_cast<int>(v));
}

std::string ScreenEnumName(Overlays v) {
    static constexpr std::array<std::string_view, 1> kNames{"BottomBar"};
    return NameOf(kNames, static_cast<int>(v));
}

}  // namespace tl::canvas_screens
