// links: tl_scenes tl_cards tl_render tl_input
// A frame of the talent cards screen on the game's canvas with every card in the grid (half of
// them face up) and a reveal always running: a new pull starts as soon as one ends, so the
// frames cover the flight, the turn with its fan, the stats, the settling and the merges. The
// UI is laid out and turned into quads on the null renderer, gathering as a window would.
// Target: at most 1 ms per frame.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiModule.h"
#include "engine/input/InputModule.h"
#include "game/cards/TalentCardsScreen.h"
#include "game/cards/TalentCardsUI.h"
#include "game/panels/GameCanvas.h"
#include "game/panels/TalentCardsLink.h"
#include "game/progression/PlayerData.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/CanvasController.h"
#include "game/talents/TalentCards.h"

namespace tl {
namespace {

std::vector<UnlockedTalentCard> HalfTheCards() {
    std::vector<UnlockedTalentCard> owned;
    const auto& all = TalentCards::Instance()->talentCards;
    for (size_t i = 0; i < all.size(); i += 2) owned.push_back({all[i].talentCardId, 0});
    return owned;
}

void BM_TalentCardsFrameWithAReveal(benchmark::State& state) {
    Log::ClearSinks();
    Prefs::Reset();
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    engine.AddModule<NullRenderer>(engine.platform(), NullRendererOptions{.gatherFrames = true});
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadGameContent(&error)) return state.SkipWithError(error.c_str());
    ConnectGameParts();
    Random::InitState(5);
    BuildGameCanvas({BuildTalentCardsScreen});
    PlayerData::TalentCards::unlockedTalentCards.value(HalfTheCards());
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 1000000);
    TalentCardsLink::Open(CanvasController::Panels::Home);
    engine.Frame();
    TalentCardsUI* cards = CanvasController::GetPanel<TalentCardsUI>();
    if (!cards || !cards->isActiveAndEnabled()) return state.SkipWithError("no cards screen");
    engine.RunFrames(30);
    int pulls = 0;
    for (auto _ : state) {
        if (!cards->revealing()) {
            if (!TalentCards::Instance()->CanPullMoreCards()) {
                state.PauseTiming();
                PlayerData::TalentCards::unlockedTalentCards.value(HalfTheCards());
                CanvasController::Open(CanvasController::Panels::Home);
                TalentCardsLink::Open(CanvasController::Panels::Home);
                engine.Frame();
                state.ResumeTiming();
            }
            cards->PullNewCard();
            ++pulls;
        }
        engine.Frame();
    }
    state.counters["pulls"] = pulls;
}
BENCHMARK(BM_TalentCardsFrameWithAReveal)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
