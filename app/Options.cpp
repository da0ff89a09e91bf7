/*
 * Turns the argument list into an Options value or one error line. ParseOptions walks the
 * arguments once and looks each flag up in one of two tables: switches, which set a bool, and
 * value flags, whose handlers check the text with the small parsers above and store it. The
 * optional folder of --check-content is handled apart from both. Rules between flags are checked
 * after the walk, so the order of the flags on the command line doesn't matter to them.
 */
#include "app/Options.h"

#include "engine/core/CharConv.h"
#include <cmath>
#include <functional>
#include <map>

namespace tl {

namespace {

// The whole text must be a number: after the conversion the end pointer has to sit at the end of
// the text. "12" passes, while "12x" stops at the x and fails. `out` may already hold the 12 by
// then, so callers use it only on true.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = FromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A floating-point conversion can accept words such as "inf" and "nan", hence the finite check. 0
// is allowed.
bool ParseSeconds(const std::string& text, double& out) {
    if (!ParseNumber(text, out)) return false;
    return std::isfinite(out) && out >= 0;
}

// "WxH" with both at least 64.
bool ParseSize(const std::string& text, Vec2& out) {
    // Splits at the first lower-case x: "1080x2340" gives 1080 and 2340. In "1080x23x4" the second
    // part is "23x4", which ParseNumber refuses.
    const auto x = text.find('x');
    int w = 0, h = 0;
    // The npos test has to come first, because the substr calls rely on a real position.
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64) return false;
    out = {float(w), float(h)};
    return true;
}

// "TOP,BOTTOM" in pixels, each at least 0.
bool ParseInsets(const std::string& text, Vec4& out) {
    // Both parts must be whole numbers, and `out` is untouched on failure. The --safe-area handler
    // relies on that, as it passes the options field directly.
    const auto comma = text.find(',');
    int top = 0, bottom = 0;
    if (comma == std::string::npos || !ParseNumber(text.substr(0, comma), top) ||
        !ParseNumber(text.substr(comma + 1), bottom) || top < 0 || bottom < 0)
        return false;
    // The order changes here: the text is top then bottom, the vector is left, bottom, right, top.
    // "80,40" becomes {0, 40, 0, 80}.
    out = {0, float(bottom), 0, float(top)};
    return true;
}

}  // namespace

// Written by hand, not built from the tables in ParseOptions: a flag added, renamed or given
// another range there has to be changed here too.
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
           "  --window WxH      window size in pixels (a phone shape, e.g. 1080x2340)\n"
           "  --safe-area T,B   pixels a notch hides at the top and system bars at the bottom\n"
           "  --autoplay        a bot plays through the UI; one line per run and a summary\n"
           "  --runs N          how many runs the bot plays (with --autoplay; default 1)\n"
           "  --report FILE     write one JSON object per autoplay run to FILE (with --autoplay)\n"
           "  --fight WEAPONS   a sandbox fight in the board's arena, then one result line: the hero\n"
           "                    holds WEAPONS (e.g. Spear,Club+ClubStun: template names, +PerkId\n"
           "                    takes a perk, twice for a level more); saved data is not touched\n"
           "  --enemies KINDS   the sandbox's enemies (e.g. Walker,Archer*3; default Walker)\n"
           "  --loop N          board loops completed in the sandbox (enemies grow with them)\n"
           "  --mode MODE       what the bot plays (with --autoplay): board (default) or islands\n"
           "  --quality Q       how much a frame spends on its look: low, high or auto (default: low\n"
           "                    on a software renderer such as llvmpipe, high otherwise)\n"
           "  --no-ads          no rewarded advert is ever available, as on a device without fill\n"
           "  --verbose         include debug-only log lines, and show the log here as well as in\n"
           "                    the log file (tileloop.log in the data folder)\n"
           "  --check-content [DIR]  check every content file (of DIR, or of the game's content\n"
           "                    folder), list every problem, and exit\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "With no display (and without --headless) the bot plays one run headless. The log goes\n"
           "to tileloop.log in the data folder; the terminal shows the run lines and the summary.\n"
           "Exit codes:\n"
           "  0  done: the frames or seconds asked for were played, every autoplay run ended\n"
           "     normally, the sandbox fight was won or lost, the content checked has no problem\n"
           "  1  an autoplay run got stuck, the sandbox fight was undecided after 300 s, or the\n"
           "     screenshot could not be taken or saved\n"
           "  2  bad input: an unknown flag or a bad value, broken content (or a problem found by\n"
           "     --check-content), another copy of the game is using the data folder\n"
           "  3  --frames, --seconds or closing the window stopped an autoplay run (or the sandbox\n"
           "     fight) before it ended\n"
           "     (its line says \"cut short by ...\")\n";
}

// A failure during the walk returns at once, with the options read so far still in the result, so
// callers check ok() before using them. An empty list gives the defaults.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using ValueFlag = std::function<bool(const std::string&)>;
    // Each handler returns false for a value it refuses. The assignment sits behind the checks,
    // and the comma expression then yields true: "--loop 101" fails at n <= 100 and leaves o.loop
    // unset. A flag given twice keeps its last value.
    const std::map<std::string, ValueFlag> valueFlags = {
        {"--frames", [&](const std::string& v) { long long n; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
        {"--seconds", [&](const std::string& v) { double s; return ParseSeconds(v, s) && (o.seconds = s, true); }},
        {"--seed", [&](const std::string& v) { uint64_t s; return ParseNumber(v, s) && (o.seed = s, true); }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--log", [&](const std::string& v) { return !v.empty() && (o.logFile = v, true); }},
        {"--content", [&](const std::string& v) { return !v.empty() && (o.contentDir = v, true); }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--window", [&](const std::string& v) { Vec2 s; return ParseSize(v, s) && (o.windowSize = s, true); }},
        {"--safe-area", [&](const std::string& v) { return ParseInsets(v, o.safeAreaInsets); }},
        {"--report", [&](const std::string& v) { return !v.empty() && (o.report = v, true); }},
        {"--fight", [&](const std::string& v) { return !v.empty() && (o.fight = v, true); }},
        {"--enemies", [&](const std::string& v) { return !v.empty() && (o.enemies = v, true); }},
        {"--loop", [&](const std::string& v) { int n; return ParseNumber(v, n) && n >= 0 && n <= 100 && (o.loop = n, true); }},
        {"--mode", [&](const std::string& v) { return (v == "board" || v == "islands") && (o.mode = v, true); }},
        {"--quality", [&](const std::string& v) { return (v == "low" || v == "high" || v == "auto") && (o.quality = v, true); }},
        {"--runs", [&](const std::string& v) { int n; return ParseNumber(v, n) && n >= 1 && (o.runs = n, true); }},
    };
    // The pointers lead into r.options, so `r` must outlive this table. Two spellings can share
    // one field, as -h and --help do.
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--verbose", &o.verbose},  {"--autoplay", &o.autoplay},
        {"--help", &o.help},         {"-h", &o.help},             {"--version", &o.version},
        {"--no-ads", &o.noAds},
    };
    // The body also advances `i` when it takes the next argument as a value, so that argument
    // isn't read as a flag.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments that start with "--" are split, and at the first '=' alone:
        // "--data-dir=a=b" gives the flag --data-dir and the value "a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value is copied out before `flag` is shortened, since that drops it.
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // A switch takes no value: "--verbose=1" isn't matched here, falls through to the value
        // flags and ends as an unknown option.
        if (auto s = switches.find(flag); s != switches.end() && !inlineValue) {
            *s->second = true;
            continue;
        }
        // Its folder is optional: the next argument when it is not a flag.
        if (flag == "--check-content") {
            // "--check-content --verbose" leaves the folder unset and --verbose to the next round.
            // A folder whose name starts with '-' has to be given with '='.
            if (!inlineValue && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) inlineValue = args[++i];
            // An empty folder is refused because an empty string in o.checkContent already means
            // the game's own folder.
            if (inlineValue && inlineValue->empty()) {
                r.error = "Bad value for --check-content: '' (see --help)";
                return r;
            }
            // Set even without a folder: that the optional holds something is what asks for the
            // check.
            o.checkContent = inlineValue.value_or("");
            continue;
        }
        auto v = valueFlags.find(flag);
        if (v == valueFlags.end()) {
            // Quotes the argument as typed, with any "=value" part that `flag` has lost.
            r.error = "Unknown option: " + args[i] + " (see --help)";
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "Option " + flag + " needs a value (see --help)";
                return r;
            }
            // Taken as it stands, even with a leading dash, so "--frames -1" is reported as a bad
            // value and not as a missing one.
            inlineValue = args[++i];
        }
        if (!v->second(*inlineValue)) {
            r.error = "Bad value for " + flag + ": '" + *inlineValue + "' (see --help)";
            return r;
        }
    }
    // These checks don't return, so when several fail the last one's message is kept: "--runs 3
    // --mode board" without --autoplay reports --mode.
    if (o.runs && !o.autoplay) r.error = "Option --runs needs --autoplay (see --help)";
    if (o.report && !o.autoplay) r.error = "Option --report needs --autoplay (see --help)";
    if (o.enemies && !o.fight) r.error = "Option --enemies needs --fight (see --help)";
    if (o.loop && !o.fight) r.error = "Option --loop needs --fight (see --help)";
    if (o.fight && o.autoplay) r.error = "Options --fight and --autoplay do not go together (see --help)";
    if (o.mode && !o.autoplay) r.error = "Option --mode needs --autoplay (see --help)";
    return r;
}

}  // namespace tl
