#include <SDL.h>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <thread>
#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace tl::test {
namespace {

void PushWindowEvent(SDL_Window* w, Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&e);
}

TEST(SdlPlatform, OpensAPortraitGlesWindow) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    EXPECT_FALSE(platform->IsHeadless());
    EXPECT_TRUE(platform->HasFocus());
    EXPECT_FALSE(platform->QuitRequested());
    const Vec2 points = platform->WindowSize(), pixels = platform->ScreenSize();
    EXPECT_EQ(points, Vec2(540, 960));
    // High-DPI: the drawable may have more pixels than points, never fewer, same shape.
    EXPECT_GE(pixels.x, 540);
    EXPECT_NEAR(pixels.y / pixels.x, 960.f / 540.f, 1e-3);
    // A tap is not also a click, a click not also a tap.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
    // Window points (top-left origin) to screen pixels (bottom-left origin).
    EXPECT_EQ(platform->WindowToScreen({0, 0}), Vec2(0, pixels.y));
    EXPECT_EQ(platform->WindowToScreen({540, 960}), Vec2(pixels.x, 0));
}

TEST(SdlPlatform, AFailureToOpenIsReportedNotFatal) {
    ScopedLogCapture log;
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    auto p = SdlPlatform::Create({}, &error);
    if (before) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(error.find("SdlPlatform: cannot initialise SDL video"), std::string::npos) << error;
    EXPECT_TRUE(log->Contains("SdlPlatform: cannot initialise SDL video", LogLevel::Error));
}

// Without a display SDL would open a window nobody sees; that is no display, unless asked for.
TEST(SdlPlatform, AnInvisibleWindowCountsAsNoDisplay) {
    ScopedLogCapture log;
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        saved.emplace_back(name, v ? v : std::string("\x01"));
        unsetenv(name);
    }
    std::string error;
    auto p = SdlPlatform::Create({}, &error);
    const std::string driver = p && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    p.reset();
    for (const auto& [name, value] : saved)
        if (value != "\x01") setenv(name.c_str(), value.c_str(), 1);
    // A machine whose console is a display (KMSDRM) opens a real window here.
    EXPECT_TRUE(driver != "offscreen" && driver != "dummy") << driver;
    if (driver.empty()) {
        EXPECT_NE(error.find("SdlPlatform: "), std::string::npos) << error;
    }
}

TEST(SdlPlatform, ListenersSeeEveryEventAndMayUnsubscribeWhileCalled) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    const Uint32 custom = SDL_RegisterEvents(1);
    int seenA = 0, seenB = 0, seenC = 0;
    int idB = 0, idC = 0;
    platform->AddEventListener([&](const SDL_Event& e) {
        if (e.type == custom) ++seenA;
    });
    idB = platform->AddEventListener([&](const SDL_Event& e) {
        if (e.type != custom) return;
        ++seenB;
        platform->RemoveEventListener(idB);
        platform->RemoveEventListener(idC);  // C must not get this event any more
    });
    idC = platform->AddEventListener([&](const SDL_Event& e) {
        if (e.type == custom) ++seenC;
    });
    for (int i = 0; i < 2; ++i) {
        SDL_Event e{};
        e.type = custom;
        SDL_PushEvent(&e);
    }
    platform->PumpEvents();
    EXPECT_EQ(seenA, 2);
    EXPECT_EQ(seenB, 1);
    EXPECT_EQ(seenC, 0);
}

TEST(SdlPlatform, FocusPausesTheEngineAndClosingQuits) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    SdlPlatform* p = platform.get();
    Engine engine(std::move(platform));
    // Let the display's own events (the window being mapped and focused) arrive first.
    for (int i = 0; i < 5; ++i) {
        p->PumpEvents();
        SDL_Delay(10);
    }
    PushWindowEvent(p->window(), SDL_WINDOWEVENT_FOCUS_LOST);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(p->HasFocus());
    EXPECT_TRUE(engine.IsPaused());
    PushWindowEvent(p->window(), SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(p->HasFocus());
    EXPECT_FALSE(engine.IsPaused());

    PushWindowEvent(p->window(), SDL_WINDOWEVENT_CLOSE);
    p->PumpEvents();
    EXPECT_TRUE(p->QuitRequested());
    int frames = 0;
    engine.RunUntil([&] { return ++frames > 100; });
    EXPECT_EQ(frames, 0);
}

TEST(SdlPlatform, FrameClockAndPacing) {
    SdlPlatformOptions o;
    o.vsync = false;
    TL_OPEN_WINDOW_OR_SKIP(platform, o);
    platform->FrameDelta();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double dt = platform->FrameDelta();
    EXPECT_GE(dt, 0.028);
    EXPECT_LT(dt, 1.0);

    // Ten frames at 50 per second take about 0.2 s even though nothing is drawn (the first
    // may be short: the pace is kept from the previous frame's due time).
    platform->Present(50);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) platform->Present(50);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 0.17);
    EXPECT_LT(took, 2.0);
}

}  // namespace
}  // namespace tl::test
