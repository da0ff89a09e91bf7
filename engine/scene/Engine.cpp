#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRuntime.h"

namespace tl {

namespace {
struct CurrentEngine {
    Engine* engine = nullptr;
};
}  // namespace

Engine::Engine(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
    if (!platform_) platform_ = std::make_unique<HeadlessPlatform>();
    context().Get<CurrentEngine>().engine = this;
    // Microsecond stamps, so log lines read 0.02 rather than 0.0199999995.
    Log::SetClock([] { return Time::frameCount(); },
                  [] {
                      Engine* e = Engine::Current();
                      return e ? std::round(e->GameTime() * 1e6) / 1e6 : 0.0;
                  });
    runtime_ = std::make_unique<SceneRuntime>(*this);
}

Engine::~Engine() {
    runtime_.reset();  // scenes go first, while the modules still exist
    modules_.clear();
    Log::SetClock(nullptr, nullptr);
    context().Clear();  // the audio device closes before the platform shuts down
    platform_.reset();
}

Engine* Engine::Current() {
    CurrentEngine* current = EngineContext::Current().Find<CurrentEngine>();
    return current ? current->engine : nullptr;
}

template <typename F>
void Engine::ForEachModule(F&& f) {
    // By index: a module may be added while the modules run (the UI adds itself on demand).
    for (size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
}

void Engine::Frame() { Frame(platform_->FrameDelta()); }

void Engine::FixedSteps(double gameDelta) {
    Time::State& t = Time::Mutable();
    if (t.timeScale <= 0) return;
    accumulator_ += gameDelta;
    SceneRuntime& rt = *runtime_;
    // A small tolerance so that 0.02 s of accumulated frames is one step, not 0.0199999.
    while (accumulator_ + 1e-9 >= t.fixedDeltaTime) {
        accumulator_ -= t.fixedDeltaTime;
        fixedTime_ += t.fixedDeltaTime;
        // The real moment this step stands for: game time still owed, turned back into real
        // time, before the end of the frame. Pauses of the time scale are thus not owed later.
        fixedRealTime_ = std::clamp(realTime_ - accumulator_ / t.timeScale, fixedRealTime_, realTime_);
        t.fixedTime = static_cast<float>(fixedTime_);
        t.fixedUnscaledTime = static_cast<float>(fixedRealTime_);
        t.inFixedStep = true;
        rt.RunPendingStarts();
        rt.ForEachTicking(SceneRuntime::kFixedPhase, [](Component& c) {
            if (c.HasStarted()) SceneRuntime::CallFixedUpdate(c);
        });
        ForEachModule([&](EngineModule& m) { m.FixedStep(t.fixedDeltaTime); });
        rt.ResumeRoutines(Wait::Kind::FixedStep);
        t.inFixedStep = false;
        if (t.timeScale <= 0) {  // a fixed step stopped time
            accumulator_ = 0;
            break;
        }
    }
    accumulator_ = std::max(0.0, accumulator_);
    t.fixedAccumulator = static_cast<float>(accumulator_);
}

void Engine::Frame(double realDelta) {
    Time::State& t = Time::Mutable();
    SceneRuntime& rt = *runtime_;
    platform_->PumpEvents();

    // Without focus the game holds still: no game or real time passes for it.
    paused_ = !platform_->HasFocus();
    if (paused_) {
        platform_->Present(10);
        return;
    }

    realDelta = std::max(0.0, realDelta);
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    realTime_ += realDelta;
    t.unscaledTime = static_cast<float>(realTime_);
    const double gameDelta = std::min(realDelta * t.timeScale, static_cast<double>(t.maximumDeltaTime));
    t.deltaTime = static_cast<float>(gameDelta);
    gameTime_ += gameDelta;
    t.time = static_cast<float>(gameTime_);
    ++t.frameCount;

    ForEachModule([&](EngineModule& m) { m.BeginFrame(); });
    rt.RunPendingStarts();
    FixedSteps(gameDelta);

    rt.RunPendingStarts();
    rt.ForEachTicking(SceneRuntime::kUpdatePhase, [](Component& c) {
        if (c.HasStarted()) SceneRuntime::CallUpdate(c);
    });
    rt.ResumeRoutines(Wait::Kind::NextFrame);
    rt.ForEachTicking(SceneRuntime::kLatePhase, [](Component& c) {
        if (c.HasStarted()) SceneRuntime::CallLateUpdate(c);
    });
    ForEachModule([&](EngineModule& m) { m.LateUpdate(); });

    ForEachModule([&](EngineModule& m) { m.Render(); });
    rt.ResumeRoutines(Wait::Kind::EndOfFrame);
    ForEachModule([&](EngineModule& m) { m.EndFrame(); });

    rt.ProcessDestroys();
    rt.ApplySceneChanges();
    rt.Compact();
    platform_->Present(Time::targetFrameRate());
}

}  // namespace tl
