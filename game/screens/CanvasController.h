#pragma once
// The game's canvas controller and the enums by which its screens are opened.
#include <string>
#include "game/screens/CanvasControllerBase.h"

namespace tl {

namespace canvas_screens {
enum class Panels : int { Home = 0, Main = 1, Ingame = 2, TalentCards = 3 };
enum class Popups : int {
    DiceRoll = 0,
    PerkSelect = 1,
    GameOver = 2,
    Campfire = 3,
    OuijaWheelOfFate = 4,
    Armory = 5,
    DevilDeal = 6,
    AngelSpirit = 7,
    PiggyBank = 8,
    TreasureChest = 9,
    RaceBonus = 10,
    FightBoss = 11,
    Pause = 12,
    Settings = 13,
};
enum class Overlays : int { BottomBar = 0 };

// The enum value's name as written above; a value outside the list gives its number.
std::string ScreenEnumName(Panels v);
std::string ScreenEnumName(Popups v);
std::string ScreenEnumName(Overlays v);
}  // namespace canvas_screens

class CanvasController
    : public CanvasControllerBase<CanvasController, canvas_screens::Panels, canvas_screens::Popups,
                                  canvas_screens::Overlays> {
public:
    using Panels = canvas_screens::Panels;
    using Popups = canvas_screens::Popups;
    using Overlays = canvas_screens::Overlays;

    // The open popup takes Escape / the back button when it has a close action, else an open
    // panel that has a way back; ignored while the interaction blocker is up. While a rewarded
    // advert plays, back closes the advert.
    static bool HandleBackPressed();

protected:
    void Update() override;
};

}  // namespace tl
