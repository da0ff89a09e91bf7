// links: tl_physics tl_core
// What making a physics world costs (a board load makes a few: the main one and the private
// dice world). Target: well under a headless frame (0.1 ms).
#include <benchmark/benchmark.h>
#include "engine/physics/PhysicsWorld.h"

namespace {

void BM_CreateAndDropAWorld(benchmark::State& state) {
    for (auto _ : state) {
        tl::PhysicsWorld world("Bench");
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK(BM_CreateAndDropAWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
