// links: tl_prefs
// One committed write to the SQLite preferences store. Target: median <= 100 us.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"

namespace {

void BM_PrefsCommittedWrite(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "tileloop-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temp folder");
        return;
    }
    std::string error;
    auto store = tl::SqlitePrefsStore::Open(std::filesystem::path(dir) / "prefs.sqlite3", &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("PlayerData:selectedLevelIdx", ++i));
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsCommittedWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
