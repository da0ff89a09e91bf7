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
    bool noAds = false;                  // no rewarded advert is ever available (no fill)
    bool verbose = false;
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

}  // namespace tl
