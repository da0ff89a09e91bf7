#pragma once
// The hero's side of a fight for the weapon benchmarks: a headless engine with real Bullet, the
// shipped perk, pool and hero content, and enemies that take every hit through the weapon-hit
// rule (a coin and its effect per weapon hit) and never fall, standing as kinematic capsules
// on a golden-angle spiral 3 to 11 units round the origin.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include "engine/core/ContentReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/assets/GameAssets.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroContent.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/pools/ObjectPool.h"
#include "game/progression/PersistentData.h"

namespace tl::bench {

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

// The engine with the content read and the templates registered; null (and the first problem
// on stderr) when the content does not read.
inline std::unique_ptr<Engine> StartHeroEngine() {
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
    return engine;
}

inline void AddStandingEnemies(int count) {
    for (int i = 0; i < count; ++i) {
        const float a = 2.39996f * static_cast<float>(i);
        const float r = 3.f + 8.f * static_cast<float>(i) / static_cast<float>(count);
        GameObject* go = GameObject::Create("Enemy");
        go->SetLayer(combat_layers::kEnemy);
        go->node().SetPosition({r * std::cos(a), 0, r * std::sin(a)});
        go->AddComponent<Rigidbody>()->SetKinematic(true);  // already built: the field alone is too late
        auto* col = go->AddComponent<CapsuleCollider>();
        col->center = {0, 1, 0};
        col->Rebuild();
        go->AddComponent<StandingEnemy>();
    }
}

// Runs frames until `steps` more fixed steps have passed and reports the wall time per step
// (for benchmarks with UseManualTime).
inline void TimeFixedSteps(Engine& engine, benchmark::State& state, int steps) {
    const auto start = std::chrono::steady_clock::now();
    const float until = Time::fixedTime() + 0.02f * static_cast<float>(steps) - 0.001f;
    while (Time::fixedTime() < until) engine.Frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count() / steps);
}

}  // namespace tl::bench
