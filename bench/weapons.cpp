// links: tl_hero tl_pools tl_assets tl_perks tl_physics
// The hero's side of a fight per physics step (headless engine, null renderer, real Bullet):
// the hero choosing its target, the rock throwing fans of 3 with shatter (4 shards a hit) and
// every rock and shard searching with its capsule query, against 25 and 100 standing enemies
// (kinematic capsules on a ring 3 to 11 units out; they never die). Each iteration is 50 fixed
// steps; the time reported is per step. Goal: well under the arena's 0.5 ms (25) / 2 ms (100).
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include "engine/core/Time.h"
#include "game/hero/PlayerController.h"
#include "game/perks/PlayerPerks.h"
#include "HeroBenchFight.h"

namespace tl {
namespace {

std::unique_ptr<Engine> SetUpFight(int enemies) {
    auto engine = bench::StartHeroEngine();
    if (!engine) return nullptr;
    PlayerPerks* perks = PlayerPerks::Instance();
    perks->rock.multiShotCount = 3;
    perks->rock.hasShatter = true;
    perks->rock.shatterCount = 4;
    bench::AddStandingEnemies(enemies);
    Resources::Instantiate("Hero/Player");
    PlayerController::StartArena();
    engine->RunFrames(120);  // rocks and shards in the air
    return engine;
}

void BM_HeroAndRockPerStep(benchmark::State& state) {
    auto engine = SetUpFight(static_cast<int>(state.range(0)));
    if (!engine) return state.SkipWithError("no content");
    constexpr int kSteps = 50;
    for (auto _ : state) bench::TimeFixedSteps(*engine, state, kSteps);
    engine.reset();
}
BENCHMARK(BM_HeroAndRockPerStep)->Arg(25)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
