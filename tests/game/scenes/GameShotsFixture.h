#pragma once
// The whole game on a real 1080x1920 window drawn by the GL renderer into an offscreen target,
// opened up to the board's main panel (as after the play button), with shots saved under the
// build's screenshots folder. Open() is false without a display (the test skips).
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "GameFixture.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/WindowFixture.h"
#include "game/feedback/AudioUpdateModule.h"
#include "support/OffscreenGl.h"

namespace tl::test {

class GameShotsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        UninstallBoardSeams();
        PausePopup::SetGoHomeAction(nullptr);
        ScreenSounds::SetPlayer(nullptr);
        UIQueue::ClearQueue();
    }
    // `settle`: frames after the play button, for the main panel's opening. `beforeLoad` runs
    // once the engine exists, before the first scene (to set saved values); without `play` the
    // game stays on the home panel.
    bool Open(int settle = 60, const std::function<void()>& beforeLoad = nullptr, bool play = true) {
        SdlPlatformOptions window;
        window.width = 1080;
        window.height = 1920;
        window.fixedFrameDelta = 1.0 / 60;
        std::string skip;
        auto platform = OpenWindowOrSkip(window, &skip);
        if (!platform) return false;
        engine = std::make_unique<Engine>(std::move(platform));
        GlRendererOptions drawing;
        drawing.drawOnlyRequestedFrames = true;  // the frames up to a shot draw nothing
        renderer = AddOffscreenUi(*engine, drawing);
        engine->AddModule<NavModule>();  // before physics, as in the game
        engine->AddModule<PhysicsModule>();
        engine->AddModule<AudioUpdateModule>();
        PrepareGame();
        if (beforeLoad) beforeLoad();
        SceneManager::LoadScene(0);
        for (int i = 0; i < 120 && SceneManager::GetActiveScene()->buildIndex() != 1; ++i) Frame();
        Frames(30);
        if (play && !Tap("Canvas/Home/PlayButton")) return false;
        Frames(settle);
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

    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
};

}  // namespace tl::test
