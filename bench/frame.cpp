// links: tl_framework
// The frame loop's own cost: components with empty hooks, tweens, an empty headless scene.
#include <benchmark/benchmark.h>
#include <memory>
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/framework/RoutineHelper.h"

namespace tl {
namespace {

// The overrides are left empty so that the time measured is the engine's cost of reaching the
// hooks, not work done inside them.
class Empty : public Component {
protected:
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
};

void BM_FrameOf1000Components(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (int i = 0; i < 1000; ++i) GameObject::Create("o")->AddComponent<Empty>();
    // Runs one frame untimed, so the first frame after creating the 1000 objects stays out of the
    // result.
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameOf1000Components)->Unit(benchmark::kMicrosecond);

void BM_10000TweensInOneFrame(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    float sink = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clears the previous iteration's tweens, which would otherwise be stepped along with the
        // 10000 new ones and inflate the timed frame.
        RoutineHelper::StopAllRoutines();
        engine.Frame();
        for (int i = 0; i < 10000; ++i) RoutineHelper::LerpFloat(0, 1, 1000.f, [&](float v) { sink += v; });
        state.ResumeTiming();
        engine.Frame();  // every tween takes one step
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_10000TweensInOneFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessEmptySceneFrame(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (auto _ : state) engine.Frame();
    // Set after the loop, with one frame per iteration; kIsRate divides the count by the measured
    // time, so 50,000 frames in 0.5 s report as 100,000 per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessEmptySceneFrame);

}  // namespace
}  // namespace tl
