// The board drawn by the GL backend (links tl_all): wall time of one frame (game, gather,
// shadow map, scene, resolve, swap) in a 540 x 960 window while the hero hops round the
// board, at the game's render quality, at RenderQuality::Low(), with the cheapest shadows and
// with none. Needs a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_board_gl
// Reports the median and the 95th percentile in milliseconds; frames are not paced.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "BoardBenchRun.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSceneBuilder.h"

namespace {

using namespace tl;

using bench::TapThroughScreens;

void BoardFrames(benchmark::State& state, const RenderQuality& quality) {
    Log::ClearSinks();
    Random::InitState(20240611);
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadBoardContent(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SdlPlatformOptions window;  // 540 x 960
    window.vsync = false;
    auto platform = SdlPlatform::Create(window, &error);
    if (!platform) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto engine = std::make_unique<Engine>(std::move(platform));
    engine->AddModule<PhysicsModule>();
    GlRendererOptions options;
    options.quality = quality;
    auto* renderer = engine->AddModule<GlRenderer>(engine->platform(), options);
    auto screens = std::make_shared<TapThroughScreens>();
    bench::InstallBenchRun(screens);
    BuildBoardScene(*SceneManager::GetActiveScene());
    Time::SetTargetFrameRate(-1);
    for (int i = 0; i < 30; ++i) engine->Frame();  // uploads and first allocations
    MainBoard* board = MainBoard::Instance();

    std::vector<double> ms;
    for (auto _ : state) {
        if (screens->ready) {
            screens->ready = false;
            board->RolledDice(12);
        }
        const auto t0 = std::chrono::steady_clock::now();
        engine->Frame();
        const auto t1 = std::chrono::steady_clock::now();
        screens->Flush();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["samples"] = renderer->drawnSamples();
    state.counters["draws"] = renderer->stats().drawCalls;

    engine.reset();
    UninstallBoardSeams();
    PhysicsWorld::ResetSettings();
    Log::ResetToDefault();
}

void BM_BoardGlGameQuality(benchmark::State& state) { BoardFrames(state, RenderQuality{}); }
BENCHMARK(BM_BoardGlGameQuality)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardGlLowQuality(benchmark::State& state) { BoardFrames(state, RenderQuality::Low()); }
BENCHMARK(BM_BoardGlLowQuality)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cheapest frame that still has shadows (a 256-texel map, one lookup), and none at all:
// what the shadows themselves cost on this machine.
void BM_BoardGlCheapestShadows(benchmark::State& state) { BoardFrames(state, RenderQuality{1, 256, 1}); }
BENCHMARK(BM_BoardGlCheapestShadows)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardGlNoShadows(benchmark::State& state) { BoardFrames(state, RenderQuality{1, 0, 1}); }
BENCHMARK(BM_BoardGlNoShadows)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
