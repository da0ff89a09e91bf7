#pragma once
// The command line of the tileloop executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

struct Options {
    bool headless = false;
    std::optional<long long> frames;     // stop after this many frames
    std::optional<double> seconds;       // stop after this much game time
    std::optional<uint64_t> seed;        // printed at start when not given
    std::optional<std::string> dataDir;
    std::optional<std::string> logFile;
    std::optional<std::string> contentDir;
    std::optional<std::string> screenshot;  // PNG of the last frame
    std::optional<Vec2> windowSize;         // window size in pixels (a phone shape)
    Vec4 safeAreaInsets{0, 0, 0, 0};        // pixels hidden by a notch or bars: left, bottom, right, top
    bool autoplay = false;               // the bot plays through the UI
    std::optional<int> runs;             // autoplay runs (1 when not given)
    std::optional<std::string> report;   // autoplay: one JSON object per run is written here
    // A sandbox fight instead of the game: the weapons, the enemy kinds, the board loop.
    std::optional<std::string> fight;    // "Spear,Club+ClubStun"
    std::optional<std::string> enemies;  // "Walker,Archer*3" (with --fight)
    std::optional<int> loop;             // 0..100 (with --fight)
    std::optional<std::string> mode;     // autoplay: "board" (the default) or "islands"
    // The look's cost: "low", "high", or "auto" (the default: low on a software rasterizer).
    std::optional<std::string> quality;
    bool noAds = false;                  // no rewarded advert is ever available (no fill)
    bool verbose = false;                // debug lines too, and the log on the terminal
    // Check the content in this folder (empty: the one the game would read), list every
    // problem and exit: 0 when there is none, 2 otherwise.
    std::optional<std::string> checkContent;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // one line naming the bad flag or value; empty when fine
    bool ok() const { return error.empty(); }
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// The process exit codes, as --help and the README list them.
enum ExitCode : int {
    kExitOk = 0,         // the frames asked for were played, every autoplay run (or the sandbox fight) ended
    kExitRunFailed = 1,  // an autoplay run got stuck, the sandbox fight ran out of time, or the screenshot failed
    kExitBadInput = 2,   // a bad flag, broken content, or the data folder is held by another copy
    kExitCutShort = 3,   // --frames, --seconds or the window closing stopped an autoplay run first
};

}  // namespace tl
