// The whole game headless (links tl_all).
// - BM_HeadlessAutoplay: game seconds simulated per wall second while the autoplay bot plays
//   (each run a roll from the home screen to where the game waits), reported as the counter
//   "game_s_per_wall_s" (target: 500 or more; scripts/measure_headless.sh measures the whole
//   process, start-up included: target 400 or more).
// - BM_HeadlessStartUp: wall time from reading the content to the first frame (target: at most
//   20 ms) and to the home screen, which waits for the SDK stand-in's 0.25 s on the real clock
//   (headless: 15 frames of 1/60 s; target: at most 20 ms beyond that wait's own frames).
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"
#include "game/panels/HomeUI.h"
#include "game/screens/CanvasController.h"
#include "engine/ui/SpriteFactory.h"
#include "game/bot/AutoplayBot.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace tl;

void BM_HeadlessAutoplay(benchmark::State& state) {
    Log::ClearSinks();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadGameContent(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RegisterGameScenes();
    double game = 0, wall = 0;
    long long runs = 0;
    for (auto _ : state) {
        Random::InitState(static_cast<uint64_t>(runs + 1));
        auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        InstallGameModules(*engine, true);
        AutoplayBot::Settings s;
        s.runs = static_cast<int>(state.range(0));
        s.seed = static_cast<uint64_t>(runs + 1);
        AutoplayBot* bot = engine->AddModule<AutoplayBot>(s);
        bot->print = nullptr;
        ConnectGameParts();
        AdsSdk::Reset();
        AdsSdk::Initialize();
        SceneManager::LoadScene(0);
        const auto t0 = std::chrono::steady_clock::now();
        engine->RunUntil([&] { return bot->Finished(); });
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game += Time::time();
        runs += s.runs;
        engine.reset();
        AdsSdk::Reset();
    }
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
    state.counters["bot_runs"] = static_cast<double>(runs);
    Log::ResetToDefault();
}
BENCHMARK(BM_HeadlessAutoplay)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool HomeShown() {
    HomeUI* home = CanvasController::HasInstance() ? CanvasController::GetPanel<HomeUI>() : nullptr;
    return home && home->gameObject()->activeInHierarchy();
}

// Each iteration starts cold, as a process does: no cached content, sprites or templates.
void BM_HeadlessStartUp(benchmark::State& state) {
    Log::ClearSinks();
    double firstFrame = 0, home = 0;
    long long homeFrames = 0, n = 0;
    for (auto _ : state) {
        Resources::ClearAssets();
        Resources::ClearTemplates();
        SpriteFactory::ClearCache();
        const auto t0 = std::chrono::steady_clock::now();
        Random::InitState(1);
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        if (!LoadGameContent(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        InstallGameModules(*engine, true);
        RegisterGameScenes();
        ConnectGameParts();
        AdsSdk::Reset();
        AdsSdk::Initialize();
        SceneManager::LoadScene(0);
        engine->Frame();
        firstFrame += MsSince(t0);
        while (!HomeShown() && Time::frameCount() < 600) engine->Frame();
        home += MsSince(t0);
        homeFrames += Time::frameCount();
        ++n;
        state.PauseTiming();
        engine.reset();
        AdsSdk::Reset();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame / double(n);
    state.counters["home_ms"] = home / double(n);
    state.counters["home_frame"] = double(homeFrames) / double(n);
    Log::ResetToDefault();
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
