#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "game/board/CameraMove.h"
#include "game/board/GameManager.h"
#include "game/progression/PlayerData.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;
using Panel = BoardScreens::Panel;

TEST_F(BoardTest, ABoardStartsARunFromScratch) {
    EXPECT_EQ(run.perksReset, 1);
    EXPECT_EQ(run.coins, 0);
    EXPECT_EQ(board->playerCurrentTile, 0);
    EXPECT_EQ(board->loopCount, 0);
    EXPECT_EQ(HeroPosition(), board->TilePosition(0));
    EXPECT_NE(board->mustHitArmoryIdx, -1);  // the content has armories and the hero few weapons
    EXPECT_NE(MainBoard::DiceThrower(), nullptr);
}

TEST_F(BoardTest, StartUpSwitchesSoundOffAndOpensHome) {
    BoardPlayerData::Install(nullptr);  // the saved settings themselves
    PlayerData::Settings::SoundEnabled.value(true);
    PlayerData::Settings::MusicEnabled.value(true);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(GameManager::IsInit);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(PlayerData::Settings::SoundEnabled.value());
    EXPECT_FALSE(PlayerData::Settings::MusicEnabled.value());
    EXPECT_TRUE(screens->IsPanelActive(Panel::Home));
    EXPECT_EQ(screens->calls.back(), "OpenOverlay:BottomBar");
    EXPECT_NE(gm->uiCam(), nullptr);
    EXPECT_NE(gm->uiCam(), gm->cam());
}

TEST_F(BoardTest, GoingHomeReloadsTheBoardAndOpensMainBeforeTheRoll) {
    SceneManager::RegisterScene(kBoardSceneName, BuildBoardScene);
    GameManager* gm = GameManager::Instance();
    screens->active[Panel::Main] = false;
    run.coins = 300;
    gm->GoHome();
    Frames(2);
    MainBoard* fresh = MainBoard::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, board);
    EXPECT_EQ(run.coins, 0);
    ASSERT_GE(screens->calls.size(), 2u);
    EXPECT_EQ(screens->calls[screens->calls.size() - 2], "OpenPanel:Main");
    EXPECT_EQ(screens->calls.back(), "ReadyToRoll");
    // The fresh board's tiles pop up with their dress: there is no play button before this run.
    Frames(60);
    for (BoardTile* t : fresh->tiles) EXPECT_TRUE(t->icon) << t->idx;
    // A later scene change does not roll again: the handler unsubscribed itself.
    SceneManager::LoadScene(kBoardSceneName);
    Frames(2);
    EXPECT_EQ(screens->readyToRoll, 1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(BoardTest, PlayShowsTheBoardPopsTheTilesAndReturnsToTheHero) {
    CameraMove* cam = CameraMove::Instance();
    const Vec3 rest = cam->node().position();
    board->StartPlay();
    Frames(40);  // 0.67 s: at the overview, shaking
    EXPECT_TRUE(cam->isInCombat);
    EXPECT_TRUE(cam->isShakingCamera);
    EXPECT_FALSE(board->Tile(39)->icon);
    Frames(40);  // 1.33 s: the tiles pop, the main panel is open
    EXPECT_TRUE(screens->IsPanelActive(Panel::Main));
    ASSERT_TRUE(FramesUntil([&] { return !cam->isInCombat; }, 400));
    EXPECT_GT(Time::time(), 3.4f);
    EXPECT_LT(glm::length(cam->node().position() - rest), 0.05f);
    EXPECT_EQ(cam->node().position(), cam->posePosition());
    for (BoardTile* t : board->tiles) EXPECT_TRUE(t->icon) << t->idx;
}

}  // namespace
}  // namespace tl
