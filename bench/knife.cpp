// links: tl_hero tl_slice tl_physics tl_scene tl_render tl_core
// A prop cut in play: TrenzSliceObject::Slice on a sphere prop of about 2,000 triangles (the
// mesh cut and capped, two half objects with convex bodies made dynamic), and the first
// physics step after it (Bullet takes the halves' hulls in). The prop is rebuilt and the halves
// removed outside the timing. Goal: the cut within the 1 ms a melee hit may cost.
#include <benchmark/benchmark.h>
#include <memory>
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/hero/SliceableProp.h"

namespace tl {
namespace {

void BM_SlicePropInPlay(benchmark::State& state) {
    auto engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    engine->AddModule<PhysicsModule>();
    GameObject* floor = GameObject::Create("Floor");
    floor->node().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    const int longitude = static_cast<int>(state.range(0));
    auto sphere = meshes::Sphere(0.6f, longitude, longitude / 2);
    auto material = std::make_shared<Material>("Lit", "Prop");
    const SlicePlane plane = SlicePlane::FromPointNormal({0.1f, 1.05f, 0}, {0.3f, 1, -0.4f});
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* go = GameObject::Create("Prop");
        go->node().SetPosition({0, 1, 0});
        go->AddComponent<MeshRenderer>(sphere, material);
        go->AddComponent<SphereCollider>()->radius = 0.6f;
        auto* prop = go->AddComponent<TrenzSliceObject>();
        SlicedHalves halves;
        state.ResumeTiming();
        prop->Slice(plane, SliceableObject::NextSliceId(), [&](const SlicedHalves& h) { halves = h; });
        if (PhysicsScene* physics = PhysicsModule::For(SceneManager::GetActiveScene())) physics->world().Step(0.02f);
        state.PauseTiming();
        if (halves.negative) GameObject::DestroyImmediate(halves.negative);
        if (halves.positive) GameObject::DestroyImmediate(halves.positive);
        engine->Frame();  // the prop's own destroy
        state.ResumeTiming();
    }
    state.counters["triangles"] = sphere->triangleCount();
}
BENCHMARK(BM_SlicePropInPlay)->Arg(32)->Arg(46)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
