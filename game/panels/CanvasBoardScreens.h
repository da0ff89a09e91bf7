#pragma once
// The board's screens seam served by the canvas controller and the panels on it.
#include "game/board/BoardScreens.h"
#include "game/popups/GameOverPopup.h"

namespace tl {

class CanvasBoardScreens : public BoardScreens {
public:
    void OpenPanel(Panel panel) override;
    void ClosePanel(Panel panel, Callback onCloseComplete) override;
    bool IsPanelActive(Panel panel) const override;
    void OpenPopup(Popup popup, Callback onCloseAction) override;
    void OpenOverlay(Overlay overlay) override;
    void CloseOverlay(Overlay overlay, Callback onCloseComplete) override;
    void SetCanvasCamera(Camera* uiCamera) override;
    void PlayPanelAnimation(Panel panel, const std::string& state) override;
    void ReadyToRoll() override;
    void ShowGoalText() override;
    void HideGoalText() override;
    // The popup shows it at its next opening.
    void SetGameOverWon(bool won) override {
        gameOverWon_ = won;
        GameOverPopup::didWin = won;
    }
    void ShowMoveCounter(int moves) override;
    void HideMoveCounter() override;
    void SetHealthBar(float fill, float number) override;
    void SetShieldBar(bool visible, float fill, float number) override;

    bool gameOverWon() const { return gameOverWon_; }

private:
    bool gameOverWon_ = false;
};

}  // namespace tl
