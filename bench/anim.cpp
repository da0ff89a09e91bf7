// links: tl_anim
// Per-frame cost of animation: controllers playing the hero's hop (scale and rotation tracks
// on a child, a fade back to Idle), and a particle system keeping ~2,000 particles alive.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>
#include "engine/anim/AnimationController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace tl {
namespace {

// The engine is built but never runs a frame: the loop calls Advance itself, so the timing holds
// only the controllers' work, without the scene loop.
void BM_HeroControllers(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::vector<AnimationController*> anims;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("Hero");
        GameObject::CreateChild(go->node(), "Model");
        auto* a = go->AddComponent<AnimationController>(std::string("Hero"));
        a->SetFloat("AnimSpeed", 2);
        anims.push_back(a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Restarts the hop on every controller at iterations 0, 40, 80 and so on, which is every
        // 40/60 = 0.67 s of animation time; the Play calls are timed too.
        if (frame++ % 40 == 0)
            for (auto* a : anims) a->Play("JumpTile");
        for (auto* a : anims) a->Advance(1.f / 60);
    }
    // One item is one controller advanced by one frame, so the item rates for 1, 100 and 1000
    // controllers compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeroControllers)->Arg(1)->Arg(100)->Arg(1000);

void BM_Particles(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 1000;
    ps->startLifetime = 2;
    ps->startSpeed = {1, 3};
    ps->gravityModifier = 0.5f;
    ps->sizeOverLifetime = Curve::Linear(0, 1, 1, 0);
    ps->alphaOverLifetime = Curve::Linear(0, 1, 1, 0);
    // Stays above the steady 1000 per second * 2 s = 2000 particles, so the cap does not limit the
    // load.
    ps->maxParticles = 5000;
    ps->Play();
    // Warms up for 150/60 = 2.5 s, longer than the 2 s lifetime, so births and deaths balance
    // before timing starts.
    for (int i = 0; i < 150; ++i) ps->Simulate(1.f / 60);
    for (auto _ : state) ps->Simulate(1.f / 60);
    state.counters["particles"] = ps->particleCount();
}
BENCHMARK(BM_Particles);

}  // namespace
}  // namespace tl
