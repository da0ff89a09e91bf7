#pragma once
// The clocks. The engine's loop advances them; everything else reads them.
namespace tl {

class Time {
public:
    static constexpr float kDefaultFixedDelta = 0.02f;

    // Game time of this frame; inside a physics step, the step's own time.
    static float time() { return s_.inFixedStep ? s_.fixedTime : s_.time; }
    static float unscaledTime() { return s_.unscaledTime; }      // real time since start
    static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static float fixedTime() { return s_.fixedTime; }            // game time of the current physics step
    // Real time of the current physics step; it keeps pace with real time while time stands still.
    static float fixedUnscaledTime() { return s_.fixedUnscaledTime; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale);                        // negative values are taken as 0
    static long long frameCount() { return s_.frameCount; }
    static bool inFixedTimeStep() { return s_.inFixedStep; }
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
    // A frame counts at most this much game time (after scaling), so catch-up never spirals.
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }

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
    static State& Mutable() { return s_; }
    static void Reset() { s_ = State{}; }

private:
    static State s_;
};

}  // namespace tl
