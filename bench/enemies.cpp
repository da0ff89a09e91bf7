// links: tl_enemies tl_hero tl_nav tl_physics
// Enemy logic per physics step: 25 and 100 enemies of the fighting kinds (walkers, archers,
// jumpers, elites) chasing, striking, shooting and jumping at a stand-in hero on a floor, with
// real Bullet and the scene loop (no render): the enemies' side of a fight alone. The time per
// step counts everything done between two steps (the frames' state updates, the agents,
// weapons and projectiles). bench_arena measures the whole fight, the real hero's side too.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyLinks.h"

namespace {

using namespace tl;

// A hero that takes every hit and never falls.
class StandInHero : public EnemyHero {
public:
    Ref<GameObject> hero;
    bool Present() override { return true; }
    Vec3 Position() override { return hero ? hero->node().position() : Vec3(0); }
    bool IsDead() override { return false; }
    GameObject* HeroObject() override { return hero.get(); }
    void Hit(float, Enemy*) override {}
    void Lifesteal(float) override {}
};

class QuietRewards : public EnemyRewards {
public:
    void SpawnPickup(const Vec3&, const Reward&) override {}
};

struct Fight {
    std::unique_ptr<Engine> engine;

    explicit Fight(int enemies) {
        Log::ClearSinks();
        Random::InitState(7);
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        engine->AddModule<NavModule>();
        engine->AddModule<PhysicsModule>();
        ContentProblems problems;
        LoadEnemyContent(problems, nullptr);
        if (!problems.empty()) std::fprintf(stderr, "%s\n", problems.First().c_str());
        GameObject::Create("EnemyController")->AddComponent<EnemyController>();
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(kLayerGround);
        floor->node().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
        auto hero = std::make_shared<StandInHero>();
        GameObject* h = GameObject::Create("Hero");
        h->SetActive(false);
        h->SetLayer(kLayerPlayer);
        auto* rb = h->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        auto* c = h->AddComponent<CapsuleCollider>();
        c->center = {0, 0.6f, 0};
        h->SetActive(true);
        hero->hero = h;
        EnemyHero::Install(hero);
        EnemyRewards::Install(std::make_shared<QuietRewards>());
        GameObject* arena = GameObject::Create("Arena");
        floor->node().SetParent(&arena->node());
        arena->AddComponent<NavSurface>()->BuildNavMesh();
        const char* kinds[] = {"Walker", "Archer", "Jumper", "Elite"};
        for (int i = 0; i < enemies; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies);
            const float r = 6.f + static_cast<float>(i % 5);
            GameObject* go = Resources::Instantiate(EnemyTemplateName(kinds[i % 4]), {std::cos(a) * r, 0, std::sin(a) * r},
                                                    math::Identity(), &arena->node());
            go->GetComponent<Enemy>()->StartArena();
        }
        engine->RunFrames(120);  // past the appear states: everybody fighting
    }
    ~Fight() {
        engine.reset();
        PhysicsWorld::ResetSettings();
        Log::ResetToDefault();
    }
};

void BM_EnemyLogicPerPhysicsStep(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    constexpr int kFrames = 60;
    for (auto _ : state) {
        const float before = Time::fixedTime();
        const auto start = std::chrono::steady_clock::now();
        fight.engine->RunFrames(kFrames);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const double steps = std::max(1.0, std::round(static_cast<double>((Time::fixedTime() - before) / Time::fixedDeltaTime())));
        state.SetIterationTime(spent.count() / steps);  // the time reported is per step
    }
    state.counters["enemies"] = static_cast<double>(Enemy::allEnemies.size());
}
BENCHMARK(BM_EnemyLogicPerPhysicsStep)->Arg(25)->Arg(100)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
