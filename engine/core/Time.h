#pragma once
// The clocks. The engine's loop advances them; everything else reads them. They live in the
// engine's context, so every engine starts at zero.
#include "engine/core/EngineContext.h"

namespace tl {

class Time {
public:
    static constexpr float kDefaultFixedDelta = 0.02f;

    // Game time of this frame; inside a physics step, the step's own time.
    static float time() {
        const State& s = S();
        return s.inFixedStep ? s.fixedTime : s.time;
    }
    static float unscaledTime() { return S().unscaledTime; }      // real time since start
    static float deltaTime() {
        const State& s = S();
        return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
    }
    static float unscaledDeltaTime() { return S().unscaledDeltaTime; }
    static float fixedDeltaTime() { return S().fixedDeltaTime; }
    static float fixedTime() { return S().fixedTime; }            // game time of the current physics step
    // Real time of the current physics step; it keeps pace with real time while time stands still.
    static float fixedUnscaledTime() { return S().fixedUnscaledTime; }
    static float timeScale() { return S().timeScale; }
    static void SetTimeScale(float scale);                        // negative values are taken as 0
    static long long frameCount() { return S().frameCount; }
    static bool inFixedTimeStep() { return S().inFixedStep; }
    static int targetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { Mutable().targetFrameRate = fps; }
    // A frame counts at most this much game time (after scaling), so catch-up never spirals.
    static float maximumDeltaTime() { return S().maximumDeltaTime; }

    struct State {
        float time = 0, unscaledTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = kDefaultFixedDelta;
        float fixedTime = 0, fixedUnscaledTime = 0;
        float timeScale = 1;
        float maximumDeltaTime = 1.f / 3.f;
        float fixedAccumulator = 0;
        long long frameCount = 0;
        bool inFixedStep = false;
        int targetFrameRate = -1;
    };
    // For the engine's loop and for tests.
    static State& Mutable() { return EngineContext::Current().Get<State>(); }
    static void Reset() { Mutable() = State{}; }

private:
    static const State& S() { return Mutable(); }
};

}  // namespace tl
