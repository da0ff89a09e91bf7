// links: tl_hero tl_pools tl_assets tl_perks tl_physics
// One physics step with 200 of the hero's projectiles in the air (headless engine, real Bullet):
// 40 each of rocks, spears, shurikens, darts and boomerangs, scattered over a field of 50
// standing enemies, each moving and running its hit query; those that strike pay their coin and
// are spent. Before every timed step the spent ones are thrown again from a random place clear
// of the enemies (not timed), so every step starts with exactly 200. Goal: 0.3 ms a step.
// The warm-up: making 40 copies of each straight projectile (what a weapon's first volleys
// cost), with the mesh memory the copies hold between them.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <set>
#include <vector>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "game/hero/BlowPipe.h"
#include "game/hero/Boomerang.h"
#include "game/hero/ProjectileRock.h"
#include "game/hero/Shuriken.h"
#include "game/hero/Spear.h"
#include "game/hero/ThrowingWeapon.h"
#include "game/hero/WeaponRock.h"
#include "HeroBenchFight.h"

namespace tl {
namespace {

constexpr int kPerKind = 40;

// A random place in the field, clear of every enemy (hit radius and body apart, and a little):
// a projectile put down inside one would strike at once, and the step would measure little
// but strikes. In flight most steps strike nothing.
Vec3 Anywhere() {
    for (;;) {
        const float a = Random::Range(0.f, 6.2831853f), r = Random::Range(2.f, 11.f);
        const Vec3 p{r * std::cos(a), 1, r * std::sin(a)};
        bool clear = true;
        for (const Ref<Damageable>& d : Damageable::Active()) {
            const Vec3 o = d->Position() - p;
            clear = clear && o.x * o.x + o.z * o.z > 1.3f * 1.3f;
        }
        if (clear) return p;
    }
}

// Sends the projectiles just thrown from a clear random place in the field (a boomerang turns
// at one); those already flying fly on.
void PlaceNewOnes() {
    for (StraightProjectile* p : FindObjectsOfType<StraightProjectile>()) {
        if (p->movedDist > 0) continue;
        p->node().SetPosition(Anywhere());
        p->moveDir = math::Rotate(math::Euler(0, Random::Range(0.f, 360.f), 0), math::Forward());
    }
    for (ProjectileBoomerang* b : FindObjectsOfType<ProjectileBoomerang>())
        if (b->flyTime == 0) b->targetPos = Anywhere();
}

// Throws again until each weapon has its 40 in the air.
void TopUp(const std::vector<ThrowingWeapon*>& weapons) {
    for (ThrowingWeapon* w : weapons)
        for (int n = w->LiveProjectileCount(); n < kPerKind; ++n) w->Throw(Anywhere());
}

void BM_TwoHundredLiveProjectilesPerStep(benchmark::State& state) {
    auto engine = bench::StartHeroEngine();
    if (!engine) return state.SkipWithError("no content");
    bench::AddStandingEnemies(50);
    // The hero is never started: its weapons throw only when told to.
    GameObject* hero = Resources::Instantiate("Hero/Player");
    std::vector<ThrowingWeapon*> weapons;
    for (const char* path : {"Weapons/Spear", "Weapons/Shuriken", "Weapons/BlowPipe", "Weapons/Boomerang"})
        weapons.push_back(Resources::Instantiate(path, &hero->node())->GetComponent<ThrowingWeapon>());
    weapons.push_back(hero->GetComponentInChildren<WeaponRock>());
    engine->RunFrames(2);
    int live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TopUp(weapons);
        PlaceNewOnes();
        live = 0;
        for (ThrowingWeapon* w : weapons) live += w->LiveProjectileCount();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const float until = Time::fixedTime() + 0.02f - 0.001f;
        while (Time::fixedTime() < until) engine->Frame();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
    }
    state.counters["live"] = live;
    engine.reset();
}
BENCHMARK(BM_TwoHundredLiveProjectilesPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

size_t MeshBytes(const Mesh& m) {
    return m.positions.size() * sizeof(Vec3) + m.normals.size() * sizeof(Vec3) + m.colors.size() * sizeof(Color) +
           m.uvs.size() * sizeof(Vec2) + m.indices.size() * sizeof(uint32_t);
}

void BM_FortyCopiesOfEachProjectile(benchmark::State& state) {
    auto engine = bench::StartHeroEngine();
    if (!engine) return state.SkipWithError("no content");
    const char* kinds[] = {"Weapons/RockProjectile", "Weapons/RockShard", "Weapons/SpearProjectile",
                           "Weapons/ShurikenProjectile", "Weapons/BlowPipeDart"};
    std::vector<GameObject*> copies;
    size_t bytes = 0;
    for (auto _ : state) {
        for (const char* kind : kinds)
            for (int i = 0; i < kPerKind; ++i) copies.push_back(Resources::Instantiate(kind, Vec3(0, -50, 0), math::Identity()));
        state.PauseTiming();
        std::set<const Mesh*> held;
        for (GameObject* go : copies)
            for (const MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>()) held.insert(r->mesh().get());
        bytes = 0;
        for (const Mesh* m : held) bytes += MeshBytes(*m);
        for (GameObject* go : copies) GameObject::DestroyImmediate(go);
        copies.clear();
        state.ResumeTiming();
    }
    state.counters["mesh_KiB"] = double(bytes) / 1024;
    engine.reset();
}
BENCHMARK(BM_FortyCopiesOfEachProjectile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
