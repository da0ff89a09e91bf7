// The board's way into and out of a fight: the arena on the fight tile, the board scaled up
// around it with the camera on the arena's pose, and everything back after the win.
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/ArenaSite.h"
#include "game/board/BoardFixture.h"
#include "game/board/BossEmerge.h"
#include "game/board/CameraMove.h"
#include "game/board/DiceThrowerPrecalc.h"

namespace tl {
namespace {

using test::BoardTest;
using test::TestArena;
using Popup = BoardScreens::Popup;

class ArenaTransitionsTest : public BoardTest {
protected:
    // Enters the fight on tile 7 (strength 4) from tile 6 and waits until it is loaded.
    ArenaSite* EnterFight() {
        Layout({{7, TileType::Elite}});
        board->Tile(7)->combatStrength = 4;
        board->playerCurrentTile = 6;
        board->EnterArenaSimple();
        if (!FramesUntil([&] { return TestArena::counts.loads == 1; }, 200)) return nullptr;
        return board->combatArena.get();
    }
    SceneNode& Hero() { return board->player->node(); }
};

TEST_F(ArenaTransitionsTest, TheBoardScalesUpAroundTheArenaOnTheFightTile) {
    const Vec3 tilePos = board->Tile(7)->node().position();
    ArenaSite* arena = EnterFight();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(TestArena::counts.lastDifficulty, 4);
    EXPECT_EQ(board->playerCurrentTile, 7);
    EXPECT_EQ(arena->node().position(), tilePos);
    ASSERT_TRUE(board->scalePivot);
    EXPECT_EQ(board->node().parent(), &board->scalePivot->node());
    EXPECT_EQ(board->scalePivot->node().localScale(), Vec3(MainBoard::kArenaScale));
    EXPECT_EQ(arena->arenaGraphics->node().localScale(), Vec3(MainBoard::kArenaScale));
    // The figure rode in on the arena's tile, which now stands shrunk and hidden on the spot.
    GameObject* tile = arena->tile.get();
    EXPECT_EQ(Hero().parent(), &tile->node());
    EXPECT_EQ(tile->node().parent(), &arena->node());
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_NEAR(math::Distance(tile->node().position(), arena->playerSpawn->node().position()), 0.f, 1e-4f);
    EXPECT_NEAR(tile->node().localScale().x, MainBoard::kArenaTileScale * MainBoard::kArenaScale, 1e-4f);
    // The board's own tile is hidden under the arena; the camera flies to the arena's pose.
    EXPECT_FALSE(board->Tile(7)->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(CameraMove::Instance()->isInCombat);
    EXPECT_TRUE(log->Contains("Landed on tile: Elite", LogLevel::Error));
}

TEST_F(ArenaTransitionsTest, TheScaleUpAndBackGrowsSmoothlyWithoutAJump) {
    Layout({{7, TileType::Combat}});
    board->playerCurrentTile = 6;
    board->EnterArenaSimple();
    std::vector<float> scales;
    for (int i = 0; i < 90 && TestArena::counts.loads == 0; ++i) {
        Frames(1);
        if (board->scalePivot) scales.push_back(board->scalePivot->node().localScale().x);
    }
    ASSERT_EQ(TestArena::counts.loads, 1);
    ASSERT_GT(scales.size(), 25u);
    EXPECT_EQ(scales.front(), 1.f);
    EXPECT_EQ(scales.back(), MainBoard::kArenaScale);
    // 0.5 s of t squared: never shrinking, and no frame adds more than a fifth of the range.
    for (size_t i = 1; i < scales.size(); ++i) {
        EXPECT_GE(scales[i], scales[i - 1]);
        EXPECT_LT(scales[i] - scales[i - 1], 9.f / 5.f) << "frame " << i;
    }
    // The camera reaches the arena's pose and field of view.
    Frames(5);
    const Camera* ref = board->combatArena->arenaCamera.get();
    EXPECT_NEAR(math::Distance(CameraMove::Instance()->posePosition(), ref->node().position()), 0.f, 1e-3f);
    EXPECT_NEAR(CameraMove::Instance()->cam()->fieldOfView, ref->fieldOfView, 1e-3f);
}

TEST_F(ArenaTransitionsTest, TheExitBringsTheBoardAndTheHeroBackAndTheTileWaitsForThePerkChoice) {
    ArenaSite* arena = EnterFight();
    ASSERT_NE(arena, nullptr);
    Ref<GameObject> arenaObj(arena->gameObject());
    Ref<GameObject> pivot = board->scalePivot;
    bool completed = false;
    board->ExitArena([&] { completed = true; });
    EXPECT_EQ(TestArena::counts.loots, 1);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("ExitArena!", LogLevel::Error); }, 60));
    // The figure came home before the arena went, so it outlives it.
    EXPECT_EQ(Hero().parent(), nullptr);
    EXPECT_TRUE(board->player->gameObject()->activeInHierarchy());
    EXPECT_EQ(Hero().position(), board->TilePosition(7));
    EXPECT_EQ(Hero().localScale(), Vec3(1));
    EXPECT_EQ(board->node().parent(), nullptr);
    EXPECT_EQ(board->node().localScale(), Vec3(1));
    EXPECT_TRUE(board->Tile(7)->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(screens->IsOpen(Popup::PerkSelect));
    EXPECT_FALSE(completed);
    Frames(2);
    EXPECT_FALSE(arenaObj);
    EXPECT_FALSE(pivot);
    EXPECT_NE(PlayerMovement::Instance(), nullptr);
    // Skipping the choice completes the tile too: any close does.
    ASSERT_TRUE(screens->Close(Popup::PerkSelect));
    EXPECT_TRUE(completed);
    // The camera goes back to the follow.
    EXPECT_TRUE(FramesUntil([&] { return !CameraMove::Instance()->isInCombat; }, 60));
}

TEST_F(ArenaTransitionsTest, TheBossArenaOpensInTheBoardAndADeadHeroGetsNoVictory) {
    Layout({});
    board->loopCount = board->totalLoops;
    board->playerCurrentTile = 0;
    board->KeepMoving(0);
    ASSERT_TRUE(FramesUntil([&] { return TestArena::counts.loads == 1; }, 200));
    EXPECT_EQ(TestArena::counts.lastDifficulty, -1);
    ArenaSite* arena = board->combatArena.get();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->gameObject()->name(), "TestBossArena");
    EXPECT_NEAR(board->scalePivot->node().localScale().x, MainBoard::kBossBoardScale, 1e-5f);
    EXPECT_TRUE(arena->arenaGraphics->activeSelf());
    EXPECT_NEAR(arena->arenaGraphics->node().localScale().x, MainBoard::kArenaScale / MainBoard::kBossBoardScale, 1e-4f);
    EXPECT_FALSE(board->bossAnimator->activeSelf());
    EXPECT_FALSE(board->player->gameObject()->activeSelf());
    EXPECT_EQ(Hero().parent(), &arena->node());
    // Watched like a fight: the in-game panel, no dice lying on the island.
    EXPECT_TRUE(screens->IsPanelActive(BoardScreens::Panel::Ingame));
    for (const Ref<GameObject>& die : board->diceThrowerPrecalc->diceSource) EXPECT_FALSE(die->activeSelf());
    // The boss and the hero fall together: the run is lost, the handler only lets go.
    run.heroDead = true;
    run.allEnemiesDied.Invoke();
    EXPECT_FALSE(board->IsWaitingForBoss());
    EXPECT_FALSE(screens->IsOpen(Popup::GameOver));
    EXPECT_FALSE(screens->gameOverWon.has_value());
}

TEST_F(ArenaTransitionsTest, AMissingArenaTemplateSaysSoAndWaits) {
    board->arena = "Test/NoSuchArena";
    Layout({{7, TileType::Combat}});
    board->playerCurrentTile = 6;
    board->EnterArenaSimple();
    EXPECT_TRUE(log->Contains("No arena template to enter: arena", LogLevel::Error));
    EXPECT_FALSE(board->combatArena);
    EXPECT_FALSE(board->scalePivot);
    EXPECT_EQ(board->node().parent(), nullptr);
}

TEST_F(ArenaTransitionsTest, EveryBoardStartsItsCollectedCoinsAfresh) {
    EXPECT_EQ(run.coinsCollectedResets, 1);
}

}  // namespace
}  // namespace tl
