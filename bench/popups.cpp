// links: tl_popups tl_render tl_input
// Opening a tile popup: the perk choice, the armory and the wheel, from the open call through
// its first frame (the offer rolled and shown, the UI laid out and turned into quads on the
// null renderer, gathering as a window would); and building every tile popup's tree, then
// opening the perk choice and drawing its first frame. Target: at most 2 ms per opening.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiModule.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/popups/PopupRewards.h"
#include "game/popups/TilePopups.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"

namespace tl {
namespace {

using Popups = CanvasController::Popups;

// The engine, the content and the player's state the popups read; the canvas is left to the
// benchmark.
struct PopupBench {
    explicit PopupBench(benchmark::State& state) {
        Log::ClearSinks();
        Prefs::Reset();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        if (!LoadPerkContent(&error) || !LoadPopupRewards(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        engine->AddModule<InputModule>(engine->platform());
        engine->AddModule<UiModule>();
        engine->AddModule<NullRenderer>(engine->platform(), NullRendererOptions{.gatherFrames = true});
        Random::InitState(3);
        RegisterPerkTemplates();
        PlayerHealth::Install();
        PlayerPerks::Instance();
        Perks::ResetPerks();
        PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 45);
    }
    ~PopupBench() { PlayerPerks::recomputeHeroHealth = nullptr; }

    static GameObject* BuildCanvas() {
        GameObject* root = GameObject::Create("Canvas");
        root->SetActive(false);
        root->AddComponent<Canvas>();
        root->AddComponent<RectNode>()->Stretch();
        auto* controller = root->AddComponent<CanvasController>();
        BuildTilePopups(root->node(), *controller);
        root->SetActive(true);
        return root;
    }

    std::unique_ptr<Engine> engine;
};

void BM_OpenPopup(benchmark::State& state) {
    PopupBench bench(state);
    if (!bench.engine) return;
    PopupBench::BuildCanvas();
    const auto popup = static_cast<Popups>(state.range(0));
    bench.engine->Frame();
    for (auto _ : state) {
        CanvasController::Open(popup);
        bench.engine->Frame();
        state.PauseTiming();
        CanvasController::CloseAllPopups();
        bench.engine->Frame();
        state.ResumeTiming();
    }
    state.SetLabel(canvas_screens::ScreenEnumName(popup));
}
BENCHMARK(BM_OpenPopup)
    ->Arg(static_cast<int>(Popups::PerkSelect))
    ->Arg(static_cast<int>(Popups::Armory))
    ->Arg(static_cast<int>(Popups::OuijaWheelOfFate))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Building all eleven popups' trees (once per scene load in the game), then the perk choice's
// opening and first frame.
void BM_BuildPopupsAndOpen(benchmark::State& state) {
    PopupBench bench(state);
    if (!bench.engine) return;
    for (auto _ : state) {
        GameObject* root = PopupBench::BuildCanvas();
        CanvasController::Open(Popups::PerkSelect);
        bench.engine->Frame();
        state.PauseTiming();
        GameObject::Destroy(root);
        bench.engine->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPopupsAndOpen)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
