#pragma once
// The whole game in a test: the game's modules on a headless engine, the real content, both
// scenes registered, the parts connected and the SDK starting. Load scene 0 to begin.
#include <gtest/gtest.h>
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "game/analytics/AdsSdk.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIQueue.h"
#include "support/EngineFixture.h"

namespace tl::test {

// The real content read, both scenes registered, the parts connected and the SDK starting.
inline void PrepareGame() {
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(LoadGameContent(&error)) << error;
    ASSERT_TRUE(RegisterGameScenes());
    UninstallBoardSeams();
    UIQueue::ClearQueue();
    ConnectGameParts();
    AdsSdk::Reset();
    AdsSdk::Initialize();
}

// Taps the button at its centre through injected input; false when it is not tappable.
inline bool InjectTapOn(const std::string& path) {
    Button* b = UiAutomation::FindButton(path);
    if (!b || !b->IsInteractable()) return false;
    Input::InjectTap(UiAutomation::ScreenCenter(*b->gameObject()));
    return true;
}

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallGameModules(*engine, true);
        PrepareGame();
    }
    void TearDown() override {
        EngineTest::TearDown();
        UninstallBoardSeams();
        PausePopup::SetGoHomeAction(nullptr);
        ScreenSounds::SetPlayer(nullptr);
        AdsSdk::Reset();
    }
    Scene* Active() const { return SceneManager::GetActiveScene(); }
    // Taps the button and lets the tap land; false when it is not tappable.
    bool Tap(const std::string& path) {
        if (!InjectTapOn(path)) return false;
        Frames(3);
        return true;
    }
};

}  // namespace tl::test
