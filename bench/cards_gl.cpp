// The talent cards screen drawn by the GL backend (links tl_all): wall time of one frame with
// every card in the grid and a reveal always running, on the game's canvas alone (the board
// under the opaque screen is not drawn), in a 540 x 960 window at the game's render quality and
// at RenderQuality::Low(). Needs a display:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/bench/bench_cards_gl
// Reports the median and the 95th percentile in milliseconds; frames are not paced.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiModule.h"
#include "game/cards/TalentCardsScreen.h"
#include "game/cards/TalentCardsUI.h"
#include "game/panels/GameCanvas.h"
#include "game/panels/TalentCardsLink.h"
#include "game/progression/PlayerData.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/CanvasController.h"
#include "game/talents/TalentCards.h"

namespace {

using namespace tl;

void CardsFrames(benchmark::State& state, const RenderQuality& quality) {
    Log::ClearSinks();
    Prefs::Reset();
    Random::InitState(5);
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadGameContent(&error)) return state.SkipWithError(error.c_str());
    SdlPlatformOptions window;  // 540 x 960
    window.vsync = false;
    auto platform = SdlPlatform::Create(window, &error);
    if (!platform) return state.SkipWithError(("no window: " + error).c_str());
    auto engine = std::make_unique<Engine>(std::move(platform));
    engine->AddModule<InputModule>(engine->platform());
    engine->AddModule<UiModule>();
    GlRendererOptions options;
    options.quality = quality;
    engine->AddModule<GlRenderer>(engine->platform(), options);
    ConnectGameParts();
    GameObject::Create("Camera")->AddComponent<Camera>();
    BuildGameCanvas({BuildTalentCardsScreen});
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 1000000);
    TalentCardsLink::Open(CanvasController::Panels::Home);
    CanvasController::Open(CanvasController::Overlays::BottomBar);
    Time::SetTargetFrameRate(-1);
    for (int i = 0; i < 30; ++i) engine->Frame();  // uploads and first allocations
    TalentCardsUI* cards = CanvasController::GetPanel<TalentCardsUI>();
    std::vector<double> ms;
    for (auto _ : state) {
        if (!cards->revealing()) {
            if (!TalentCards::Instance()->CanPullMoreCards()) PlayerData::TalentCards::unlockedTalentCards.value({});
            cards->PullNewCard();
        }
        const auto t0 = std::chrono::steady_clock::now();
        engine->Frame();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    engine.reset();
    Log::ResetToDefault();
}

void BM_CardsGlGameQuality(benchmark::State& state) { CardsFrames(state, RenderQuality{}); }
BENCHMARK(BM_CardsGlGameQuality)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CardsGlLowQuality(benchmark::State& state) { CardsFrames(state, RenderQuality::Low()); }
BENCHMARK(BM_CardsGlLowQuality)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
