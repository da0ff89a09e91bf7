// Whole sandbox fights as `tileloop --headless --fight` plays them (the game's modules on a
// headless engine, the real content, the board's arena, real enemies on the navigation mesh):
// one swinging weapon against three walkers and a jumper at loop 2, fought to the end. Reported:
// the wall time of one fight and game seconds played per wall second (game_s_per_wall_s).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardSeams.h"
#include "game/progression/PersistentData.h"
#include "game/sandbox/FightSandbox.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameScenes.h"

namespace tl {
namespace {

const char* const kWeapons[] = {"Club", "BoneClub", "Sword", "MagicSword"};

void BM_SandboxFight(benchmark::State& state) {
    const char* weapon = kWeapons[state.range(0)];
    state.SetLabel(weapon);
    Prefs::Reset();
    PersistentDataBase::ResetAllCachesForTests();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    Random::InitState(5);
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    InstallGameModules(*engine, true);
    std::string error;
    if (!LoadGameContent(&error)) return state.SkipWithError(error.c_str());
    UninstallBoardSeams();
    ConnectGameParts();
    FightSetup setup;
    if (!ParseWeaponList(weapon, setup.weapons, &error) || !ParseEnemyList("Walker*3,Jumper", setup.enemies, &error) ||
        !CheckFightSetup(setup, &error))
        return state.SkipWithError(error.c_str());
    setup.loop = 2;
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FightSandbox* sandbox = StageFight(*SceneManager::GetActiveScene(), setup);
        while (!sandbox->Finished()) engine->Frame();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        gameSeconds += sandbox->result.time;
        wallSeconds += spent.count();
        GameObject::Destroy(sandbox->gameObject());
        engine->RunFrames(2);
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    engine.reset();
    UninstallBoardSeams();
}
BENCHMARK(BM_SandboxFight)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tl
