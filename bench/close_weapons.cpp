// links: tl_hero tl_pools tl_assets tl_perks tl_physics tl_nav
// The close weapons' side of a fight per physics step (headless engine, null renderer, real
// Bullet): the hero targeting, and the axe, the ball and chain, the daggers and the dash slice,
// all four dual wielding, against 50 standing enemies 3 to 11 units out (they never die). With
// no navigation mesh the dash runs straight. Each iteration is 50 fixed steps; the time reported
// is per step, the hero included. Goal: well under the fight's 1 ms a step.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WeaponRock.h"
#include "HeroBenchFight.h"

namespace tl {
namespace {

void BM_CloseWeaponsPerStep(benchmark::State& state) {
    auto engine = bench::StartHeroEngine();
    if (!engine) return state.SkipWithError("no content");
    bench::AddStandingEnemies(static_cast<int>(state.range(0)));
    auto* hero = Resources::Instantiate("Hero/Player")->GetComponent<PlayerController>();
    if (auto* rock = hero->gameObject()->GetComponentInChildren<WeaponRock>()) GameObject::DestroyImmediate(rock->gameObject());
    hero->weapons.clear();
    for (const char* path : {"Weapons/Axe", "Weapons/BallAndChain", "Weapons/Daggers", "Weapons/DashSlice"}) {
        auto* weapon = Resources::Instantiate(path, &hero->node())->GetComponent<PlayerWeaponBase>();
        weapon->dualWield = true;
        weapon->OnWeaponsChanged();
        hero->weapons.emplace_back(weapon);
    }
    PlayerController::StartArena();
    engine->RunFrames(60);
    constexpr int kSteps = 50;
    for (auto _ : state) bench::TimeFixedSteps(*engine, state, kSteps);
    int hits = 0;
    for (bench::StandingEnemy* e : FindObjectsOfType<bench::StandingEnemy>()) hits += e->hits;
    state.counters["hits_per_s"] = static_cast<double>(hits) / Time::fixedTime();
    engine.reset();
}
BENCHMARK(BM_CloseWeaponsPerStep)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
