/*
 * Leaves the home panel for a run on the board or for the island mode, and opens the settings
 * popup on request.
 */
#include "game/panels/HomeUI.h"

#include "engine/core/Log.h"
#include "game/board/MainBoard.h"
#include "game/panels/MainUI.h"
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

void HomeUI::PlayIslands() {
    if (!loadFirstIsland) {
        Log::Error("No island mode to start");
        return;
    }
    // The check above comes first, so without an island mode the bar and this panel stay up. The
    // island is made before the main panel's handler starts the level on it.
    CanvasController::CloseOverlay(CanvasController::Overlays::BottomBar);
    Close();
    loadFirstIsland();
    if (MainUI* main = CanvasController::GetPanel<MainUI>()) main->ClickedStartLevel();
    else Log::Error("No main panel to start the island level");
}

void HomeUI::OpenSettings() { CanvasController::Open(CanvasController::Popups::Settings); }

}  // namespace tl
