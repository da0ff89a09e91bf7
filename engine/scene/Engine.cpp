#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRuntime.h"

namespace tl {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
    if (!platform_) platform_ = std::make_unique<HeadlessPlatform>();
    g_engine = this;
    Time::Reset();
    // Game time is a float; round it so log lines read 0.02 rather than 0.0199999995.
    Log::SetClock([] { return Time::frameCount(); }, [] { return std::round(static_cast<double>(Time::time()) * 1e6) / 1e6; });
    runtime_ = std::make_unique<SceneRuntime>(*this);
}

Engine::~Engine() {
    runtime_.reset();  // scenes go first, while the modules still exist
    modules_.clear();
    Log::SetClock(nullptr, nullptr);
    Time::Reset();
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

void Engine::Frame() { Frame(platform_->FrameDelta()); }

void Engine::FixedSteps(float gameDelta) {
    Time::State& t = Time::Mutable();
    if (t.timeScale <= 0) return;
    t.fixedAccumulator += gameDelta;
    SceneRuntime& rt = *runtime_;
    // A small tolerance so that 0.02 s of accumulated frames is one step, not 0.0199999.
    while (t.fixedAccumulator + 1e-6f >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledTime += t.fixedDeltaTime / t.timeScale;
        t.inFixedStep = true;
        rt.RunPendingStarts();
        rt.ForEachLiveComponent([](Component& c) {
            if (c.HasStarted()) SceneRuntime::CallFixedUpdate(c);
        });
        for (auto& m : modules_) m->FixedStep(t.fixedDeltaTime);
        rt.ResumeRoutines(Wait::Kind::FixedStep);
        t.inFixedStep = false;
        if (t.timeScale <= 0) {  // a fixed step stopped time
            t.fixedAccumulator = 0;
            break;
        }
    }
    t.fixedAccumulator = std::max(0.f, t.fixedAccumulator);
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
    t.unscaledTime += t.unscaledDeltaTime;
    const float gameDelta = std::min(static_cast<float>(realDelta), t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = gameDelta;
    t.time += gameDelta;
    ++t.frameCount;

    for (auto& m : modules_) m->BeginFrame();
    rt.RunPendingStarts();
    FixedSteps(gameDelta);

    rt.RunPendingStarts();
    rt.ForEachLiveComponent([](Component& c) {
        if (c.HasStarted()) SceneRuntime::CallUpdate(c);
    });
    rt.ResumeRoutines(Wait::Kind::NextFrame);
    rt.ForEachLiveComponent([](Component& c) {
        if (c.HasStarted()) SceneRuntime::CallLateUpdate(c);
    });
    for (auto& m : modules_) m->LateUpdate();

    for (auto& m : modules_) m->Render();
    rt.ResumeRoutines(Wait::Kind::EndOfFrame);
    for (auto& m : modules_) m->EndFrame();

    rt.ProcessDestroys();
    rt.ApplySceneChanges();
    rt.Compact();
    platform_->Present(Time::targetFrameRate());
}

}  // namespace tl
