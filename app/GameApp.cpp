#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/InstanceLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/AdsSdk.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/RunReport.h"
#include "game/sandbox/SandboxScene.h"
#include "game/scenes/GameModules.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace tl {

namespace {

// In the data folder: the log of the latest start.
constexpr const char* kLogFileName = "tileloop.log";

// Frames a headless run plays when nothing else bounds it.
constexpr long long kDefaultHeadlessFrames = 600;

std::string ResolveContentDir(const Options& options) {
    if (options.contentDir) return *options.contentDir;
    if (const char* env = std::getenv("TILELOOP_CONTENT")) return env;
    std::error_code ec;
    const auto exeDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (!ec && std::filesystem::is_directory(exeDir / "content")) return (exeDir / "content").string();
    return TILELOOP_CONTENT_DIR;
}

uint64_t FreshSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007ull;
}

// The window, or headless when asked. With no display a run nobody could see becomes the bot's
// headless run, said in one line; a screenshot needs a window, so then there is no platform
// (null, said in one line).
// "auto" draws at Low() on a rasterizer that runs on the CPU: there the full look takes two to
// three times as long a frame (bench_board_gl, bench_cards_gl).
void ChooseRenderQuality(GlRenderer& gl, const std::string& choice) {
    const bool low = choice == "low" || (choice == "auto" && IsSoftwareRasterizer(gl.deviceName()));
    gl.SetQuality(low ? RenderQuality::Low() : RenderQuality::High());
    Log::Info(std::string("Render quality: ") + (low ? "low" : "high") + " (" + choice + ", " + gl.deviceName() + ")");
}

std::unique_ptr<Platform> MakePlatform(bool& headless, bool& autoplay, const Options& options) {
    auto headlessPlatform = [&] {
        auto platform = std::make_unique<HeadlessPlatform>(options.windowSize.value_or(Vec2(540, 960)));
        platform->SetSafeAreaInsets(options.safeAreaInsets);
        return platform;
    };
    if (headless) return headlessPlatform();
    std::string error;
    SdlPlatformOptions window;
    window.safeAreaInsets = options.safeAreaInsets;
    if (options.screenshot) {
        // Pictures at the layout's reference size, frame N the same moment on any machine.
        window.width = 1080;
        window.height = 1920;
        window.fixedFrameDelta = 1.0 / 60.0;
    }
    if (options.windowSize) {
        window.width = static_cast<int>(options.windowSize->x);
        window.height = static_cast<int>(options.windowSize->y);
        window.highDpi = false;  // the size is in pixels
    }
    if (auto platform = SdlPlatform::Create(window, &error)) return platform;
    if (options.screenshot) {
        std::fprintf(stderr, "--screenshot needs a window (or xvfb-run -a): %s\n", error.c_str());
        return nullptr;
    }
    std::printf(options.fight ? "No display found: the sandbox fight runs headless.\n"
                              : "No display found: the bot plays one run headless instead.\n");
    std::fflush(stdout);
    headless = true;
    autoplay = !options.fight;
    return headlessPlatform();
}

// Lists every problem of the content folder; 0 when there is none, 2 otherwise.
int CheckContent(const std::string& dir) {
    if (!std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "Content folder not found: %s\n", dir.c_str());
        return kExitBadInput;
    }
    Resources::SetContentDir(dir);
    ContentProblems problems;
    CheckGameContent(problems);
    for (const std::string& line : problems.lines()) std::printf("%s\n", line.c_str());
    if (!problems.empty()) {
        std::printf("%zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s", dir.c_str());
        return kExitBadInput;
    }
    int files = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") ++files;
    std::printf("Content OK: %d files in %s\n", files, dir.c_str());
    return kExitOk;
}

// The log goes to tileloop.log in the data folder, and with --verbose to the terminal as well;
// the terminal otherwise shows only what is addressed to the player. Returns the file's path
// (empty when the log stays on the terminal).
std::string RouteLog(const std::optional<std::filesystem::path>& dataDir, bool verbose) {
    const auto dir = ResolveDataDir(dataDir, nullptr);
    if (!dir) return {};  // the store reports it; the log stays on the terminal
    const std::string path = (*dir / kLogFileName).string();
    std::string error;
    auto sink = TextFileSink::Open(path, &error);
    if (!sink) {
        Log::Warning("No log file (" + error + "): the log stays on the terminal");
        return {};
    }
    if (!verbose) Log::RemoveTerminalSinks();
    Log::AddSink(std::move(sink));
    return path;
}

// One copy of the game per data folder: a second would write over the first one's saves.
// False (said in one line) when another copy holds the folder; the lock lasts as long as `lock`.
// A folder that can't be resolved is reported by the store's start-up; one where no lock file
// can be made (read-only) is used without a lock.
bool LockDataFolder(const std::optional<std::filesystem::path>& dataDir, std::unique_ptr<InstanceLock>& lock) {
    const auto dir = ResolveDataDir(dataDir, nullptr);
    if (!dir) return true;
    lock = std::make_unique<InstanceLock>(*dir);
    if (lock->status() == InstanceLock::Status::Unavailable)
        Log::Warning("Saved data is not protected from a second copy of the game: " + lock->error());
    if (lock->status() != InstanceLock::Status::HeldByAnother) return true;
    std::fprintf(stderr, "Another copy of tileloop is using the data folder %s: close it first.\n", dir->c_str());
    return false;
}

// A window stays this long (real time) on a sandbox fight's end, so the designer sees it.
constexpr double kFightEndLinger = 2.0;

// The sandbox fight of --fight, --enemies and --loop; false (said in one line) on a bad list.
bool ReadFightSetup(const Options& options, FightSetup& setup) {
    std::string error;
    const bool ok = ParseWeaponList(*options.fight, setup.weapons, &error) &&
                    ParseEnemyList(options.enemies.value_or(FightSetup::kDefaultEnemy), setup.enemies, &error);
    if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
    setup.loop = options.loop.value_or(0);
    return ok;
}

// What the frame loop needs once the game has started. On the heap: in the browser the loop
// outlives RunGame's stack. Members end in reverse order: the engine (and its store) first.
struct RunningGame {
    Options options;
    std::unique_ptr<RunReportFile> report;
    std::unique_ptr<InstanceLock> dataFolderLock;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    AutoplayBot* bot = nullptr;
    std::optional<long long> frameLimit;
    std::optional<FightResult> fightResult;
    double fightEndedAt = 0;
};

// One frame; false once the run is over.
bool PlayFrame(RunningGame& game) {
    const Options& options = game.options;
    const bool headless = game.engine->platform().IsHeadless();
    if (game.engine->platform().QuitRequested()) return false;
    if (game.bot && game.bot->Finished()) return false;
    if (game.fightResult && (headless || Time::unscaledTime() - game.fightEndedAt >= kFightEndLinger)) return false;
    if (game.frameLimit && Time::frameCount() >= *game.frameLimit) return false;
    if (options.seconds && Time::time() >= *options.seconds) return false;
    game.engine->Frame();
    return true;
}

// After the last frame: how the run ended, the screenshot, the last save. The exit code.
int FinishRun(RunningGame& game) {
    const Options& options = game.options;
    AutoplayBot* bot = game.bot;
    const std::optional<long long>& frameLimit = game.frameLimit;
    const std::optional<FightResult>& fightResult = game.fightResult;
    // What stopped a run or a fight before its end.
    auto cutShortBy = [&]() -> std::string {
        if (frameLimit && Time::frameCount() >= *frameLimit) return "--frames " + std::to_string(*frameLimit);
        if (options.seconds && Time::time() >= *options.seconds) return "--seconds " + ToText(*options.seconds);
        return "the window closing";
    };
    int exitCode = kExitOk;
    if (bot && !bot->Finished()) {
        bot->CutShort(cutShortBy());
        exitCode = kExitCutShort;
    } else if (bot && !bot->AllEndedNormally()) {
        exitCode = kExitRunFailed;
    }
    if (options.fight && !fightResult) {
        std::printf("Fight cut short by %s\n", cutShortBy().c_str());
        exitCode = kExitCutShort;
    } else if (fightResult && fightResult->outcome == FightResult::Outcome::Undecided) {
        exitCode = kExitRunFailed;
    }
    if (options.screenshot) {
        if (game.renderer->IsNull()) {
            std::fprintf(stderr, "--screenshot needs a window (or xvfb-run): headless runs draw nothing.\n");
            exitCode = kExitRunFailed;
        } else if (!game.renderer->SaveScreenshot(*options.screenshot)) {
            exitCode = kExitRunFailed;
        }
    }
    Log::Info("Stopped after " + ToText(static_cast<long long>(Time::frameCount())) + " frames, " +
              ToText(Time::time()) + " s of game time");
    Prefs::Store().Flush();
    return exitCode;
}

}  // namespace

int RunGame(const Options& options) {
    auto game = std::make_shared<RunningGame>();
    game->options = options;
    Log::SetVerbose(options.verbose);
    if (options.checkContent) {
        // The problems are the output; what the log says of them is a repeat.
        if (!options.verbose) Log::RemoveTerminalSinks();
        return CheckContent(options.checkContent->empty() ? ResolveContentDir(options) : *options.checkContent);
    }
    if (options.logFile) {
        std::string error;
        auto sink = JsonFileSink::Open(*options.logFile, &error);
        if (!sink) {
            std::fprintf(stderr, "Bad value for --log: %s\n", error.c_str());
            return kExitBadInput;
        }
        Log::AddSink(std::move(sink));
    }

    std::unique_ptr<RunReportFile>& report = game->report;
    if (options.report) {
        std::string error;
        report = RunReportFile::Create(*options.report, &error);
        if (!report) {
            std::fprintf(stderr, "Bad value for --report: %s\n", error.c_str());
            return kExitBadInput;
        }
    }

    FightSetup fight;
    if (options.fight && !ReadFightSetup(options, fight)) return kExitBadInput;

    const uint64_t seed = options.seed ? *options.seed : FreshSeed();
    if (!options.seed) std::printf("Seed: %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    Random::InitState(seed);

    std::optional<std::filesystem::path> dataDir;
    if (options.dataDir) dataDir = *options.dataDir;
    if (!LockDataFolder(dataDir, game->dataFolderLock)) return kExitBadInput;
    // From here the log is in its file: what reading the content logs too.
    const std::string logPath = RouteLog(dataDir, options.verbose);

    const std::string content = ResolveContentDir(options);
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "Content folder not found: %s\n", content.c_str());
        return kExitBadInput;
    }
    Resources::SetContentDir(content);
    // Broken content stops the game here, with the file and the field.
    if (std::string error; !LoadGameContent(&error)) {
        std::fprintf(stderr, "Bad content: %s\n", error.c_str());
        return kExitBadInput;
    }
    if (!logPath.empty()) std::printf("Log: %s\n", logPath.c_str());
    std::fflush(stdout);  // before anything the terminal shows on stderr

    bool headless = options.headless;
    bool autoplay = options.autoplay;
    std::unique_ptr<Platform> platform = MakePlatform(headless, autoplay, options);
    if (!platform) return kExitRunFailed;
    game->engine = std::make_unique<Engine>(std::move(platform));
    Engine& engine = *game->engine;
    // The store belongs to the engine: it closes when the engine ends. A sandbox fight keeps
    // its coins and the hero's health in memory: the player's saves stay as they were.
    if (!options.fight) Prefs::InstallPersistent(dataDir);
    game->renderer = InstallGameModules(engine, headless);
    if (auto* gl = dynamic_cast<GlRenderer*>(game->renderer)) ChooseRenderQuality(*gl, options.quality.value_or("auto"));
    AutoplayBot*& bot = game->bot;
    if (autoplay) {
        AutoplayBot::Settings settings;
        settings.runs = options.runs.value_or(1);
        settings.seed = seed;
        settings.mode = options.mode.value_or("board");
        bot = engine.AddModule<AutoplayBot>(settings);  // after the UI: it looks at the laid-out screens
        if (report) bot->onRunEnded = [file = report.get()](const BotRunResult& r) { file->Write(r); };
    }

    Log::Info(std::string("tileloop ") + TILELOOP_VERSION + ", seed " + std::to_string(seed) +
              (headless ? ", headless" : ", windowed") + ", content " + content);
    if (!RegisterGameScenes()) return kExitRunFailed;
    ConnectGameParts();
    AdsSdk::Initialize();
    if (options.noAds) AdsSdk::SetRewardedVideoAvailable(false);
    if (options.fight) {
        if (std::string error; !CheckFightSetup(fight, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitBadInput;
        }
        const int index = RegisterFightSandboxScene(fight, [running = game.get()](const FightResult& r) {
            running->fightResult = r;
            running->fightEndedAt = Time::unscaledTime();
            std::printf("%s\n", r.Line().c_str());
            std::fflush(stdout);
        });
        SceneManager::LoadScene(index);
    } else {
        SceneManager::LoadScene(0);
    }

    game->frameLimit = options.frames;
    if (!game->frameLimit && !options.seconds && headless && !bot && !options.fight)
        game->frameLimit = kDefaultHeadlessFrames;
    return RunFrameLoop([game] { return PlayFrame(*game); }, [game] { return FinishRun(*game); });
}

}  // namespace tl
