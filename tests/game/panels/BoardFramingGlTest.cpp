// The board drawn by the GL renderer in a real window, in the follow pose and the overview:
// every tile's corners project inside the safe area, and the pixel at each tile's centre is a
// tile's, not the sky behind the board. Saves the shots under the build's screenshots folder.
// Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "engine/input/InputModule.h"
#include "engine/platform/WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiModule.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/board/BoardTile.h"
#include "game/board/CameraMove.h"
#include "game/board/GameManager.h"
#include "game/board/MainBoard.h"
#include "game/panels/CanvasBoardScreens.h"
#include "game/panels/GameCanvas.h"
#include "game/screens/CanvasController.h"
#include "game/screens/SettingsPopup.h"
#include "support/OffscreenGl.h"

namespace tl::test {
namespace {

class BoardFramingGl : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        UninstallBoardSeams();
    }
    // The board scene and the game's canvas; `run`: dressed tiles and the main panel, as after
    // the play button, else the home panel over the undressed board, as at launch.
    bool Open(Vec2 size = {540, 960}, bool run = true) {
        SdlPlatformOptions window;
        window.width = static_cast<int>(size.x);
        window.height = static_cast<int>(size.y);
        window.safeAreaInsets = kInsets;
        std::string skip;
        auto platform = OpenWindowOrSkip(window, &skip);
        if (!platform) return false;
        engine = std::make_unique<Engine>(std::move(platform));
        GlRendererOptions drawing;
        drawing.drawOnlyRequestedFrames = true;  // only the shots are drawn
        renderer = AddOffscreenUi(*engine, drawing);
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        EXPECT_TRUE(LoadBoardContent(&error) && LoadPanelContent(&error)) << error;
        UninstallBoardSeams();
        BoardScreens::Install(std::make_shared<CanvasBoardScreens>());
        BuildBoardScene(*SceneManager::GetActiveScene());
        BuildGameCanvas();
        engine->Frame(1.0 / 60);
        board = MainBoard::Instance();
        if (!board) return false;
        if (run) {
            board->InitTiles();
            CanvasController::Open(CanvasController::Panels::Main);
        } else {
            GameManager::Instance();  // as at launch: it opens the home panel
        }
        return renderer->ok() && board;
    }
    Image Shot(const std::string& file) {
        Image img;
        renderer->RequestCapture([&](const Image& i) { img = i; });
        engine->Frame(1.0 / 60);
        std::filesystem::create_directories(TL_SCREENSHOT_DIR);
        if (!img.empty()) img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/" + file);
        return img;
    }
    void ExpectEveryTileInFrame(const Image& img, const std::string& pose) {
        ASSERT_FALSE(img.empty());
        const Camera* cam = CameraMove::Instance()->cam();
        const Vec2 size = engine->platform().ScreenSize();
        auto content = BoardContent::LoadedOrLog();
        for (BoardTile* t : board->tiles) {
            const Vec3 centre = board->TilePosition(t->idx);
            const float h = 0.5f * (t->isCorner ? content->layout.cornerSize : content->layout.tileSize);
            for (Vec2 c : {Vec2(-h, -h), Vec2(-h, h), Vec2(h, -h), Vec2(h, h)}) {
                const Vec3 p = cam->WorldToScreenPoint(centre + Vec3(c.x, 0, c.y));
                EXPECT_TRUE(p.z > 0 && p.x >= kInsets.x && p.x <= size.x - kInsets.z && p.y >= kInsets.y &&
                            p.y <= size.y - kInsets.w)
                    << pose << ": tile " << t->idx << " corner at " << p.x << ", " << p.y;
            }
            const Vec3 p = cam->WorldToScreenPoint(centre);
            const Color px = img.GetPixel(int(p.x), int(p.y));
            const Color sky = cam->backgroundColor;
            const float d = std::abs(px.r - sky.r) + std::abs(px.g - sky.g) + std::abs(px.b - sky.b);
            EXPECT_GT(d, 0.08f) << pose << ": sky where tile " << t->idx << " should be";
        }
    }

    static constexpr Vec4 kInsets{0, 30, 0, 70};
    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    MainBoard* board = nullptr;
};

TEST_F(BoardFramingGl, TheFollowAndTheOverviewShowEveryTile) {
    if (!Open()) GTEST_SKIP() << "no display";
    for (int i = 0; i < 200; ++i) engine->Frame(1.0 / 60);
    ExpectEveryTileInFrame(Shot("board_follow.png"), "follow");
    CameraMove::Instance()->SetCombatCam(board->fullBoardCameraRef.get(), 0.5f);
    for (int i = 0; i < 45; ++i) engine->Frame(1.0 / 60);
    ExpectEveryTileInFrame(Shot("board_overview.png"), "overview");
}

// The settings popup over the home screen on the game's own canvas, at the size of the
// pictures in docs/: the card with its title ribbon and every switch lie inside the safe area.
TEST_F(BoardFramingGl, TheSettingsPopupOverHomeFitsTheSafeArea) {
    if (!Open({1080, 1920}, false)) GTEST_SKIP() << "no display";
    for (int i = 0; i < 30; ++i) engine->Frame(1.0 / 60);
    CanvasController::Open(CanvasController::Popups::Settings);
    for (int i = 0; i < 40; ++i) engine->Frame(1.0 / 60);
    ASSERT_FALSE(Shot("settings_popup.png").empty());
    SettingsPopup* settings = CanvasController::GetPopup<SettingsPopup>();
    ASSERT_TRUE(settings && settings->gameObject()->activeInHierarchy());
    std::vector<SceneNode*> parts;
    auto collect = [&](auto&& self, SceneNode& n) -> void {
        const std::string& name = n.gameObject()->name();
        if (name == "Card" || name == "Ribbon" || name == "Switch") parts.push_back(&n);
        for (int i = 0; i < n.childCount(); ++i) self(self, *n.GetChild(i));
    };
    collect(collect, settings->node());
    const Vec2 size = engine->platform().ScreenSize();
    for (SceneNode* n : parts) {
        for (Vec2 c : n->gameObject()->GetComponent<RectNode>()->ScreenCorners()) {
            EXPECT_TRUE(c.x >= kInsets.x && c.x <= size.x - kInsets.z && c.y >= kInsets.y && c.y <= size.y - kInsets.w)
                << n->gameObject()->name() << " corner at " << c.x << ", " << c.y;
        }
    }
    EXPECT_GE(parts.size(), 5u) << "the card, its ribbon and three switches";
}

}  // namespace
}  // namespace tl::test
