/*
 * Plays the game from its first scene to the board on a headless engine, tapping buttons as a
 * player would and reading the outcome from panels, the board, the log and the clock. The scene
 * tests load scene 0 and run frames until the active scene has build index 1; panels and the board
 * are looked up only after that. Waits are bounded by a number of frames, so a step that never
 * comes fails the test instead of hanging it. The content test loads no scene: it reads a damaged
 * copy of the content and checks the error text.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/feedback/FlashEffect.h"
#include "game/feedback/ScaleEffect.h"
#include "game/panels/BottomBarUI.h"
#include "game/panels/HomeUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/SplashScreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/CanvasController.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

TEST_F(GameTest, ThePreloaderWaitsForTheSdkThenTheBoardOpensOnHome) {
    SceneManager::LoadScene(0);
    // The SDK start began in SetUp, and five frames are too few to finish it, so the preloader
    // must still be the active scene.
    Frames(5);
    EXPECT_EQ(Active()->name(), kPreloaderSceneName);
    ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1; }, 60));
    EXPECT_EQ(Active()->name(), "BoardGame_Concept");
    Frames(2);
    ASSERT_NE(MainBoard::Instance(), nullptr);
    ASSERT_NE(CanvasController::GetPanel<HomeUI>(), nullptr);
    EXPECT_TRUE(CanvasController::GetPanel<HomeUI>()->gameObject()->activeSelf());
    EXPECT_FALSE(log->Contains("No Overlay with name: BottomBar"));
    BottomBarUI* bar = CanvasController::GetOverlay<BottomBarUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "home opens with the bottom bar";

    Frames(20);  // the home panel's opening
    ASSERT_TRUE(Tap("Canvas/Home/PlayButton"));
    // GetPanel also finds a panel that is not active, as the check on the closed home panel below
    // relies on, so the wait has to look at activeSelf.
    MainUI* main = CanvasController::GetPanel<MainUI>();
    ASSERT_TRUE(FramesUntil([&] { return main->gameObject()->activeSelf(); }, 120));
    EXPECT_FALSE(CanvasController::GetPanel<HomeUI>()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the play button closes the bar";
    ASSERT_TRUE(FramesUntil([&] { return main->goalBox && main->goalBox->activeSelf(); }, 60));
    EXPECT_EQ(main->goalText->text, "DEFEAT THE BOSS\r\nPass around 3 times to fight");
}

// The first frames show the splash, not an empty sky: its bar fills while the SDK starts and
// never runs ahead of it, goes full with the board, then the splash fades and is gone.
TEST_F(GameTest, TheSplashFillsWhileThePreloaderWaitsThenFadesOverHome) {
    SceneManager::LoadScene(0);
    Frames(1);
    GameObject* root = SceneManager::KeepAliveScene()->FindByName("Splash");
    ASSERT_NE(root, nullptr) << "it outlives the preloader's scene";
    auto* splash = root->GetComponent<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    // The Ref turns false once the splash is destroyed, while the plain pointer would dangle. That
    // is why the waits below test alive before they read through splash.
    Ref<SplashScreen> alive(splash);
    float last = splash->shown();
    while (Active()->buildIndex() == 0) {
        // The small margin allows for float rounding. The bar is compared with the SDK's progress
        // before the frame, then must not have dropped after it.
        ASSERT_LE(splash->shown(), AdsSdk::StartProgress() + 1e-6f);
        Frames(1);
        ASSERT_TRUE(alive) << "it stays until the board is there";
        ASSERT_GE(splash->shown(), last);
        last = splash->shown();
        // Bounds the loop: if the board never opens, the test fails at frame 120.
        ASSERT_LT(Time::frameCount(), 120);
    }
    EXPECT_GT(last, 0.3f) << "the bar moved while the player waited";
    // A splash that vanishes early also ends this wait, and the next line then fails; the bar has
    // to be seen full before the splash goes.
    ASSERT_TRUE(FramesUntil([&] { return !alive || splash->shown() >= 1.f; }, 30));
    ASSERT_TRUE(alive);
    EXPECT_EQ(splash->percent->text, "LOADING 100%");
    ASSERT_TRUE(FramesUntil([&] { return !alive || splash->group->alpha < 0.5f; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return !alive; }, 60));
    EXPECT_EQ(SceneManager::KeepAliveScene()->FindByName("Splash"), nullptr);
    EXPECT_TRUE(CanvasController::GetPanel<HomeUI>()->gameObject()->activeSelf());
}

TEST_F(GameTest, PauseStopsTheGameAndHomeReloadsTheBoardReadyToRoll) {
    SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1; }, 60));
    Frames(20);
    ASSERT_TRUE(Tap("Canvas/Home/PlayButton"));
    Frames(90);
    // Kept only to compare addresses after the reload, never to read from the old board.
    MainBoard* first = MainBoard::Instance();
    ASSERT_TRUE(Tap("Canvas/Main/TopBar/PauseButton"));
    EXPECT_EQ(Time::timeScale(), 0.f);
    // Frames go on while the time scale is 0, and the popup's button must take a tap in that
    // state.
    Frames(20);
    ASSERT_TRUE(Tap("Canvas/Pause/Card/GoHomeButton"));
    Frames(30);
    EXPECT_EQ(Time::timeScale(), 1.f);
    ASSERT_NE(MainBoard::Instance(), nullptr);
    EXPECT_NE(MainBoard::Instance(), first) << "a fresh board";
    // Going home from the pause leads to the main panel with the roll button live, not to the home
    // panel seen at start-up.
    EXPECT_TRUE(CanvasController::GetPanel<MainUI>()->gameObject()->activeSelf());
    EXPECT_TRUE(UiAutomation::IsInteractable("Canvas/Main/RollButton"));
}

TEST_F(GameTest, StartUpInitsTheLevelAssetsAndEveryHopBouncesAndFlashesItsTile) {
    SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1; }, 60));
    Frames(2);
    EXPECT_FALSE(log->Contains("Board link not connected: initLevelAssets"));
    MainBoard* board = MainBoard::Instance();
    ASSERT_NE(board, nullptr);
    // With a roll of 2, tile 1 is a stop on the way, so the wait catches the hero in the middle of
    // the move.
    board->RolledDice(2);
    GameObject* first = board->Tile(1)->gameObject();
    ASSERT_TRUE(FramesUntil([&] { return board->playerCurrentTile == 1; }, 120));
    EXPECT_NE(first->GetComponent<ScaleEffect>(), nullptr) << "the bounce of the tile the hero lands on";
    EXPECT_NE(first->GetComponent<FlashEffect>(), nullptr) << "and its flash";
}

TEST_F(GameTest, BrokenContentNamesTheFileAndTheField) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("tileloop-content-" + std::to_string(::getpid()));
    // A folder left by an earlier run would make the copy fail, since it is not told to overwrite
    // existing files.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(TILELOOP_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    { std::ofstream(dir / "assets" / "LevelAssets.json") << R"({"funnelDataList": [{"funnelName": 7}]})"; }
    // The stream above was a temporary, so the damaged file is already written and closed. Its
    // funnelName is the number 7 where text is expected, in the first list entry, hence the [0] in
    // the path looked for below.
    Resources::SetContentDir(dir.string());
    std::string error;
    EXPECT_FALSE(LoadGameContent(&error));
    EXPECT_NE(error.find("assets/LevelAssets.json"), std::string::npos) << error;
    EXPECT_NE(error.find("funnelDataList[0].funnelName"), std::string::npos) << error;
    // The content folder is set back before the copy is deleted. The checks above are EXPECTs, so
    // this clean-up runs even when one of them fails.
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tl::test
