#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace tl {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    if (!ParseNumber(text, out)) return false;
    return std::isfinite(out) && out >= 0;
}

}  // namespace

std::string UsageText() {
    return "Usage: tileloop [options]\n"
           "  --headless        run with no window, no GL and no audio, as fast as the CPU allows\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of game time\n"
           "  --seed N          seed of every random draw (printed at start when not given)\n"
           "  --data-dir DIR    where saved data lives (default $XDG_DATA_HOME/tileloop)\n"
           "  --content DIR     read the game's content from DIR instead of the installed folder\n"
           "  --log FILE        also write the log to FILE, one JSON object per line\n"
           "  --screenshot FILE save the last frame as a PNG (with --frames N: frame N)\n"
           "  --autoplay        a bot plays through the UI; one line per run and a summary\n"
           "  --runs N          how many runs the bot plays (with --autoplay; default 1)\n"
           "  --verbose         include debug-only log lines\n"
           "  --help            show this text\n"
           "  --version         show the version\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using ValueFlag = std::function<bool(const std::string&)>;
    const std::map<std::string, ValueFlag> valueFlags = {
        {"--frames", [&](const std::string& v) { long long n; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
        {"--seconds", [&](const std::string& v) { double s; return ParseSeconds(v, s) && (o.seconds = s, true); }},
        {"--seed", [&](const std::string& v) { uint64_t s; return ParseNumber(v, s) && (o.seed = s, true); }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--log", [&](const std::string& v) { return !v.empty() && (o.logFile = v, true); }},
        {"--content", [&](const std::string& v) { return !v.empty() && (o.contentDir = v, true); }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--runs", [&](const std::string& v) { int n; return ParseNumber(v, n) && n >= 1 && (o.runs = n, true); }},
    };
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--verbose", &o.verbose},  {"--autoplay", &o.autoplay},
        {"--help", &o.help},         {"-h", &o.help},             {"--version", &o.version},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (auto s = switches.find(flag); s != switches.end() && !inlineValue) {
            *s->second = true;
            continue;
        }
        auto v = valueFlags.find(flag);
        if (v == valueFlags.end()) {
            r.error = "Unknown option: " + args[i] + " (see --help)";
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "Option " + flag + " needs a value (see --help)";
                return r;
            }
            inlineValue = args[++i];
        }
        if (!v->second(*inlineValue)) {
            r.error = "Bad value for " + flag + ": '" + *inlineValue + "' (see --help)";
            return r;
        }
    }
    if (o.runs && !o.autoplay) r.error = "Option --runs needs --autoplay (see --help)";
    return r;
}

}  // namespace tl
