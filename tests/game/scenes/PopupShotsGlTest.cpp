// The game drawn by the GL renderer at 1080x1920 with the perk choice, the armory, the wheel of
// fate and the piggy bank open over the board, and a rewarded advert playing over the perk choice: each popup's card
// is drawn in its panel colour where it is laid out, and the advert covers the whole screen.
// Saves the shots under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "GameShotsFixture.h"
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

class PopupShotsGl : public GameShotsTest {
protected:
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
