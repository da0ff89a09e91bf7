// links: tl_slice tl_render tl_core
// One plane cut of a sphere of about 1,000 and 2,000 triangles (the halves capped and their
// masses computed), the cost of a melee cut at the moment it lands; at most 1 ms wanted for
// 2,000 triangles.
#include <benchmark/benchmark.h>
#include "engine/render/MeshBuilder.h"
#include "engine/slice/MeshSlicer.h"

namespace {

void BM_SliceSphere(benchmark::State& state) {
    const int longitude = static_cast<int>(state.range(0));
    auto sphere = tl::meshes::Sphere(1, longitude, longitude / 2);
    const tl::SlicePlane plane = tl::SlicePlane::FromPointNormal({0.1f, 0.05f, 0}, {0.3f, 1, -0.4f});
    for (auto _ : state) {
        tl::MeshSliceResult r = tl::SliceMesh(*sphere, plane);
        benchmark::DoNotOptimize(r.negative);
    }
    state.counters["triangles"] = sphere->triangleCount();
}
BENCHMARK(BM_SliceSphere)->Arg(32)->Arg(46)->Unit(benchmark::kMicrosecond);

}  // namespace
