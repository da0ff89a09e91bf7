// The built popups drawn by the GL renderer over a coloured board (offscreen target): the
// backdrop darkens the board, the card, the switches and their knobs are where the layout puts
// them. Saves the shots under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "BuiltScreensFixture.h"
#include "engine/input/InputModule.h"
#include "engine/platform/WindowFixture.h"
#include "support/OffscreenGl.h"
#include "engine/render/GlRenderer.h"
#include "game/progression/PlayerData.h"

namespace tl::test {
namespace {

bool Near(const Color& a, const Color& b, float tol = 0.04f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string Describe(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class ScreensGl : public ::testing::Test {
protected:
    void SetUp() override { ResetScreensState(); }
    void TearDown() override {
        engine.reset();
        Time::SetTimeScale(1);
        ResetScreensState();
    }
    bool Open() {
        std::string skip;
        auto platform = OpenWindowOrSkip(SdlPlatformOptions{}, &skip);
        if (!platform) return false;
        engine = std::make_unique<Engine>(std::move(platform));
        renderer = AddOffscreenUi(*engine);  // the window's 540x960
        screens.Build();
        return renderer->ok();
    }
    // A few bright tiles on the board, so the shot shows what the backdrop dims.
    void Tiles() {
        const Color colours[] = {ScreenBuilder::kOrange, ScreenBuilder::kGreen, ScreenBuilder::kPurple,
                                 ScreenBuilder::kRed, {1.f, 0.82f, 0.25f, 1}};
        SceneNode& board = *screens.root->node().Find("Board");
        for (int i = 0; i < 10; ++i) {
            const float x = 90.f + 225.f * float(i % 5), y = i < 5 ? 1760.f : 160.f;
            GameObject* tile = ScreenBuilder::Rect(board, "Tile" + std::to_string(i), {0, 0}, {x - 90, y - 90}, {180, 180});
            ScreenBuilder::Rounded(*tile, colours[i % 5], 36, 8, Color::White());
        }
    }
    // Opens the popup, lets it settle and draws a frame.
    Image Shot(CanvasController::Popups popup, const std::string& file) {
        Tiles();
        CanvasController::Open(popup);
        for (int i = 0; i < 40; ++i) engine->Frame(1.0 / 60);
        Image img;
        renderer->RequestCapture([&](const Image& i) { img = i; });
        engine->Frame(1.0 / 60);
        std::filesystem::create_directories(TL_SCREENSHOT_DIR);
        if (!img.empty()) img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/" + file);
        return img;
    }
    static Color PixelAt(const Image& img, Vec2 screen) { return img.GetPixel(int(screen.x), int(screen.y)); }
    static Color Over(const Color& below, const Color& above) {
        return {below.r + (above.r - below.r) * above.a, below.g + (above.g - below.g) * above.a,
                below.b + (above.b - below.b) * above.a, 1};
    }

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    ScreensCanvas screens;
};

TEST_F(ScreensGl, SettingsPopupDarkensTheBoardAndShowsEachSwitch) {
    if (!Open()) GTEST_SKIP() << "no display";
    PlayerData::Settings::MusicEnabled.value(false);  // one switch off, the others on
    const Image img = Shot(CanvasController::Popups::Settings, "settings_popup.png");
    ASSERT_FALSE(img.empty());

    const ScreenLayout look = *ScreenBuilder::LoadLayout("Settings");
    const Color dimmed = Over(ScreensCanvas::kBoard, look.backdropColor);
    const Color corner = PixelAt(img, {6, 6});
    EXPECT_TRUE(Near(corner, dimmed)) << "backdrop: " << Describe(corner) << " wanted " << Describe(dimmed);
    EXPECT_LT(corner.b, ScreensCanvas::kBoard.b - 0.2f) << "the board is darkened";

    const auto card = screens.settingsParts.card->GetComponent<RectNode>()->ScreenCorners();
    const float scale = img.width / 1080.f;
    const Vec2 inCard{card[0].x + 40 * scale, (card[0].y + card[2].y) * 0.5f};  // inside the border, beside the rows
    EXPECT_TRUE(Near(PixelAt(img, inCard), look.panelColor)) << "card: " << Describe(PixelAt(img, inCard));
    const Vec2 onBorder{card[0].x + 5 * scale, (card[0].y + card[2].y) * 0.5f};
    EXPECT_TRUE(Near(PixelAt(img, onBorder), look.panelBorderColor)) << "border: " << Describe(PixelAt(img, onBorder));

    struct Case {
        const char* setting;
        bool on;
    };
    for (const Case c : {Case{"Sound", true}, Case{"Music", false}, Case{"Vibrate", true}}) {
        SCOPED_TRACE(c.setting);
        SceneNode& sw = *screens.settingsParts.toggles.at(c.setting)->node().Find("Switch");
        const auto r = sw.gameObject()->GetComponent<RectNode>()->ScreenCorners();
        const float w = r[2].x - r[0].x, h = r[2].y - r[0].y;
        // The track's free end (away from the knob), above the ON / OFF word.
        const Vec2 track{c.on ? r[0].x + 0.2f * w : r[2].x - 0.2f * w, r[0].y + 0.82f * h};
        const Color want = c.on ? ScreenBuilder::kGreen : ScreenBuilder::kSwitchOff;
        EXPECT_TRUE(Near(PixelAt(img, track), want)) << "track: " << Describe(PixelAt(img, track));
        const Vec2 knob = sw.Find("Knob")->gameObject()->GetComponent<RectNode>()->ScreenCenter();
        EXPECT_TRUE(Near(PixelAt(img, knob), Color::White())) << "knob: " << Describe(PixelAt(img, knob));
        EXPECT_EQ(knob.x > (r[0].x + r[2].x) * 0.5f, c.on) << "the knob sits right when on";
    }
}

TEST_F(ScreensGl, PausePopupIsDrawnOverTheDimmedBoard) {
    if (!Open()) GTEST_SKIP() << "no display";
    const Image img = Shot(CanvasController::Popups::Pause, "pause_popup.png");
    ASSERT_FALSE(img.empty());
    const ScreenLayout look = *ScreenBuilder::LoadLayout("Pause");
    EXPECT_TRUE(Near(PixelAt(img, {6, 950}), Over(ScreensCanvas::kBoard, look.backdropColor)));
    const auto resume = screens.pauseParts.buttons.at("Resume")->GetComponent<RectNode>()->ScreenCorners();
    // Low in the middle of the face: clear of its text, shine, rim and lip.
    const Vec2 onFace{(resume[0].x + resume[2].x) * 0.5f, resume[0].y + 34 * (img.width / 1080.f)};
    const Color face = PixelAt(img, onFace);
    EXPECT_TRUE(Near(face, look.items[0].color)) << "resume button: " << Describe(face);
}

}  // namespace
}  // namespace tl::test
