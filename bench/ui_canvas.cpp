// links: tl_ui tl_render tl_input
// CPU cost of a frame of a busy screen: a canvas of 200 images and 50 rich-text labels, laid
// out, hit-tested and turned into draw quads, with the null renderer (no GPU). Target <= 1 ms.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include "engine/input/InputModule.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"

namespace tl {
namespace {

void BuildBusyCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::CreateChild(root->node(), "Image");
        go->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition({40.f + (i % 20) * 50.f, 100.f + (i / 20) * 80.f}).SetSize({44, 44});
        auto* img = go->AddComponent<UiImage>();
        img->color = Color(0.2f + (i % 5) * 0.15f, 0.6f, 0.9f, 1);
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::CreateChild(root->node(), "Label");
        go->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition({200.f + (i % 5) * 180.f, 1000.f + (i / 5) * 80.f}).SetSize({170, 70});
        auto* label = go->AddComponent<TextLabel>();
        label->fontSize = 36;
        label->text = "<sprite=1> " + std::to_string(500 + i) + " <color=#FF0000>coins</color>";
    }
}

void BM_CanvasOf200ImagesAnd50Labels(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    engine.AddModule<NullRenderer>(engine.platform(), NullRendererOptions{.gatherFrames = true});
    BuildBusyCanvas();
    engine.Frame();  // glyphs rasterised once, as a real screen does on first show
    for (auto _ : state) engine.Frame();
    state.counters["quads"] = static_cast<double>(UiModule::Find()->lastQuadCount());
}
BENCHMARK(BM_CanvasOf200ImagesAnd50Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
