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

// The canvas and what the tests reach on it.
struct ScreensCanvas {
    static constexpr Color kBoard{0.25f, 0.7f, 0.95f, 1};

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasController* controller = nullptr;
    Button* boardButton = nullptr;
    PausePopup* pause = nullptr;
    SettingsPopup* settings = nullptr;
    ScreenBuilder::Built pauseParts, settingsParts;
    FadeImage* fade = nullptr;
    GameObject* blocker = nullptr;

    void Build() {
        root = GameObject::Create("Canvas");
        root->SetActive(false);  // the controller wakes once its arrays are filled
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<RectNode>()->Stretch();
        controller = root->AddComponent<CanvasController>();
        GameObject* board = ScreenBuilder::Fill(root->node(), "Board");
        board->AddComponent<UiImage>()->SetColor(kBoard);
        boardButton = ScreenBuilder::PillButton(board->node(), "BoardButton", "ROLL", IconShape::Die,
                                                ScreenBuilder::kOrange, {0.5f, 0.5f}, {0, 0}, {600, 200});
        pause = BuildPausePopup(root->node(), &pauseParts);
        settings = BuildSettingsPopup(root->node(), &settingsParts);
        controller->popups = {pause->gameObject(), settings->gameObject()};
        fade = ScreenBuilder::FadeToBlack(root->node());
        controller->fadeToBlackImage = fade;
        blocker = ScreenBuilder::InteractionBlocker(root->node());
        controller->interactionBlocker = blocker;
        root->SetActive(true);
    }
};

// Content, a clean store and the canvas, for one test.
inline void ResetScreensState() {
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    Resources::ClearAssets();
    Prefs::Reset();
    PersistentDataBase::ResetAllCachesForTests();
    UIQueue::ClearQueue();
    PausePopup::SetGoHomeAction(nullptr);
}

class BuiltScreensTest : public EngineTest, protected ScreensCanvas {
protected:
    using Popups = CanvasController::Popups;

    void SetUp() override {
        EngineTest::SetUp();
        ResetScreensState();
        Build();
        boardButton->onClick.Subscribe([this] { ++boardClicks; });
    }
    void TearDown() override {
        engine.reset();
        Time::SetTimeScale(1);
        ResetScreensState();
        EngineTest::TearDown();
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

    int boardClicks = 0;
};

}  // namespace tl::test
