#pragma once
// The engine module behind Input: owns the frame's InputState, feeds it from the window's SDL
// events (when the platform is an SdlPlatform) and from injected events (tests, the bot).
// Sampled once per frame, in BeginFrame or earlier by a module that needs input first (the UI).
#include <cstdint>
#include <unordered_map>
#include "engine/input/InputState.h"
#include "engine/scene/Engine.h"

union SDL_Event;

namespace tl {

class Platform;

class InputModule : public EngineModule {
public:
    explicit InputModule(Platform& platform);
    ~InputModule() override;

    void BeginFrame() override { Sample(); }
    // Starts this frame's input; later calls in the same frame do nothing.
    void Sample();

    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    Platform& platform() const { return platform_; }

    // Translates one SDL event (public for tests that feed raw SDL events).
    void HandleSdlEvent(const SDL_Event& e);

private:
    int FingerIndex(int64_t sdlFinger, bool allocate);

    Platform& platform_;
    InputState state_;
    int listenerId_ = 0;
    long long sampledFrame_ = -1;
    std::unordered_map<int64_t, int> fingers_;  // SDL finger id -> our small finger id
};

}  // namespace tl
