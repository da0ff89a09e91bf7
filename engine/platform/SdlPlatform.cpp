#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include "engine/render/GlApi.h"
#include <algorithm>
#include <cstdlib>
#include <string>
#include <chrono>
#include <thread>
#include "engine/core/Log.h"

namespace tl {

namespace {

bool Fail(const std::string& what, std::string* error) {
    std::string msg = "SdlPlatform: " + what;
    Log::Error(msg);
    if (error) *error = msg;
    return false;
}

bool IsInvisibleDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL_VIDEODRIVER names the driver (alone or first in its list).
bool RequestedDriver(const std::string& driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    const std::string list = asked;
    return list.substr(0, list.find(',')) == driver;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options, std::string* error) {
    // A touch must not also arrive as a mouse click, nor a mouse as a touch: the input layer
    // reads both and would see every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, options.highDpi ? "0" : "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Fail(std::string("cannot initialise SDL video: ") + SDL_GetError(), error);
        return nullptr;
    }

    // With no display SDL falls back to a driver whose windows nobody sees; a game that opened
    // one would play on unseen, so that counts as no display unless it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (IsInvisibleDriver(driver) && !RequestedDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        Fail("no display (SDL found only its \"" + driver + "\" video driver)", error);
        return nullptr;
    }

    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!p->window_) {
        Fail(std::string("cannot create the window: ") + SDL_GetError(), error);
        return nullptr;  // the destructor releases the video subsystem
    }
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (!p->context_) {
        Fail(std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError(), error);
        return nullptr;
    }
    SDL_GL_MakeCurrent(p->window_, static_cast<SDL_GLContext>(p->context_));
    if (!glapi::IsEs() || glapi::Version() < 30) {
        Fail("the GL context is not OpenGL ES 3.0 or newer (version " + std::to_string(glapi::Version()) + ")", error);
        return nullptr;
    }
    // Adaptive vsync first, then plain vsync; without either Present paces the frames itself.
    if (options.vsync) p->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    else SDL_GL_SetSwapInterval(0);

    // Focus counts as held until the window manager says otherwise: without one (Xvfb) no
    // focus event ever comes, and the game must not start paused.
    p->focus_ = true;
    p->safeAreaInsets_ = options.safeAreaInsets;
    p->fixedFrameDelta_ = options.fixedFrameDelta;
    p->lastTick_ = p->lastPresent_ = SDL_GetPerformanceCounter();
    Log::Info(std::string("SdlPlatform: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (p->vsync_ ? ", vsync" : ", no vsync"));
    return p;
}

SdlPlatform::~SdlPlatform() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void SdlPlatform::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_ = false;
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
#ifdef __EMSCRIPTEN__
            // A hidden browser tab gets no frames at all: it counts as focus lost, and the time
            // it was away is not the next frame's delta.
            else if (e.window.event == SDL_WINDOWEVENT_HIDDEN) focus_ = false;
            else if (e.window.event == SDL_WINDOWEVENT_SHOWN) {
                focus_ = true;
                lastTick_ = SDL_GetPerformanceCounter();
            }
#endif
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            focus_ = false;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            focus_ = true;
            break;
        default:
            break;
        }
        // A snapshot, so listeners may add or remove listeners while they run.
        std::vector<Listener> snapshot = listeners_;
        for (auto& l : snapshot) {
            bool stillListening = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
            if (stillListening) (*l.fn)(e);
        }
    }
}

double SdlPlatform::FrameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = double(now - lastTick_) / double(SDL_GetPerformanceFrequency());
    lastTick_ = now;
    return fixedFrameDelta_ > 0 ? fixedFrameDelta_ : dt;
}

void SdlPlatform::Present(int targetFrameRate) {
    // Without focus the engine draws nothing, and swapping would show a stale back buffer.
    if (focus_) SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
    // The browser calls each frame when it shows one (RunFrameLoop): waiting here would only
    // block the page.
    (void)targetFrameRate;
    return;
#endif
    int rate = targetFrameRate;
    if (!focus_) rate = rate > 0 ? std::min(rate, 30) : 30;
    const double freq = double(SDL_GetPerformanceFrequency());
    if (rate > 0) {
        const uint64_t frameTicks = uint64_t(freq / rate);
        uint64_t due = lastPresent_ + frameTicks;
        uint64_t now = SDL_GetPerformanceCounter();
        // Sleep until the frame is due, never spin: a busy wait keeps a phone's CPU awake for
        // nothing, and the OS wakes us well within a millisecond.
        if (now < due) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(int64_t(double(due - now) / freq * 1e9)));
            now = SDL_GetPerformanceCounter();
        }
        // After a long stall do not try to catch up with a burst of frames.
        lastPresent_ = (now > due && now - due > frameTicks) ? now : due;
    } else {
        lastPresent_ = SDL_GetPerformanceCounter();
    }
}

Vec2 SdlPlatform::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlPlatform::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlPlatform::WindowToScreen(Vec2 p) const {
    Vec2 win = WindowSize(), px = ScreenSize();
    Vec2 scale = {win.x > 0 ? px.x / win.x : 1.f, win.y > 0 ? px.y / win.y : 1.f};
    return {p.x * scale.x, px.y - p.y * scale.y};
}

int SdlPlatform::AddEventListener(EventListener listener) {
    int id = nextListenerId_++;
    listeners_.push_back({id, std::make_shared<EventListener>(std::move(listener))});
    return id;
}

void SdlPlatform::RemoveEventListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

}  // namespace tl
