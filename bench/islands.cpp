// An island's appearance, as the island die's confirmation brings it about: the island copied
// from its template (the hard island: six pips), its navigation baked, its patches and six
// enemies brought up, the navigation baked again with them standing on it, and the frame that
// starts them. The whole game's content and modules, headless.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include "engine/core/Random.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyController.h"
#include "game/islands/IslandBuilder.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandsManager.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameModules.h"

namespace {

using namespace tl;

void BM_IslandAppears(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    InstallGameModules(engine, true);
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadGameContent(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Random::InitState(7);
    GameObject::Create("EnemyController")->AddComponent<EnemyController>();
    Scene* scene = SceneManager::GetActiveScene();
    auto* islands = BuildIslandsManager(*scene)->GetComponent<IslandsManager>();
    islands->Init();
    islands->islandIdx = 20;
    islands->selectedDieFaceIdx = 0;
    islands->diceSides[0] = {DiceSideType::HardCombat, 0};
    engine.RunFrames(2);
    double bakeMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GameObject* go = Resources::Instantiate("Islands/Hard0", islands->node().TransformPoint({0, 0, kIslandSpacing}),
                                                islands->node().rotation(), &islands->node());
        auto* island = go->GetComponent<IslandController>();
        island->BuildNavigation();
        island->SpawnEnemies();
        island->BuildNavigation();
        engine.Frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bakeMs += island->surface->lastBakeMilliseconds();
        state.counters["enemies"] = static_cast<double>(island->spawnedEnemies.size());
        GameObject::Destroy(go);
        if (EnemyController* c = EnemyController::Instance()) c->Cleanup();
        engine.Frame();
    }
    state.counters["bake_ms"] = bakeMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IslandAppears)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
