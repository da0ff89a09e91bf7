// links: tl_hero tl_pools tl_assets tl_perks tl_physics
// The hero's side of a fight per physics step (headless engine, null renderer, real Bullet):
// the hero choosing its target, the rock throwing fans of 3 with shatter (4 shards a hit) and
// every rock and shard searching with its capsule query, against 25 and 100 standing enemies
// (kinematic capsules on a ring 3 to 11 units out; they never die). Each iteration is 50 fixed
// steps; the time reported is per step. Goal: well under the arena's 0.5 ms (25) / 2 ms (100).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include "engine/core/ContentReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "game/assets/GameAssets.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroContent.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/pools/ObjectPool.h"
#include "game/progression/PersistentData.h"

namespace tl {
namespace {

// An enemy that takes every hit through the weapon-hit rule and never falls.
class StandingEnemy : public Damageable {
public:
    int hits = 0;
    void Hit(float damage, bool weaponAttack, bool) override {
        if (weaponAttack) WeaponHit::Resolve(damage, *this);
        ++hits;
    }
    void Stun(float) override {}
    bool IsDead() const override { return false; }

protected:
    void OnEnable() override { JoinActive(); }
    void OnDisable() override { LeaveActive(); }
};

std::unique_ptr<Engine> SetUpFight(int enemies) {
    Prefs::Reset();
    PersistentDataBase::ResetAllCachesForTests();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    Random::InitState(3);
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    engine->AddModule<PhysicsModule>();
    std::string error;
    ContentProblems problems;
    if (!LoadPerkContent(&error) || !LoadGameAssets(problems)) return nullptr;
    std::vector<TemplateRef> templates;
    CheckPoolContent(problems, templates);
    CheckHeroContent(problems);
    if (!problems.empty()) {
        std::fprintf(stderr, "%s\n", problems.First().c_str());
        return nullptr;
    }
    RegisterPerkTemplates();
    RegisterPoolTemplates();
    RegisterHeroTemplates();
    PlayerHealth::Install();
    Perks::ResetPerks();
    PlayerPerks* perks = PlayerPerks::Instance();
    perks->rock.multiShotCount = 3;
    perks->rock.hasShatter = true;
    perks->rock.shatterCount = 4;
    for (int i = 0; i < enemies; ++i) {
        const float a = 2.39996f * static_cast<float>(i);  // golden-angle spiral
        const float r = 3.f + 8.f * static_cast<float>(i) / static_cast<float>(enemies);
        GameObject* go = GameObject::Create("Enemy");
        go->SetLayer(combat_layers::kEnemy);
        go->node().SetPosition({r * std::cos(a), 0, r * std::sin(a)});
        go->AddComponent<Rigidbody>()->SetKinematic(true);  // already built: the field alone is too late
        auto* col = go->AddComponent<CapsuleCollider>();
        col->center = {0, 1, 0};
        go->AddComponent<StandingEnemy>();
    }
    Resources::Instantiate("Hero/Player");
    PlayerController::StartArena();
    engine->RunFrames(120);  // rocks and shards in the air
    return engine;
}

void BM_HeroAndRockPerStep(benchmark::State& state) {
    auto engine = SetUpFight(static_cast<int>(state.range(0)));
    if (!engine) return state.SkipWithError("no content");
    constexpr int kSteps = 50;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const float until = Time::fixedTime() + 0.02f * kSteps - 0.001f;
        while (Time::fixedTime() < until) engine->Frame();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kSteps);
    }
    engine.reset();
}
BENCHMARK(BM_HeroAndRockPerStep)->Arg(25)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
