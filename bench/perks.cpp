// links: tl_perks
// Rolling what a popup offers from the full shipped catalogue, mid-run (a dozen perks taken,
// tiers and weapons among them): the perk choice's three general perks and the armory's three
// weapons. Target: median <= 20 us per offer.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

bool SetUpRun() {
    Prefs::Reset();
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    if (!LoadPerkContent(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    Random::InitState(7);
    Perks::ResetPerks();
    for (const char* id : {"CritChance_I", "CritChance_II", "ExtraDMG_I", "ExtraHP_I", "ExtraHP_II", "Club",
                           "ClubStun", "Bleed", "DodgeChance_I", "ExtraShield_I", "ExtraShield_I", "Lifesteal"})
        Perks::SelectedPerk(id);
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 45);
    return true;
}

void BM_RollThreeGeneralPerks(benchmark::State& state) {
    if (!SetUpRun()) return state.SkipWithError("no perk content");
    for (auto _ : state) benchmark::DoNotOptimize(Perks::GetPerksToPurchase(3, false));
}
BENCHMARK(BM_RollThreeGeneralPerks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RollThreeWeapons(benchmark::State& state) {
    if (!SetUpRun()) return state.SkipWithError("no perk content");
    for (auto _ : state) benchmark::DoNotOptimize(Perks::GetWeaponsPerksToPurchase(3, false));
}
BENCHMARK(BM_RollThreeWeapons)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tl
