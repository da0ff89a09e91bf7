/*
 * Turns SDL events into InputEvents and feeds them to the input state. A listener on the SDL
 * platform calls HandleSdlEvent, which converts positions to screen pixels and SDL finger ids to
 * small indices, then pushes the event. Sample later advances the state, at most once per frame
 * count. On a platform that is not SDL no listener is added, and the state receives only what is
 * pushed by injection.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>
#include "engine/core/Time.h"
#include "engine/platform/SdlPlatform.h"

namespace tl {

// HandleSdlEvent stores SDL key codes as plain ints with no translation table, so the Key values
// must equal SDL's. This checks a sample of them at compile time.
static_assert(int(Key::Escape) == SDLK_ESCAPE && int(Key::Back) == SDLK_AC_BACK && int(Key::Up) == SDLK_UP &&
              int(Key::Left) == SDLK_LEFT && int(Key::F1) == SDLK_F1 && int(Key::F12) == SDLK_F12 &&
              int(Key::Z) == SDLK_z && int(Key::LeftShift) == SDLK_LSHIFT);

InputModule::InputModule(Platform& platform) : platform_(platform) {
    // The callback captures this, so the destructor has to remove it. It also uses platform_ to do
    // so, which means the platform must outlive the module.
    if (auto* sdl = dynamic_cast<SdlPlatform*>(&platform_))
        listenerId_ = sdl->AddEventListener([this](const SDL_Event& e) { HandleSdlEvent(e); });
}

InputModule::~InputModule() {
    if (listenerId_)
        if (auto* sdl = dynamic_cast<SdlPlatform*>(&platform_)) sdl->RemoveEventListener(listenerId_);
}

void InputModule::Sample() {
    // A second call in the same frame must not advance the state again, or one-frame presses would
    // be lost.
    if (sampledFrame_ == Time::frameCount()) return;
    sampledFrame_ = Time::frameCount();
    // Unscaled time keeps input timing running while the game is paused or slowed.
    state_.Sample(Time::unscaledTime());
}

// Only a finger-down allocates; motion and up pass false and get -1 for an unknown finger. With
// ids 0 and 2 in use, the search finds 0 taken, then 1 free, and returns 1.
int InputModule::FingerIndex(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;  // the lowest free id, so the first finger is always 0
    for (bool used = true; used; ++id) {
        used = false;
        for (auto& [k, v] : fingers_) used = used || v == id;
        if (!used) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void InputModule::HandleSdlEvent(const SDL_Event& e) {
    using T = InputEvent::Type;
    auto* sdl = dynamic_cast<SdlPlatform*>(&platform_);
    auto toScreen = [&](int x, int y) { return sdl ? sdl->WindowToScreen(Vec2(float(x), float(y))) : Vec2(float(x), float(y)); };
    auto fingerPos = [&](float x, float y) {
        const Vec2 size = platform_.ScreenSize();
        // SDL gives touch positions as fractions of the window with y pointing down. The flip
        // moves the origin to the bottom: y = 0.25 on a 1000 pixel high screen becomes 750.
        return Vec2(x * size.x, (1.f - y) * size.y);
    };
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch, already seen as a finger
        state_.Push({T::MouseMove, toScreen(e.motion.x, e.motion.y), 0, false});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        // Buttons other than left, right and middle are ignored.
        if (b < 0) break;
        state_.Push({T::MouseButton, toScreen(e.button.x, e.button.y), b, e.type == SDL_MOUSEBUTTONDOWN});
        break;
    }
    case SDL_MOUSEWHEEL: {
        // SDL reports reversed values when the system flips scrolling, so the sign is undone to
        // keep one meaning for the wheel.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        state_.Push({T::Wheel, Vec2(float(e.wheel.x), float(e.wheel.y)) * sign, 0, false});
        break;
    }
    case SDL_FINGERDOWN:
        state_.Push({T::TouchDown, fingerPos(e.tfinger.x, e.tfinger.y), FingerIndex(e.tfinger.fingerId, true), true});
        break;
    case SDL_FINGERMOTION: {
        int id = FingerIndex(e.tfinger.fingerId, false);
        if (id >= 0) state_.Push({T::TouchMove, fingerPos(e.tfinger.x, e.tfinger.y), id, true});
        break;
    }
    case SDL_FINGERUP: {
        int id = FingerIndex(e.tfinger.fingerId, false);
        if (id < 0) break;
        // Frees the index for the next finger; the local id still names the finger in the event
        // below.
        fingers_.erase(e.tfinger.fingerId);
        state_.Push({T::TouchUp, fingerPos(e.tfinger.x, e.tfinger.y), id, false});
        break;
    }
    case SDL_KEYDOWN:
        // Auto-repeat is skipped so that a held key counts as one press.
        if (!e.key.repeat) state_.Push({T::Key, {0, 0}, int(e.key.keysym.sym), true});
        break;
    case SDL_KEYUP:
        state_.Push({T::Key, {0, 0}, int(e.key.keysym.sym), false});
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen while another window has focus may never arrive, so everything
            // held is let go here. Clearing the finger map makes late motion or up events from
            // those fingers look unknown, and they are dropped.
            state_.ReleaseAll();
            fingers_.clear();
        }
        break;
    default:
        break;
    }
}

}  // namespace tl
