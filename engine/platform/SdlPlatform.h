#pragma once
// The window backend: an SDL2 window with an OpenGL ES 3.0 context (loaded through libepoxy),
// the frame clock, focus and quit tracking, and the raw SDL events for the input layer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/scene/Platform.h"

union SDL_Event;
struct SDL_Window;

namespace tl {

struct SdlPlatformOptions {
    std::string title = "tileloop";
    int width = 540;    // window size in points (portrait)
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;   // used when the driver offers it
    bool hidden = false; // tests that only need a context
    // SDL 2 reports no notch or rounded corners: the insets (pixels; left, bottom, right, top)
    // a device needs come from here.
    Vec4 safeAreaInsets{0, 0, 0, 0};
    // > 0: every frame counts as this many seconds, whatever the wall clock says, so frame N of
    // a recorded picture is the same moment on any machine.
    double fixedFrameDelta = 0;
};

class SdlPlatform : public Platform {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    // Opens the window and its GL context. Returns null (logs the reason and fills `error`)
    // when there is no display or no GL ES 3.0; the caller can then fall back to headless.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options = {}, std::string* error = nullptr);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool IsHeadless() const override { return false; }
    void PumpEvents() override;
    bool QuitRequested() const override { return quit_; }
    void RequestQuit() override { quit_ = true; }
    bool HasFocus() const override { return focus_; }
    double FrameDelta() override;
    // Swaps; then sleeps so that frames are at least 1/targetFrameRate apart (<= 0: no cap).
    // Without focus it only paces, at most 30 frames per second, so a hidden window does not
    // spin and no stale buffer is shown.
    void Present(int targetFrameRate) override;
    Vec2 ScreenSize() const override;  // drawable size in pixels
    Vec4 SafeAreaInsets() const override { return safeAreaInsets_; }

    // Every event PumpEvents reads goes to the listeners, in the order they were added, after
    // the platform's own handling. Listeners may add or remove listeners while called.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    SDL_Window* window() const { return window_; }
    void* glContext() const { return context_; }
    bool vsync() const { return vsync_; }
    // Window size in points (mouse coordinates); ScreenSize() / WindowSize() is the pixel density.
    Vec2 WindowSize() const;
    // Window point (SDL's top-left origin) to a screen pixel (bottom-left origin).
    Vec2 WindowToScreen(Vec2 windowPoint) const;

private:
    SdlPlatform() = default;

    struct Listener {
        int id;
        std::shared_ptr<EventListener> fn;
    };

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool quit_ = false;
    bool focus_ = true;
    bool vsync_ = false;
    Vec4 safeAreaInsets_{0, 0, 0, 0};
    double fixedFrameDelta_ = 0;
    uint64_t lastTick_ = 0;
    uint64_t lastPresent_ = 0;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace tl
