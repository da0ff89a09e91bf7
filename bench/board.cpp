// The board run (links tl_all): the cost of one frame while the hero hops round the board
// (board logic, routines and the scene loop, null renderer), and of one dice recording in the
// private dice world, with how often a throw settles flat on its first try.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "BoardBenchRun.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/board/BoardScreens.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/MainBoard.h"

namespace {

using namespace tl;

using bench::TapThroughScreens;

struct BoardBench {
    std::unique_ptr<Engine> engine;
    std::shared_ptr<TapThroughScreens> screens = std::make_shared<TapThroughScreens>();
    MainBoard* board = nullptr;

    BoardBench() {
        Log::ClearSinks();
        Random::InitState(20240611);
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        if (!LoadBoardContent(&error)) std::fprintf(stderr, "%s\n", error.c_str());
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>());
        bench::InstallBenchRun(screens);
        BuildBoardScene(*SceneManager::GetActiveScene());
        engine->Frame();
        board = MainBoard::Instance();
    }
    ~BoardBench() {
        engine.reset();
        UninstallBoardSeams();
        PhysicsWorld::ResetSettings();
        Log::ResetToDefault();
    }
};

void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// Frames while hopping: a 12-pip roll is started whenever the board is ready, popups close at once.
void BM_BoardFrameWhileHopping(benchmark::State& state) {
    BoardBench b;
    std::vector<double> ms;
    int rolls = 0;
    for (auto _ : state) {
        if (b.screens->ready) {
            ++rolls;
            b.screens->ready = false;
            b.board->RolledDice(12);
        }
        const auto t0 = std::chrono::steady_clock::now();
        b.engine->Frame();
        const auto t1 = std::chrono::steady_clock::now();
        b.screens->Flush();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    Report(state, ms);
    state.counters["rolls"] = rolls;
}
BENCHMARK(BM_BoardFrameWhileHopping)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// One recording of a wished throw, and the share of throws that settle flat at the first try.
void BM_DiceRecording(benchmark::State& state) {
    BoardBench b;
    DiceThrowerPrecalc* dice = MainBoard::DiceThrower();
    std::vector<double> ms;
    int firstTry = 0, throws = 0;
    long long frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        dice->RecordRoll({Random::Range(1, 7), Random::Range(1, 7)});
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ++throws;
        firstTry += dice->lastThrowAttempts() == 1;
        frames += static_cast<long long>(dice->recordings[0].positions.size());
    }
    Report(state, ms);
    state.counters["first_try_rate"] = double(firstTry) / throws;
    state.counters["mean_frames"] = double(frames) / throws;
    std::printf("board dice: %d throws, settled flat at the first try %.2f%%, mean %.1f recorded frames\n", throws,
                100.0 * firstTry / throws, double(frames) / throws);
}
BENCHMARK(BM_DiceRecording)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
