#pragma once
// The loop. One frame, in this order everywhere:
//   1. modules' BeginFrame (input is sampled or injected)
//   2. zero or more fixed steps of Time::fixedDeltaTime game time (none while the time scale
//      is 0; catch-up capped): FixedUpdate, modules' FixedStep (physics, triggers, contacts),
//      routines waiting for a physics step
//   3. pending Starts, then Update
//   4. routines waiting for the next frame or for seconds; LateUpdate; modules' LateUpdate
//   5. modules' Render (a null renderer headless); routines waiting for the end of the frame
//   6. objects destroyed during the frame are removed; scene loads take effect
#include <memory>
#include <vector>
#include "engine/core/EngineContext.h"
#include "engine/scene/Platform.h"

namespace tl {

class Scene;
class SceneRuntime;

// A subsystem plugged into the loop (physics, renderer, audio, input). The engine knows only
// this interface.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void OnSceneCreated(Scene&) {}
    virtual void OnSceneUnloading(Scene&) {}
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Platform> platform);
    // Destroys every scene (OnDisable/OnDestroy run), the modules, then its context: the clocks,
    // registries and everything else kept process-wide start afresh with the next engine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    EngineContext& context() { return context_.context(); }
    Platform& platform() { return *platform_; }

    // Modules run in the order added; the engine owns them.
    template <typename M, typename... A> M* AddModule(A&&... args) {
        auto m = std::make_unique<M>(std::forward<A>(args)...);
        M* raw = m.get();
        modules_.push_back(std::move(m));
        return raw;
    }
    template <typename M> M* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    // Runs one frame with the platform's delta (headless: 1/60 s).
    void Frame();
    // Runs one frame with a given real delta in seconds (tests).
    void Frame(double realDelta);
    void RunFrames(int n) { for (int i = 0; i < n; ++i) Frame(); }
    // Runs until the platform asks to quit or `shouldStop` says so.
    template <typename F> void RunUntil(F&& shouldStop) {
        while (!platform_->QuitRequested() && !shouldStop()) Frame();
    }
    // While the window has no focus the game is paused: no game time passes, nothing updates.
    bool IsPaused() const { return paused_; }
    // Game seconds so far, without float rounding (log stamps).
    double GameTime() const { return gameTime_; }

private:
    void FixedSteps(double gameDelta);
    template <typename F> void ForEachModule(F&& f);

    ScopedEngineContext context_;  // first: it outlives everything else here
    std::unique_ptr<Platform> platform_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<SceneRuntime> runtime_;
    bool paused_ = false;
    // The clocks add up in double so that a long run does not drift (600 frames = 10 s exactly).
    double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0, fixedRealTime_ = 0, accumulator_ = 0;
};

}  // namespace tl
