// The game drawn by the GL renderer at 1080x1920 with the perk choice, the armory, the wheel of
// fate and the piggy bank open over the board, and a rewarded advert playing over the perk choice: each popup's card
// is drawn in its panel colour where it is laid out, and the advert covers the whole screen.
// Saves the shots under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "GameFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/WindowFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiAutomation.h"
#include "game/feedback/AudioUpdateModule.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ScreenBuilder.h"
#include "game/screens/ScreenSounds.h"
#include "support/OffscreenGl.h"

namespace tl::test {
namespace {

using Popups = CanvasController::Popups;

bool Near(const Color& a, const Color& b, float tol = 0.05f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class PopupShotsGl : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        UninstallBoardSeams();
        PausePopup::SetGoHomeAction(nullptr);
        ScreenSounds::SetPlayer(nullptr);
        UIQueue::ClearQueue();
    }
    // The game up to the board's main panel, as after the play button.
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
        engine->AddModule<PhysicsModule>();
        engine->AddModule<AudioUpdateModule>();
        PrepareGame();
        SceneManager::LoadScene(0);
        for (int i = 0; i < 120 && SceneManager::GetActiveScene()->buildIndex() != 1; ++i) Frame();
        Frames(30);
        if (!Tap("Canvas/Home/PlayButton")) return false;
        Frames(60);
        return renderer->ok();
    }
    void Frame() { engine->Frame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Tap(const std::string& path) {
        if (!InjectTapOn(path)) return false;
        Frames(3);
        return true;
    }
    Image Shot(const std::string& file) {
        Image img;
        renderer->RequestCapture([&](const Image& i) { img = i; });
        Frame();
        std::filesystem::create_directories(TL_SCREENSHOT_DIR);
        if (!img.empty()) img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/" + file);
        return img;
    }
    // The panel's own colour just inside its border, halfway up its left side.
    void ExpectCardDrawn(const Image& img, Popups popup) {
        const std::string name = canvas_screens::ScreenEnumName(popup);
        GameObject* card = UiAutomation::Find("Canvas/" + name + "/Card");
        ASSERT_NE(card, nullptr) << name;
        const auto c = card->GetComponent<RectNode>()->ScreenCorners();
        const auto look = ScreenBuilder::LoadLayout(name);
        ASSERT_TRUE(look);
        const Color px = img.GetPixel(int(c[0].x + 30), int((c[0].y + c[2].y) * 0.5f));
        EXPECT_TRUE(Near(px, look->panelColor)) << name << ": " << px.r << ", " << px.g << ", " << px.b;
    }

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
};

TEST_F(PopupShotsGl, ThePerkPopupsAndTheWheelOverTheBoardAndAnAdvertOverAll) {
    if (!Open()) GTEST_SKIP() << "no display";
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 45);
    const struct {
        Popups popup;
        const char* file;
    } shots[] = {
        {Popups::PerkSelect, "perk_choice.png"},
        {Popups::Armory, "armory.png"},
        {Popups::OuijaWheelOfFate, "wheel_of_fate.png"},
        {Popups::PiggyBank, "piggy_bank.png"},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        CanvasController::Open(s.popup);
        Frames(45);
        const Image img = Shot(s.file);
        ASSERT_FALSE(img.empty());
        ExpectCardDrawn(img, s.popup);
        CanvasController::CloseAllPopups();
        Frames(5);
    }

    CanvasController::Open(Popups::PerkSelect);
    Frames(45);
    ASSERT_TRUE(Tap("Canvas/PerkSelect/Card/AdvertRerollButton"));
    Frames(60);
    ASSERT_TRUE(AdsSdk::IsShowingRewardedVideo());
    const Image img = Shot("advert.png");
    ASSERT_FALSE(img.empty());
    for (Vec2 p : {Vec2(20, 20), Vec2(20, 1900), Vec2(1060, 960)}) {
        const Color px = img.GetPixel(int(p.x), int(p.y));
        EXPECT_TRUE(Near(px, {0.05f, 0.04f, 0.09f, 1})) << "the advert's backdrop covers " << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace tl::test
