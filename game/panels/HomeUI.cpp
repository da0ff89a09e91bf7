#include "game/panels/HomeUI.h"

#include "game/board/MainBoard.h"
#include "game/screens/CanvasController.h"

namespace tl {

void HomeUI::Play() {
    if (MainBoard* board = MainBoard::Instance()) {
        board->StartPlay();
        return;
    }
    // Without a board there is nothing to show; the panels still move on.
    CanvasController::CloseOverlay(CanvasController::Overlays::BottomBar);
    Close();
}

void HomeUI::OpenSettings() { CanvasController::Open(CanvasController::Popups::Settings); }

}  // namespace tl
