// The boss arena drawn by the GL renderer at 1080x1920: after the last loop the boss's island
// rises in the middle of the grown board and the camera looks over it at the hero and the boss.
// Saves the shot under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include "GameShotsFixture.h"
#include "game/arena/ArenaController.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/feedback/FlashEffect.h"
#include "game/hero/PlayerController.h"
#include "game/screens/PausePopup.h"

namespace tl::test {
namespace {

// The board open after the play button, given time for the main panel to come to rest
// (240 frames after the tap).
class ArenaShotsGl : public GameShotsTest {
protected:
    bool Open() { return GameShotsTest::Open(237); }
};

TEST_F(ArenaShotsGl, TheBossArenaRisesInTheMiddleOfTheGrownBoard) {
    if (!Open()) GTEST_SKIP() << "no display";
    MainBoard* board = MainBoard::Instance();
    ASSERT_NE(board, nullptr);
    board->loopCount = board->totalLoops;
    board->playerCurrentTile = 0;
    board->KeepMoving(0);
    for (int i = 0; i < 600 && !PlayerController::IsReady(); ++i) Frame();
    ASSERT_TRUE(PlayerController::IsReady());
    Frames(150);  // the boss comes on
    // A rock lands on the boss every second; the picture shows it between its white hit flashes.
    const auto flashing = [] {
        for (const Enemy* e : Enemy::allEnemies)
            if (e->gameObject()->GetComponentInChildren<FlashEffect>()) return true;
        return false;
    };
    for (int i = 0; i < 60 && flashing(); ++i) Frame();
    const Image img = Shot("boss_arena.png");
    ASSERT_FALSE(img.empty());
    // The island fills the middle of the screen: not the sky's blue there.
    const Color middle = img.GetPixel(img.width / 2, img.height * 2 / 5);
    EXPECT_FALSE(middle.b > middle.g && middle.b > 0.8f) << middle.r << " " << middle.g << " " << middle.b;
}

}  // namespace
}  // namespace tl::test
