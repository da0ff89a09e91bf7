/*
 * Keeps two labels in step with the run, taking the loop count from the board and the tiles
 * travelled from the main panel.
 */
#include "game/panels/RunCounters.h"

#include <algorithm>
#include "engine/ui/TextLabel.h"
#include "game/board/MainBoard.h"
#include "game/panels/MainUI.h"

namespace tl {

std::string RunCounters::LoopText(int loopsDone, int totalLoops) {
    // At least 1, so the clamp's bounds stay in order. With 3 loops, 1 done reads "Loop 2/3" and 3
    // done still "Loop 3/3".
    const int total = std::max(totalLoops, 1);
    return "Loop " + std::to_string(std::clamp(loopsDone + 1, 1, total)) + "/" + std::to_string(total);
}

std::string RunCounters::ProgressText(int travelled, int total) {
    // A negative total counts as 0, and 130 of 120 reads "120 / 120".
    return std::to_string(std::clamp(travelled, 0, std::max(total, 0))) + " / " + std::to_string(std::max(total, 0));
}

void RunCounters::LateUpdate() {
    const MainBoard* board = MainBoard::Instance();
    if (!board) return;
    const int loops = MainBoard::TotalLoops();
    if (TextLabel* t = loopText.get()) {
        std::string s = LoopText(board->loopCount, loops);
        if (t->text != s) t->text = std::move(s);
    }
    if (TextLabel* t = progressText.get(); t && panel) {
        std::string s = ProgressText(panel->progressSum, board->TileCount() * loops);
        if (t->text != s) t->text = std::move(s);
    }
}

}  // namespace tl
