#pragma once
// The board's seam to the screens. The board opens and closes panels and popups and talks to
// the main and in-game panels only through this interface; the canvas controller implements
// it (install its adapter with BoardScreens::Install at start-up; see BoardSeam.h). Until then
// the default
// answers the way the canvas controller does for a screen it cannot find: Open logs
// "No panel with name: <Panel>" / "No Popup with name: <Popup>" / "No Overlay with name:
// <Overlay>" and opens nothing, so a flow that waits for a popup's closing waits there.
//
// Contract for an implementation:
//  - OpenPopup(p, onClose) sets the popup's `onCloseAction` to onClose and opens it; the
//    screen calls onClose once when it has finished closing. That call is how the board learns
//    that the tile's event is over.
//  - ClosePanel of an inactive panel runs the callback at once; of an unknown one, never.
//  - The move counter and the health bars are the hero figure's own canvases.
#include <functional>
#include <memory>
#include <string>
#include "game/board/BoardSeam.h"

namespace tl {

class Camera;

class BoardScreens : public BoardSeam<BoardScreens> {
public:
    enum class Panel { Home = 0, Main = 1, Ingame = 2, TalentCards = 3 };
    enum class Popup {
        DiceRoll = 0, PerkSelect = 1, GameOver = 2, Campfire = 3, OuijaWheelOfFate = 4, Armory = 5,
        DevilDeal = 6, AngelSpirit = 7, PiggyBank = 8, TreasureChest = 9, RaceBonus = 10, FightBoss = 11,
        Pause = 12, Settings = 13,
    };
    enum class Overlay { BottomBar = 0 };
    using Callback = std::function<void()>;

    virtual ~BoardScreens() = default;

    // --- the canvas controller ---
    virtual void OpenPanel(Panel panel);
    virtual void ClosePanel(Panel panel, Callback onCloseComplete);
    virtual bool IsPanelActive(Panel panel) const;
    virtual void OpenPopup(Popup popup, Callback onCloseAction);
    virtual void OpenOverlay(Overlay overlay);
    virtual void CloseOverlay(Overlay overlay, Callback onCloseComplete);
    virtual void SetCanvasCamera(Camera* uiCamera);
    // Plays a named panel animation ("Open", "Close") on the panel's controller.
    virtual void PlayPanelAnimation(Panel panel, const std::string& state);

    // --- the main panel (MainUI) ---
    virtual void ReadyToRoll();
    virtual void ShowGoalText();
    virtual void HideGoalText();

    // --- the game-over popup ---
    virtual void SetGameOverWon(bool won);

    // --- the hero figure's canvases (move counter, health and shield bars) ---
    virtual void ShowMoveCounter(int moves);
    virtual void HideMoveCounter();
    virtual void SetHealthBar(float fill, float number);
    virtual void SetShieldBar(bool visible, float fill, float number);

    static std::string PanelName(Panel p);
    static std::string PopupName(Popup p);
    static std::string OverlayName(Overlay o);
};

}  // namespace tl
