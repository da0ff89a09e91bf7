// The whole game headless while the autoplay bot plays (links tl_all): game seconds simulated
// per wall second over bot runs (each a roll from the home screen to where the game waits),
// reported as the counter "game_s_per_wall_s" (target: 200 or more).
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
#include "game/bot/AutoplayBot.h"
#include "game/scenes/GameModules.h"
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

}  // namespace
