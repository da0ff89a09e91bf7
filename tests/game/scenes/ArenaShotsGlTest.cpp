// The boss arena drawn by the GL renderer at 1080x1920: after the last loop the boss's island
// rises in the middle of the grown board and the camera looks over it at the hero and the boss.
// Saves the shot under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "GameFixture.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/WindowFixture.h"
#include "game/arena/ArenaController.h"
#include "game/board/MainBoard.h"
#include "game/feedback/AudioUpdateModule.h"
#include "game/hero/PlayerController.h"
#include "game/screens/PausePopup.h"
#include "support/OffscreenGl.h"

namespace tl::test {
namespace {

class ArenaShotsGl : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        UninstallBoardSeams();
        PausePopup::SetGoHomeAction(nullptr);
        ScreenSounds::SetPlayer(nullptr);
        UIQueue::ClearQueue();
    }
    bool Open() {
        SdlPlatformOptions window;
        window.width = 1080;
        window.height = 1920;
        window.fixedFrameDelta = 1.0 / 60;
        std::string skip;
        auto platform = OpenWindowOrSkip(window, &skip);
        if (!platform) return false;
        engine = std::make_unique<Engine>(std::move(platform));
        renderer = AddOffscreenUi(*engine);
        engine->AddModule<NavModule>();
        engine->AddModule<PhysicsModule>();
        engine->AddModule<AudioUpdateModule>();
        PrepareGame();
        SceneManager::LoadScene(0);
        for (int i = 0; i < 120 && SceneManager::GetActiveScene()->buildIndex() != 1; ++i) Frame();
        Frames(30);
        if (!InjectTapOn("Canvas/Home/PlayButton")) return false;
        Frames(240);
        return renderer->ok();
    }
    void Frame() { engine->Frame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Image Shot(const std::string& file) {
        Image img;
        renderer->RequestCapture([&](const Image& i) { img = i; });
        Frame();
        std::filesystem::create_directories(TL_SCREENSHOT_DIR);
        if (!img.empty()) img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/" + file);
        return img;
    }
    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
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
    const Image img = Shot("boss_arena.png");
    ASSERT_FALSE(img.empty());
    // The island fills the middle of the screen: not the sky's blue there.
    const Color middle = img.GetPixel(img.width / 2, img.height * 2 / 5);
    EXPECT_FALSE(middle.b > middle.g && middle.b > 0.8f) << middle.r << " " << middle.g << " " << middle.b;
}

}  // namespace
}  // namespace tl::test
