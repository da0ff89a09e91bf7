// links: tl_readout tl_ui tl_render tl_input
// A frame of a busy fight's read-out: 50 enemy bars following their figures, each taking a hit
// (and every third a bleed tick) every 6 frames, so about 60 damage numbers rise at once; laid out
// and turned into quads on the null renderer. At most 0.3 ms of UI per frame wanted.
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiModule.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/ReadoutBuilders.h"

namespace tl {
namespace {

void BM_FiftyEnemyBarsWithRisingNumbers(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    engine.AddModule<NullRenderer>(engine.platform(), NullRendererOptions{.gatherFrames = true});
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->node().SetPosition({0, 14, -14});
    camObj->node().LookAt({0, 0, 0});
    camObj->AddComponent<Camera>();
    std::vector<HealthbarCanvas*> bars;
    for (int i = 0; i < 50; ++i) {
        GameObject* figure = GameObject::Create("Enemy");
        figure->node().SetPosition({float(i % 10) * 2 - 9, 0, float(i / 10) * 2 - 4});
        HealthbarCanvas* bar = BuildHealthBar({})->GetComponent<HealthbarCanvas>();
        bar->Follow(figure, 2.3f);
        bars.push_back(bar);
    }
    engine.Frame();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 6 == 0)
            for (size_t i = 0; i < bars.size(); ++i) {
                const float fill = 0.5f + 0.5f * std::sin(float(frame + int(i)) * 0.01f);
                bars[i]->SetFill(fill, -1, 7.5f, i % 3 == 0, i % 5 == 0);
            }
        ++frame;
        engine.Frame();
    }
    state.counters["quads"] = static_cast<double>(UiModule::Find()->lastQuadCount());
}
BENCHMARK(BM_FiftyEnemyBarsWithRisingNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
