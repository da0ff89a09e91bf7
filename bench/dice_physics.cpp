// Dice throws in the private dice world (links tl_all): how often a throw settles within its
// 100-frame budget on the first try, and how long one recording (up to 200 steps) takes.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include "tests/engine/physics/DiceTray.h"

namespace {

using tl::test::DiceTray;

void BM_DiceSettleRate(benchmark::State& state) {
    const int throws = int(state.range(0));
    int settled = 0, firstTry = 0;
    long long frames = 0;
    for (auto _ : state) {
        settled = firstTry = 0;
        frames = 0;
        tl::Random::InitState(20240611);
        DiceTray tray;
        for (int i = 0; i < throws; ++i) {
            const auto r = tray.Throw();
            settled += r.settled;
            firstTry += r.settled && r.flat();
            frames += r.frames;
        }
    }
    state.counters["settle_rate"] = double(settled) / throws;
    state.counters["first_try_rate"] = double(firstTry) / throws;  // settled and lying flat
    state.counters["mean_frames"] = double(frames) / throws;
    std::printf("dice: %d throws, settled within 100 frames %.2f%%, settled and flat %.2f%%, mean %.1f frames\n",
                throws, 100.0 * settled / throws, 100.0 * firstTry / throws, double(frames) / throws);
    tl::PhysicsWorld::ResetSettings();
}
BENCHMARK(BM_DiceSettleRate)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One recording per iteration; the counters are the median and 99th percentile of a throw.
void BM_DiceRecording(benchmark::State& state) {
    tl::Random::InitState(7);
    DiceTray tray;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto r = tray.Throw();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r.frames);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    tl::PhysicsWorld::ResetSettings();
}
BENCHMARK(BM_DiceRecording)->Iterations(2000)->Unit(benchmark::kMillisecond);

// The worst case: a throw that never settles runs the full 200 steps.
void BM_DiceRecordingFullBudget(benchmark::State& state) {
    tl::Random::InitState(7);
    tl::test::DiceTuning noSleep;
    noSleep.deactivationTime = 0;
    DiceTray tray(noSleep);
    for (auto _ : state) benchmark::DoNotOptimize(tray.Throw().frames);
    tl::PhysicsWorld::ResetSettings();
}
BENCHMARK(BM_DiceRecordingFullBudget)->Unit(benchmark::kMillisecond);

}  // namespace
