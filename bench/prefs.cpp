// links: tl_prefs
// One committed write to the SQLite preferences store (target: median <= 100 us), and one write
// while another connection holds the file's write lock: held in memory, never waiting for the
// lock (target: median <= 20 us; it used to wait 2 s and then fail).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"

namespace {

void BM_PrefsWrite(benchmark::State& state) {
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
    sqlite3* other = nullptr;
    const bool locked = state.range(0) == 1;
    if (locked) {
        sqlite3_open_v2(store->path().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("could not lock the file");
    }
    int32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("PlayerData:selectedLevelIdx", ++i));
    if (locked) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWrite)
    ->ArgName("locked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
