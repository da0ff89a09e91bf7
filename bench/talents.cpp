// links: tl_talents tl_hero tl_perks
// Recomputing the talent and perk records after a change, with every talent card unlocked at
// its top level and a dozen perks taken mid-run. Target: median <= 50 us for both.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include "engine/core/ContentReader.h"
#include "engine/core/Random.h"
#include "engine/scene/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/talents/PlayerTalentCards.h"
#include "game/talents/TalentContent.h"

namespace tl {
namespace {

void BM_RecomputeTalentAndPerkRecords(benchmark::State& state) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    Prefs::Reset();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    ContentProblems problems;
    if (!LoadPerkContent(problems) || !LoadTalentContent(problems)) return state.SkipWithError(problems.First().c_str());
    RegisterPerkTemplates();
    RegisterTalentTemplates();
    PlayerHealth::Install();
    Random::InitState(7);
    Perks::ResetPerks();
    for (const char* id : {"CritChance_I", "CritChance_II", "ExtraDMG_I", "ExtraHP_I", "ExtraHP_II", "Club",
                           "ClubStun", "Bleed", "DodgeChance_I", "ExtraShield_I", "ExtraShield_I", "Lifesteal"})
        Perks::SelectedPerk(id);
    TalentCards::Instance()->PullAllCards();
    PlayerTalentCards* talents = PlayerTalentCards::Instance();
    PlayerPerks* perks = PlayerPerks::Instance();
    if (!talents || !perks) return state.SkipWithError("no records");
    for (auto _ : state) {
        talents->OnTalentCardsChanged();
        perks->OnPerksChanged();
        benchmark::DoNotOptimize(talents->crit.chance);
    }
}
BENCHMARK(BM_RecomputeTalentAndPerkRecords)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
