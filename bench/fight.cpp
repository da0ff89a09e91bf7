// A sandbox fight of every weapon in the weapon catalogue at once (each with its perk when it
// has one) against 50 enemies (30 walkers, 10 archers, 10 jumpers) on the board's arena,
// headless: the whole game's logic per physics step (targeting, every weapon and projectile,
// the enemies' states and navigation, physics, hits, coins, bars). The enemies are of loop 100,
// the hero has health to spare; after 3 s of warming up (every weapon has struck, the
// projectiles are out) each iteration times 50 steps and reports one, and once fewer than 40
// enemies stand the fight is staged afresh (not timed). Counters: how many weapons fought and
// the fewest enemies that stood in a timed step. Goal: at most 1 ms a step.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"
#include "game/assets/GameAssets.h"
#include "game/board/BoardSeams.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerHealth.h"
#include "game/sandbox/FightSandbox.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameScenes.h"

namespace tl {
namespace {

constexpr int kStepsPerIteration = 50;

// Every weapon the catalogue lists, by the name after "Weapons/".
FightSetup AllWeaponsSetup() {
    FightSetup setup;
    for (const std::string& path : PlayerWeaponAssets::Instance()->weaponTemplates)
        setup.weapons.push_back({path.substr(path.find('/') + 1), {}});
    for (const auto& [kind, count] : {std::pair{"Walker", 30}, std::pair{"Archer", 10}, std::pair{"Jumper", 10}})
        for (int i = 0; i < count; ++i) setup.enemies.emplace_back(kind);
    setup.loop = 100;
    setup.timeLimit = 100000;
    return setup;
}

void BM_SandboxFightOfAllWeaponsPerStep(benchmark::State& state) {
    Log::ClearSinks();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadGameContent(&error)) return state.SkipWithError(error.c_str());
    RegisterGameScenes();
    Random::InitState(5);
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    InstallGameModules(*engine, true);
    UninstallBoardSeams();
    ConnectGameParts();
    AdsSdk::Reset();
    AdsSdk::Initialize();
    const FightSetup setup = AllWeaponsSetup();
    if (!CheckFightSetup(setup, &error)) return state.SkipWithError(error.c_str());
    PlayerHealth::talentMaxHealth = 1e6f;  // the hero outlasts any measurement
    FightSandbox* fight = nullptr;
    const auto restage = [&] {
        if (fight) GameObject::Destroy(fight->gameObject());  // its arena, hero and enemies with it
        engine->RunFrames(2);
        PlayerHealth::ResetHealth = true;
        fight = StageFight(*SceneManager::GetActiveScene(), setup);
        engine->RunFrames(180);
    };
    restage();
    int fewest = EnemyController::EnemyCount();
    for (auto _ : state) {
        if (EnemyController::EnemyCount() < 40 || fight->Finished()) {
            state.PauseTiming();
            restage();
            state.ResumeTiming();
        }
        fewest = std::min(fewest, EnemyController::EnemyCount());
        const auto start = std::chrono::steady_clock::now();
        const float until = Time::fixedTime() + 0.02f * kStepsPerIteration - 0.001f;
        while (Time::fixedTime() < until) engine->Frame();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kStepsPerIteration);
    }
    state.counters["weapons"] = static_cast<double>(setup.weapons.size());
    state.counters["enemies_at_least"] = fewest;
    PlayerHealth::talentMaxHealth = 0;
    engine.reset();
    AdsSdk::Reset();
}
BENCHMARK(BM_SandboxFightOfAllWeaponsPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
