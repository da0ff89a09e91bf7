// links: tl_nav tl_physics tl_scene
// Navigation costs on an arena-sized surface (a 40 x 40 floor, a rim of walls and a dozen
// rocks, as an arena scaled by 10 gives): baking its mesh (at most 20 ms wanted), and one crowd
// step of 25 or 100 agents chasing a target that circles the arena.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl {
namespace {

void Box(SceneNode& parent, const Vec3& at, const Vec3& size, float yaw = 0) {
    GameObject* go = GameObject::CreateChild(parent, "box");
    go->node().SetPosition(at);
    go->node().SetEulerAngles({0, yaw, 0});
    go->AddComponent<BoxCollider>()->size = size;
}

// The arena as authored at a tenth of its size, then scaled up by 10 before the bake.
GameObject* MakeArena() {
    GameObject* root = GameObject::Create("Arena");
    SceneNode& n = root->node();
    Box(n, {0, -0.05f, 0}, {4, 0.1f, 4});
    for (int i = 0; i < 16; ++i) {  // the rim
        const float a = 2 * math::kPi * static_cast<float>(i) / 16;
        Box(n, {std::sin(a) * 1.9f, 0.1f, std::cos(a) * 1.9f}, {0.8f, 0.2f, 0.15f}, a * math::kRad2Deg);
    }
    Random::InitState(7);
    for (int i = 0; i < 12; ++i) {  // rocks and trees
        const Vec3 at(Random::Range(-1.4f, 1.4f), 0.05f, Random::Range(-1.4f, 1.4f));
        if (i % 3 == 0) {
            GameObject* tree = GameObject::CreateChild(n, "tree");
            tree->node().SetPosition(at + Vec3(0, 0.1f, 0));
            tree->AddComponent<CapsuleCollider>()->radius = 0.04f;
            tree->GetComponent<CapsuleCollider>()->height = 0.3f;
        } else {
            Box(n, at, {Random::Range(0.1f, 0.3f), 0.15f, Random::Range(0.1f, 0.3f)}, Random::Range(0.f, 90.f));
        }
    }
    n.SetLocalScale({10, 10, 10});
    return root;
}

void BM_BakeArenaSurface(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddModule<PhysicsModule>();
    auto* surface = MakeArena()->AddComponent<NavSurface>();
    double ms = 0;
    for (auto _ : state) {
        surface->BuildNavMesh();
        ms += surface->lastBakeMilliseconds();
    }
    state.counters["polygons"] = surface->polygonCount();
    state.counters["bake_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BakeArenaSurface)->Unit(benchmark::kMillisecond);

// One crowd step (avoidance included) of range(0) agents heading for a target that moves round
// the arena; each agent gets its destination every step, as the chasing enemies do
// (destinations_us: the part of it spent setting them).
void BM_CrowdStep(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddModule<PhysicsModule>();
    auto* surface = MakeArena()->AddComponent<NavSurface>();
    surface->BuildNavMesh();
    std::vector<NavAgent*> agents;
    Random::InitState(3);
    while (static_cast<int>(agents.size()) < state.range(0)) {
        GameObject* go = GameObject::Create("enemy");
        go->node().SetPosition({Random::Range(-15.f, 15.f), 0, Random::Range(-15.f, 15.f)});
        NavAgentParams p;
        p.speed = 8;
        p.stoppingDistance = 1;
        auto* a = go->AddComponent<NavAgent>(p);
        if (a->isOnNavMesh()) agents.push_back(a);
        else GameObject::DestroyImmediate(go);
    }
    float t = 0;
    double setSeconds = 0;
    for (auto _ : state) {
        t += 0.02f;
        const Vec3 target(std::sin(t) * 8, 0, std::cos(t) * 8);
        const auto start = std::chrono::steady_clock::now();
        for (NavAgent* a : agents) a->SetDestination(target);
        setSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int budget = NavMesh::Settings().pathfindingIterationsPerFrame;
        surface->Step(0.02f, &budget);
    }
    state.counters["agents"] = static_cast<double>(agents.size());
    state.counters["destinations_us"] = setSeconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CrowdStep)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
