// links: tl_render
// CPU cost of the renderer's frame without a GPU: the null renderer gathers, culls and sorts
// a board-sized scene of ~300 mesh objects under one camera, as the GL backend would before
// its draw calls. "Moving" moves every object each frame, so world matrices are recomputed.
// "Vanish" hides and shows again a batch of renderers among many (coins picked up at once,
// then pooled copies coming back): the renderer registry's cost, no frame drawn.
#include <benchmark/benchmark.h>
#include <memory>
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl {
namespace {

struct BoardScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
    NullRenderer* renderer = engine->AddModule<NullRenderer>(engine->platform(), NullRendererOptions{.gatherFrames = true});
    std::vector<GameObject*> objects;

    explicit BoardScene(int count) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->node().SetPosition({0, 40, -32});
        cam->node().LookAt({0, 0, 0});
        cam->AddComponent<Camera>()->fieldOfView = 25;
        GameObject::Create("Sun")->AddComponent<Light>();
        const std::shared_ptr<Mesh> shapes[] = {meshes::BevelledSlab(), meshes::Box(), meshes::Sphere(0.4f), meshes::Die(0.8f)};
        std::shared_ptr<Material> mats[4];
        for (int i = 0; i < 4; ++i) {
            mats[i] = std::make_shared<Material>("Lit");
            mats[i]->SetColor("_Color", {0.2f * i, 0.5f, 0.8f, 1});
        }
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Piece");
            // A 20 x 15 grid, some of it outside the view.
            go->node().SetPosition({(i % 20 - 10) * 1.6f, 0, (i / 20 - 7) * 1.6f});
            go->AddComponent<MeshRenderer>(shapes[i % 4], mats[(i / 3) % 4]);
            objects.push_back(go);
        }
        engine->Frame(1.0 / 60);
    }
};

void BM_NullRendererStatic(benchmark::State& state) {
    BoardScene scene(int(state.range(0)));
    for (auto _ : state) scene.renderer->Render();
    state.counters["visible"] = scene.renderer->stats().visibleRenderers;
    state.counters["culled"] = scene.renderer->stats().culledRenderers;
}
BENCHMARK(BM_NullRendererStatic)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_NullRendererMoving(benchmark::State& state) {
    BoardScene scene(int(state.range(0)));
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (GameObject* go : scene.objects) go->node().Translate({0, t > 1 ? -0.01f : 0.01f, 0});
        if (t > 2) t = 0;
        scene.renderer->Render();
    }
    state.counters["visible"] = scene.renderer->stats().visibleRenderers;
}
BENCHMARK(BM_NullRendererMoving)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_MeshRenderersVanishAndReturn(benchmark::State& state) {
    BoardScene scene(int(state.range(0)));
    const int batch = int(state.range(1));
    size_t first = 0;
    for (auto _ : state) {
        // A different batch each time, spread over the whole registry.
        for (int i = 0; i < batch; ++i) scene.objects[(first + size_t(i) * 7) % scene.objects.size()]->SetActive(false);
        for (int i = 0; i < batch; ++i) scene.objects[(first + size_t(i) * 7) % scene.objects.size()]->SetActive(true);
        first = (first + 13) % scene.objects.size();
    }
    benchmark::DoNotOptimize(MeshRenderer::All().size());
}
BENCHMARK(BM_MeshRenderersVanishAndReturn)->Args({300, 50})->Args({2000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
