// An open popup takes every press inside the screen: a tap where a button of the panel under
// it stands reaches the popup (or its dimmed backdrop), never that button.
#include <gtest/gtest.h>
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiModule.h"
#include "game/panels/MainUI.h"
#include "game/screens/CanvasController.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

struct UnderPopupCase {
    const char* name;         // the case's name in the test list
    bool onBoard;             // the case starts on the main panel (else on home)
    const char* opener;       // the button that opens the popup
    const char* popup;        // the popup's path, open once the opener was tapped
    const char* under;        // a button of the panel under the popup
};

const UnderPopupCase kCases[] = {
    {"settings over home", false, "Canvas/Home/SettingsButton", "Canvas/Settings", "Canvas/Home/PlayButton"},
    {"pause over the board", true, "Canvas/Main/TopBar/PauseButton", "Canvas/Pause", "Canvas/Main/RollButton"},
    {"pause over the map button", true, "Canvas/Main/TopBar/PauseButton", "Canvas/Pause", "Canvas/Main/TopBar/MapButton"},
};

class PopupBlocksInputTest : public GameTest, public ::testing::WithParamInterface<UnderPopupCase> {};

TEST_P(PopupBlocksInputTest, ATapOnAButtonUnderAnOpenPopupDoesNotReachIt) {
    {
        const UnderPopupCase& c = GetParam();
        SceneManager::LoadScene(0);
        ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1; }, 60));
        Frames(20);
        if (c.onBoard) {
            ASSERT_TRUE(Tap("Canvas/Home/PlayButton"));
            MainUI* main = CanvasController::GetPanel<MainUI>();
            ASSERT_TRUE(FramesUntil([&] { return main->gameObject()->activeSelf(); }, 120));
            Frames(90);
        }
        Button* under = UiAutomation::FindButton(c.under);
        ASSERT_NE(under, nullptr);
        ASSERT_TRUE(under->IsInteractable()) << "the button works before the popup opens";
        const Vec2 at = UiAutomation::ScreenCenter(*under->gameObject());
        ASSERT_EQ(UiModule::Find()->ButtonAt(at), under) << "nothing covers it yet";
        int clicks = 0;
        ScopedSubscription counted = under->onClick.SubscribeScoped([&] { ++clicks; });
        ASSERT_TRUE(Tap(c.opener));
        Frames(60);  // the opening animation is over: only the popup stands in the way
        GameObject* popup = UiAutomation::Find(c.popup);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->activeInHierarchy());
        EXPECT_NE(UiModule::Find()->ButtonAt(at), under);
        Input::InjectTap(at);
        Frames(3);
        EXPECT_EQ(clicks, 0) << c.under << " was reached through " << c.popup;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupBlocksInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UnderPopupCase>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name) if (ch == ' ') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace tl::test
