// The arena's logic per physics step in a real fight (headless, no render): the board's arena
// at fight size with its baked surface, the real hero throwing rocks (multishot, shatter), a
// blow pipe and a spear at 25 or 100 walkers, archers, jumpers and elites that chase it on the
// navigation mesh, strike, shoot, jump and are knocked back, with real Bullet. The hero's
// health is made too large to run out and the enemies' too large to end, so the crowd stays
// the size measured while every hit still lands (coins, bars, the stored health). Spawners are
// left out: calling without end, they would grow the crowd past any size. Each iteration is 50 fixed steps with their frames; the
// time reported is per step (20 iterations: the time a step reports is not what an iteration
// costs, so the library would otherwise play a thousand). Targets: 0.5 ms (25), 2 ms (100), growth close to linear.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"
#include "game/board/BoardSeams.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/sandbox/FightSandbox.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/UIQueue.h"

namespace {

using namespace tl;

constexpr float kEndless = 1e9f;

struct ArenaFight {
    std::unique_ptr<Engine> engine;
    std::string error;

    explicit ArenaFight(int enemies) {
        Log::ClearSinks();
        Random::InitState(11);
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        InstallGameModules(*engine, true);
        if (!LoadGameContent(&error) || !RegisterGameScenes()) return;
        UninstallBoardSeams();
        UIQueue::ClearQueue();
        ConnectGameParts();
        AdsSdk::Reset();
        AdsSdk::Initialize();
        FightSetup setup;
        std::string why;
        const char* kinds[] = {"Walker", "Archer", "Jumper", "Elite"};
        std::string list;
        for (int i = 0; i < enemies; ++i) list += std::string(i ? "," : "") + kinds[i % 4];
        if (!ParseWeaponList("Rock+RockMultishot+RockShatter,BlowPipe,Spear", setup.weapons, &why) ||
            !ParseEnemyList(list, setup.enemies, &why) || !CheckFightSetup(setup, &why)) {
            error = why;
            return;
        }
        setup.timeLimit = 1e6f;
        StageFight(*SceneManager::GetActiveScene(), setup);
        PlayerHealth::MaxHealth().value(kEndless);
        PlayerHealth::Health().value(kEndless);
        KeepEveryoneStanding();
        engine->RunFrames(90);  // past the appear states: everybody fighting
    }
    // Tops the staged enemies' health up so none ends.
    void KeepEveryoneStanding() {
        if (staged.empty())
            for (Enemy* e : Enemy::allEnemies) staged.emplace_back(e);
        for (const Ref<Enemy>& e : staged)
            if (Enemy* enemy = e.get()) enemy->health = enemy->maxHealth = kEndless;
        if (PlayerController::health() < kEndless / 2) PlayerHealth::Health().value(kEndless);
    }
    std::vector<Ref<Enemy>> staged;
    ~ArenaFight() {
        engine.reset();
        AdsSdk::Reset();
        UninstallBoardSeams();
        Log::ResetToDefault();
    }
};

void BM_ArenaLogicPerPhysicsStep(benchmark::State& state) {
    ArenaFight fight(static_cast<int>(state.range(0)));
    if (!fight.error.empty()) return state.SkipWithError(fight.error.c_str());
    fight.KeepEveryoneStanding();
    constexpr int kSteps = 50;
    size_t alive = 0;
    for (auto _ : state) {
        fight.KeepEveryoneStanding();
        const auto start = std::chrono::steady_clock::now();
        const float until = Time::fixedTime() + Time::fixedDeltaTime() * (kSteps - 0.5f);
        while (Time::fixedTime() < until) fight.engine->Frame();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kSteps);
        alive = Enemy::allEnemies.size();
    }
    state.counters["enemies"] = static_cast<double>(alive);
}
BENCHMARK(BM_ArenaLogicPerPhysicsStep)->Arg(25)->Arg(100)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
