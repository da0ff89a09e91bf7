// links: tl_scene
// What destroying costs as the world grows: replacing enemy-sized trees every frame beside a
// world of other objects, and tearing a large scene down.
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace tl {
namespace {

class Empty : public Component {
protected:
    void Update() override {}
};

// What most of a world is: parts that are drawn or collide but have no per-frame hook.
class Scenery : public Component {
protected:
    void Awake() override {}
};

// range(0) other objects; with range(1) 1 they have an Update hook, with 0 they are scenery.
void MakeOthers(const benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("other");
        if (state.range(1)) go->AddComponent<Empty>();
        else go->AddComponent<Scenery>();
    }
}

// A root with `children` children, each object with one component.
GameObject* MakeTree(int children, Scene* scene = nullptr) {
    GameObject* root = GameObject::Create("enemy", scene);
    root->AddComponent<Empty>();
    for (int i = 0; i < children; ++i) GameObject::CreateChild(root->node(), "part")->AddComponent<Empty>();
    return root;
}

// Every frame 50 trees of 9 objects are destroyed and 50 new ones made, beside range(0) others.
void BM_ReplaceFiftyTreesPerFrame(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    MakeOthers(state);
    std::vector<GameObject*> trees;
    for (int i = 0; i < 50; ++i) trees.push_back(MakeTree(8));
    engine.Frame();
    for (auto _ : state) {
        for (GameObject*& tree : trees) {
            GameObject::Destroy(tree);
            tree = MakeTree(8);
        }
        engine.Frame();
    }
}
BENCHMARK(BM_ReplaceFiftyTreesPerFrame)
    ->ArgsProduct({{2000, 10000}, {1, 0}})
    ->ArgNames({"others", "othersUpdate"})
    ->Unit(benchmark::kMillisecond);

// The same world without the churn: what a frame costs anyway, to read the churn's own share.
void BM_FrameBesideOthers(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    MakeOthers(state);
    for (int i = 0; i < 50; ++i) MakeTree(8);
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameBesideOthers)
    ->ArgsProduct({{2000, 10000}, {1, 0}})
    ->ArgNames({"others", "othersUpdate"})
    ->Unit(benchmark::kMillisecond);

// Unloading a scene of range(0) objects (trees of 8), with every hook.
void BM_UnloadScene(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = SceneManager::CreateScene("Arena");
        for (int i = 0; i < state.range(0) / 8; ++i) MakeTree(7, scene);
        engine.Frame();
        SceneManager::UnloadScene(scene);
        state.ResumeTiming();
        engine.Frame();
    }
}
BENCHMARK(BM_UnloadScene)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Typed lookups on an object of five components: the last one, a base class, and a miss.
class Base : public Component {};
class Derived : public Base {};
class A : public Component {};
class B : public Component {};
class C : public Component {};
class Absent : public Component {};

void BM_GetComponent(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    GameObject* go = GameObject::Create("o");
    go->AddComponent<A>();
    go->AddComponent<B>();
    go->AddComponent<C>();
    go->AddComponent<Empty>();
    go->AddComponent<Derived>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(go->GetComponent<Derived>());
        benchmark::DoNotOptimize(go->GetComponent<Base>());
        benchmark::DoNotOptimize(go->GetComponent<Absent>());
    }
}
BENCHMARK(BM_GetComponent);

}  // namespace
}  // namespace tl
