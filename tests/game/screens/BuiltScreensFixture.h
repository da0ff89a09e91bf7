#pragma once
// A real UI canvas (540x960 screen, 1080x1920 canvas units) with the canvas controller, the
// built pause and settings popups from content, a tappable "BoardButton" under them, the fade
// image and the interaction blocker, as the game canvas puts them together.
#include <string>
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "game/progression/PersistentData.h"
#include "game/screens/CanvasController.h"
#include "game/screens/PausePopup.h"
#include "game/screens/PauseSettingsScreens.h"
#include "game/screens/ScreenBuilder.h"
#include "game/screens/SettingsPopup.h"
#include "game/screens/UIQueue.h"
#include "support/EngineFixture.h"

namespace tl::test {

class BuiltScreensTest : public EngineTest {
protected:
    using Popups = CanvasController::Popups;
    static constexpr Color kBoard{0.25f, 0.7f, 0.95f, 1};

    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        Resources::ClearAssets();
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        UIQueue::ClearQueue();
        BuildCanvas();
    }
    void TearDown() override {
        PausePopup::SetGoHomeAction(nullptr);
        UIQueue::ClearQueue();
        engine.reset();
        Time::SetTimeScale(1);
        Prefs::Reset();
        PersistentDataBase::ResetAllCachesForTests();
        EngineTest::TearDown();
    }

    void BuildCanvas() {
        root = GameObject::Create("Canvas");
        root->SetActive(false);  // the controller wakes once its arrays are filled
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<RectNode>()->Stretch();
        controller = root->AddComponent<CanvasController>();
        GameObject* board = ScreenBuilder::Fill(root->node(), "Board");
        board->AddComponent<UiImage>()->SetColor(kBoard);
        boardButton = ScreenBuilder::PillButton(board->node(), "BoardButton", "ROLL", IconShape::Die,
                                                ScreenBuilder::kOrange, {0.5f, 0.5f}, {0, 0}, {600, 200});
        boardButton->onClick.Subscribe([this] { ++boardClicks; });
        pause = BuildPausePopup(root->node(), &pauseParts);
        settings = BuildSettingsPopup(root->node(), &settingsParts);
        controller->popups = {pause->gameObject(), settings->gameObject()};
        fade = ScreenBuilder::FadeToBlack(root->node());
        controller->fadeToBlackImage = fade;
        blocker = ScreenBuilder::InteractionBlocker(root->node());
        controller->interactionBlocker = blocker;
        root->SetActive(true);
    }

    // Opens a popup and lets its opening animation finish.
    void OpenAndSettle(Popups p) {
        CanvasController::Open(p);
        Frames(30);
    }
    bool Tap(const std::string& path) {
        const bool ok = UiAutomation::TapButtonByPath(path);
        Frames(3);
        return ok;
    }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasController* controller = nullptr;
    Button* boardButton = nullptr;
    int boardClicks = 0;
    PausePopup* pause = nullptr;
    SettingsPopup* settings = nullptr;
    ScreenBuilder::Built pauseParts, settingsParts;
    FadeImage* fade = nullptr;
    GameObject* blocker = nullptr;
};

}  // namespace tl::test
