// Runs the real executable the way a user or CI would.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>
#include <unistd.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/InstanceLock.h"

namespace {

// An exitCode of -1 means that sh could not be started or did not exit by itself, for instance
// because a signal killed it. Real exit codes run from 0 to 255, so -1 can't pass for one of the
// codes the tests expect.
struct ProcessResult {
    int exitCode;
    std::string output;
};

// Runs `command` in sh; its stdout (and whatever the command redirects there).
ProcessResult Shell(const std::string& command) {
    ProcessResult r{-1, {}};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    // The pipe is drained to its end before pclose, which waits for the child: a child with more
    // output than the pipe holds would otherwise block on its write while we wait for it.
    // Appending by count keeps zero bytes as well.
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    // pclose gives a wait status, not the exit code. With the usual encoding an exit with 2
    // arrives as 512, and WEXITSTATUS turns it back into 2.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The game with `args`, stdout and stderr together.
ProcessResult Exec(const std::string& args) { return Shell(std::string(TILELOOP_BINARY) + " " + args + " 2>&1"); }

// A file that can't be opened reads as an empty string, the same as an empty file. Tests that
// expect certain text still fail on a missing file, but a comparison with "" does not tell the two
// apart.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The newline that ends the text adds no extra element: "a\nb\n" gives two lines and an empty text
// gives none. Blank lines in between do count, so the exact line counts in the tests also catch
// stray empty output.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Gives each test an empty folder of its own for saves, logs, reports and content copies. Every
// path a test hands to the game should lie under dir, or launches could see each other's files.
class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the test name keeps
        // the tests within one process apart.
        dir = std::filesystem::temp_directory_path() /
              ("tileloop-exe-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by a run that was killed before TearDown may
        // carry this very name. remove_all takes a path that doesn't exist as nothing to do.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // GoogleTest calls this after a failed ASSERT too, so the files of a failing test are gone
    // afterwards. What is needed to understand a failure has to be in its message.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Bot runs with `args` and a report: the printed run lines and the report's lines, one of
    // each per run (checked to be `runs` each).
    struct Reported {
        // The two lists run in parallel: index i is the same run in both. They have equal length,
        // and are both empty when the counts were wrong.
        std::vector<std::string> printed, lines;
    };
    // Pass the exit code expected of the whole launch: 0 when the runs end normally, 3 when a
    // limit such as --seconds cuts one short. The args must not name a data folder or a report, as
    // both are added here.
    Reported RunsWithReport(const std::string& args, size_t runs, int exitCode = 0) {
        const auto report = dir / "runs.jsonl";
        const ProcessResult r = Exec(args + " --data-dir " + (dir / "data").string() + " --report " + report.string());
        EXPECT_EQ(r.exitCode, exitCode) << r.output;
        Reported out;
        // The output also holds other lines, such as the "Autoplay: " summary, so only those that
        // start with "Run " are kept.
        for (const std::string& line : Lines(r.output))
            if (line.starts_with("Run ")) out.printed.push_back(line);
        out.lines = Lines(ReadText(report));
        EXPECT_EQ(out.lines.size(), runs);
        EXPECT_EQ(out.printed.size(), runs);
        // Callers loop over lines and use the same index in printed, so unequal lists could be
        // read past their end. The failure is already recorded by then, and the emptied lists make
        // the callers' loops do nothing. An ASSERT would not compile here, as the method returns a
        // value.
        if (out.lines.size() != runs || out.printed.size() != runs) out = {};
        return out;
    }
    std::filesystem::path dir;
};

TEST_F(ExecutableTest, HeadlessRunWritesOneJsonObjectPerLogLine) {
    const auto log = dir / "out.jsonl";
    const ProcessResult r = Exec("--headless --frames 600 --seed 1 --data-dir " + (dir / "data").string() + " --log " + log.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    // Starts at a value no frame has, so a log without lines fails the comparison with 600 below.
    long long lastFrame = -1;
    while (std::getline(in, line)) {
        // parse throws on anything but one complete JSON value, and GoogleTest reports the
        // exception as a failure. This is what holds the log to one object per line: an object
        // spread over two lines would fail here.
        const auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("frame") && j.contains("t") && j.contains("level") && j.contains("msg")) << line;
        // Overwritten by each line, so after the loop it is the frame of the last line. With
        // --frames 600 the game must therefore still log something at frame 600.
        lastFrame = j["frame"].get<long long>();
        ++lines;
    }
    EXPECT_GE(lines, 1);
    EXPECT_EQ(lastFrame, 600);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
}

TEST_F(ExecutableTest, BadFlagsExitWithTwoAndOneLine) {
    // An unknown flag, a value that is not a number, and a flag whose value is missing.
    for (const char* args : {"--nope", "--frames x", "--seed"}) {
        const ProcessResult r = Exec(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        // Counting newlines rather than lines also requires the message to end with one.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST_F(ExecutableTest, ASecondCopyOnTheSameDataFolderSaysSoAndExitsWithTwo) {
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    const std::string args = "--headless --frames 1 --seed 1 --data-dir " + data.string();
    {
        // The lock is held by this test process and the game is started as another process, so the
        // two compete as two copies would. The block ends the lock's life: the launch after it
        // must find the folder free.
        tl::InstanceLock firstCopy(data);
        ASSERT_EQ(firstCopy.status(), tl::InstanceLock::Status::Held) << firstCopy.error();
        const ProcessResult r = Exec(args);
        EXPECT_EQ(r.exitCode, 2);
        // The whole output is compared, so the refused copy may print nothing else.
        EXPECT_EQ(r.output, "Another copy of tileloop is using the data folder " + data.string() + ": close it first.\n");
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3")) << "the second copy touched no saves";
    }
    EXPECT_EQ(Exec(args).exitCode, 0) << "the folder is free once the first copy is gone";
}

TEST_F(ExecutableTest, SeedIsPrintedWhenNotGiven) {
    const ProcessResult r = Exec("--headless --frames 1 --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("Seed: "), std::string::npos) << r.output;
}

TEST_F(ExecutableTest, AutoplayRunEndsNormallyAndLogsTheRoll) {
    const auto log = dir / "out.jsonl";
    const ProcessResult r = Exec("--headless --autoplay --seed 1 --data-dir " + (dir / "data").string() + " --log " + log.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Run 1/1: ended normally: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: 1 runs, 1 ended normally"), std::string::npos) << r.output;
    std::ifstream in(log);
    std::string line;
    // Stays true once any line has matched. The message is compared whole, not searched for as a
    // part.
    bool rolled = false;
    while (std::getline(in, line)) rolled |= nlohmann::json::parse(line)["msg"] == "Roll complete, tweak results";
    EXPECT_TRUE(rolled);
}

// The same seed and content give the same run: every log line (frame, game time, level,
// message) and every run line of the bot but its wall-time figures, launch after launch. The
// runs go through physics (the dice), timers, tweens and the bot's draws.
TEST_F(ExecutableTest, SameSeedAndContentGiveTheSameRun) {
    struct Run {
        std::vector<std::string> log;  // frame, t, level, msg of each line
        std::vector<std::string> lines;  // what the bot printed, wall times cut out
    };
    // Each name gets its own data folder as well as its own log. With a shared folder the second
    // launch would start from the saves of the first, and equal seeds would no longer mean equal
    // starting points.
    auto play = [&](const std::string& name, int seed) {
        const auto log = dir / (name + ".jsonl");
        const ProcessResult r = Exec("--headless --autoplay --runs 3 --verbose --seed " + std::to_string(seed) +
                                     " --data-dir " + (dir / name).string() + " --log " + log.string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Run run;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            // The values are compared as their JSON text, so game times must match digit for
            // digit, with no tolerance. A field outside these four may differ between launches
            // without failing the test.
            run.log.push_back(j["frame"].dump() + " " + j["t"].dump() + " " + j["level"].dump() + " " + j["msg"].dump());
        }
        // Covers the two ways a wall time is printed, such as "wall time 1.5 s" in one line and
        // "in 2.0 s (300x)" in another. Both become "<wall>", so the rest of the line is still
        // compared. A new wall-time wording needs its own pattern here, or equal runs would look
        // different.
        const std::regex wall(R"(wall time [0-9.]+ s|in [0-9.]+ s \([0-9]+x\))");
        std::istringstream out(r.output);
        for (std::string line; std::getline(out, line);)
            if (line.starts_with("Run ") || line.starts_with("Autoplay: ")) run.lines.push_back(std::regex_replace(line, wall, "<wall>"));
        return run;
    };
    const Run first = play("first", 11), second = play("second", 11), other = play("other", 12);
    // Three "Run " lines and one "Autoplay: " line make four. Without this check two launches that
    // printed nothing would count as equal.
    ASSERT_EQ(first.lines.size(), 4u) << "three runs and the summary";
    EXPECT_EQ(first.lines, second.lines);
    // The sizes must match before the loop, which indexes both logs by the length of the first.
    // Comparing line by line then names the first line where the runs part, instead of printing
    // two whole logs.
    ASSERT_EQ(first.log.size(), second.log.size());
    for (size_t i = 0; i < first.log.size(); ++i) ASSERT_EQ(first.log[i], second.log[i]) << "log line " << i;
    // Looks only in the first log, which has just been shown to equal the second. These checks
    // make sure the compared runs really went through the parts where runs could drift apart.
    const auto has = [&](const char* text) {
        return std::any_of(first.log.begin(), first.log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Roll complete, tweak results")) << "the dice were thrown";
    EXPECT_TRUE(has("Ads SDK initialised")) << "a real-clock timer ran";
    EXPECT_NE(first.log, other.log) << "another seed plays another run";
}

// The report carries every run's figures and agrees with the printed lines; a report that
// can't be written stops the game before it plays.
TEST_F(ExecutableTest, RunReportHasOneObjectPerRunMatchingItsLine) {
    const auto [printed, lines] = RunsWithReport("--headless --autoplay --runs 3 --seed 5", 3);
    // The loop index counts from 0 and the report's "run" from 1, so lines[0] must hold run 1.
    // "seed" is the seed of the launch, the same 5 in all three runs.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(j["run"], int(i + 1));
        EXPECT_EQ(j["seed"], 5);
        EXPECT_EQ(j["mode"], "board");
        EXPECT_TRUE(j["endedNormally"].get<bool>());
        EXPECT_TRUE(Contains(printed[i], j["result"].get<std::string>()));
        // The comma after a number marks its end: "loop 1," is not found in "loop 12,", while
        // "loop 1" alone would be. The checks on rolls, perks and cards work the same way.
        EXPECT_TRUE(Contains(printed[i], "loop " + std::to_string(j["loop"].get<int>()) + ","));
        EXPECT_TRUE(Contains(printed[i], "rolls " + std::to_string(j["rolls"].get<int>()) + ","));
        EXPECT_TRUE(Contains(printed[i], "perks " + std::to_string(j["perks"].size()) + ","));
        EXPECT_TRUE(Contains(printed[i], "(spent " + std::to_string(j["coinsSpent"].get<int>()) + ")"));
        EXPECT_GE(j["fightsFought"].get<int>(), j["fightsWon"].get<int>());
        EXPECT_GE(j["coinsEarned"].get<int>(), 0);
        EXPECT_GE(j["damageTaken"].get<double>(), 0);
        EXPECT_GT(j["gameTime"].get<double>(), 0);
        EXPECT_TRUE(j["island"].is_null()) << "a board run reaches no island";
        EXPECT_TRUE(Contains(printed[i], "cards pulled " + std::to_string(j["cardsPulled"].get<int>()) + ","));
        for (const char* key : {"weapons", "gemsEarned", "gemsSpent", "damageDealt", "wallTime", "tilesLanded", "talentLevel"})
            EXPECT_TRUE(j.contains(key)) << key;
        // The per-fight figures add up to the run's, and agree with the printed line.
        const auto& fights = j["fights"];
        // Must hold before the sums below, which compare these fights with the run's totals.
        ASSERT_EQ(fights.size(), j["fightsFought"].get<size_t>());
        EXPECT_TRUE(Contains(printed[i], "(won " + std::to_string(j["fightsWon"].get<int>()) + ")"));
        double taken = 0, dealt = 0, bySource = 0;
        int won = 0;
        for (const auto& f : fights) {
            taken += f["damageTaken"].get<double>();
            dealt += f["damageDealt"].get<double>();
            // A bool adds 0 or 1, so this counts the fights won.
            won += f["won"].get<bool>();
            EXPECT_LE(f["loop"].get<int>(), j["loop"].get<int>());
            EXPECT_GT(f["seconds"].get<double>(), 0.5) << "a fight lasts more than a moment";
            EXPECT_FALSE(f["kinds"].empty());
        }
        for (const auto& [source, value] : j["damageBySource"].items()) bySource += value.get<double>();
        // Sums of doubles depend on the order of adding and on how the values were rounded when
        // written, so the totals are compared with a small tolerance. The damage dealt is checked
        // twice, added up by fight and by source.
        EXPECT_NEAR(taken, j["damageTaken"].get<double>(), 1e-3);
        EXPECT_NEAR(dealt, j["damageDealt"].get<double>(), 1e-3);
        EXPECT_NEAR(bySource, j["damageDealt"].get<double>(), 1e-3);
        EXPECT_EQ(won, j["fightsWon"].get<int>());
        // "diedOn" is filled exactly when the run was lost: a value in a won run fails the test
        // just as null in a lost one does.
        const bool lost = j["result"] == "ended normally: lost";
        EXPECT_EQ(!j["diedOn"].is_null(), lost);
        // Perks come from offers, so a run with perks needs at least one offer. For a run without
        // perks the bound is 0, which any size meets.
        EXPECT_GE(j["offers"].size(), j["perks"].size() > 0 ? 1u : 0u);
    }
    // The folders "no" and "such" don't exist, so the report can't be opened unless the game were
    // to create them.
    const ProcessResult bad = Exec("--headless --autoplay --data-dir " + (dir / "data").string() + " --report " +
                                   (dir / "no" / "such" / "r.jsonl").string());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.output.starts_with("Bad value for --report: ")) << bad.output;
    EXPECT_EQ(std::count(bad.output.begin(), bad.output.end(), '\n'), 1) << bad.output;
}

// Island runs say their mode and the island reached, in the line and the report alike (a
// minute of play, cut short: whole island runs are the bot test's).
TEST_F(ExecutableTest, IslandRunsReportTheIslandReached) {
    // Expects one run and exit code 3, since the 60 seconds end before the run does.
    const auto [printed, lines] = RunsWithReport("--headless --autoplay --mode islands --seconds 60 --seed 5", 1, 3);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(j["mode"], "islands");
        // Reading null as an int would throw, so the type is checked first.
        ASSERT_TRUE(j["island"].is_number_integer());
        EXPECT_GE(j["island"].get<int>(), 1);
        EXPECT_TRUE(Contains(printed[i], "; islands, island " + std::to_string(j["island"].get<int>()) + ","));
        EXPECT_TRUE(Contains(printed[i], "cut short by --seconds 60"));
        EXPECT_EQ(j["rolls"], 0);
    }
}

TEST_F(ExecutableTest, BrokenContentStopsAtStartNamingTheFileAndTheField) {
    // The test works on a copy, which leaves the real content as it is. One file is replaced by
    // JSON that parses but holds a number as the first entry of enemySprites, so the error has to
    // come from checking the fields and must name index 0.
    const auto content = dir / "content";
    std::filesystem::copy(TILELOOP_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    { std::ofstream(content / "assets" / "GameAssets.json") << R"({"enemySprites": [1]})"; }
    const ProcessResult r = Exec("--headless --frames 5 --seed 1 --content " + content.string() + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find("assets/GameAssets.json: enemySprites[0]"), std::string::npos) << r.output;
}

// The exit code says how the run ended, and a run that was stopped says so in its line.
TEST_F(ExecutableTest, ExitCodesTellHowTheRunEnded) {
    // The codes expected here are 0 for a normal end, 1 for a request that can't be carried out, 2
    // for bad input and 3 for a run cut short.
    struct Case {
        const char* args;
        int exitCode;
        // Each entry must start some printed line, in whatever place. Further lines are allowed,
        // and an empty list checks the exit code alone.
        std::vector<std::string> lines;  // each the start of a line printed
    };
    const Case cases[] = {
        {"--headless --frames 50", 0, {}},
        {"--headless --autoplay", 0, {"Run 1/1: ended normally: ", "Autoplay: 1 runs, 1 ended normally, 0 failed;"}},
        {"--headless --autoplay --frames 50", 3,
         {"Run 1/1: cut short by --frames 50 on ", "Autoplay: 1 runs, 0 ended normally, 0 failed, 1 cut short;"}},
        // Whole runs last a few minutes of game time at most: the first ends, a later one is cut.
        {"--headless --autoplay --runs 50 --seconds 900", 3, {"Run 1/50: ended normally: ", "Autoplay: "}},
        {"--headless --frames 5 --screenshot shot.png", 1, {"--screenshot needs a window (or xvfb-run): headless runs draw nothing."}},
        {"--headless --frames 50 --runs x", 2, {"Bad value for --runs: 'x' (see --help)"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets a fresh folder, data0, data1 and so on, so no case starts from the
        // progress an earlier one saved.
        const std::string data = (dir / ("data" + std::to_string(n++))).string();
        const ProcessResult r = Exec(std::string(c.args) + " --seed 1 --data-dir " + data);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        const std::vector<std::string> printed = Lines(r.output);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const std::string& p) { return p.starts_with(line); }))
                << c.args << ": no line " << line << "\n" << r.output;
        // A cut-short run is neither ended normally nor failed.
        if (c.exitCode == 3) {
            EXPECT_FALSE(Contains(r.output, "stuck on")) << c.args;
            // The space before the 0 keeps "10 failed" from matching. Even with 50 runs asked for,
            // just one counts as cut short: the one being played when the time ran out.
            EXPECT_TRUE(Contains(r.output, " 0 failed, 1 cut short;")) << c.args << "\n" << r.output;
        }
    }
}

// The README's play command on a machine with no display: the bot's headless run, its line and
// the summary on stdout, the log in its file. A screenshot can't be taken there and says so.
TEST_F(ExecutableTest, WithNoDisplayTheBotPlaysOneRunHeadless) {
    const auto data = dir / "data";
    const auto xdg = dir / "xdg";  // no session bus or compositor to find
    std::filesystem::create_directories(xdg);
    // The XDG rules want the runtime folder open to its owner alone.
    std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
    // Unsetting the variables hides a display the test machine may have, and a video driver chosen
    // by its environment. timeout ends a launch that hangs after 120 seconds, which then fails the
    // exit code checks. Neither --headless nor --autoplay is given: the game has to choose both by
    // itself.
    const std::string noDisplay = "timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + xdg.string() +
                                  " " + TILELOOP_BINARY + " --seed 1 --data-dir " + data.string();
    // stderr goes to a file of its own, so r.output is stdout alone and the two can be checked
    // apart.
    const ProcessResult r = Shell(noDisplay + " 2>" + (dir / "stderr").string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = Lines(r.output);
    ASSERT_EQ(lines.size(), 4u) << r.output;
    EXPECT_EQ(lines[0], "Log: " + (data / "tileloop.log").string());
    EXPECT_EQ(lines[1], "No display found: the bot plays one run headless instead.");
    EXPECT_TRUE(lines[2].starts_with("Run 1/1: ended normally: ")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("Autoplay: 1 runs, 1 ended normally")) << lines[3];
    // The reason why no display was found belongs in the log file, checked next, and not on the
    // terminal.
    EXPECT_EQ(ReadText(dir / "stderr"), "");
    const std::string log = ReadText(data / "tileloop.log");
    EXPECT_TRUE(Contains(log, "SdlPlatform: no display")) << log;
    EXPECT_TRUE(Contains(log, ", headless, content ")) << log;
    EXPECT_TRUE(Contains(log, "error: Landed on tile: ")) << log;

    const auto shot = dir / "shot.png";
    // Here stderr joins stdout, as the two lines expected are the log's path and the reason for
    // the failure.
    const ProcessResult s = Shell(noDisplay + " --frames 5 --screenshot " + shot.string() + " 2>&1");
    EXPECT_EQ(s.exitCode, 1);
    EXPECT_EQ(Lines(s.output).size(), 2u) << "the log file's path and why" << s.output;
    EXPECT_TRUE(Contains(s.output, "--screenshot needs a window (or xvfb-run -a): SdlPlatform: no display")) << s.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// The log goes to tileloop.log in the data folder, rewritten at each start; --verbose shows it
// on the terminal as well. The run lines stay on stdout either way.
TEST_F(ExecutableTest, TheLogGoesToTheDataFolderAndWithVerboseToTheTerminalToo) {
    for (const bool verbose : {false, true}) {
        // The "quiet" folder is used again after the loop, so its name must stay the same in both
        // places.
        const auto data = dir / (verbose ? "verbose" : "quiet");
        const std::string args = "--headless --autoplay --seed 1 --data-dir " + data.string() + (verbose ? " --verbose" : "");
        // The redirection empties the stderr file at each launch, so the verbose pass does not see
        // what the quiet one left.
        const ProcessResult r = Shell(std::string(TILELOOP_BINARY) + " " + args + " 2>" + (dir / "stderr").string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const std::string terminal = ReadText(dir / "stderr");
        // Comparing with the flag checks both directions: the line must be there with --verbose
        // and must be absent without it.
        EXPECT_EQ(Contains(terminal, "error: Landed on tile: "), verbose) << terminal;
        EXPECT_EQ(Contains(terminal, "info: tileloop "), verbose) << terminal;
        if (!verbose) {
            EXPECT_EQ(terminal, "");
        }
        // Three lines in both passes, because --verbose writes the log to stderr and leaves stdout
        // alone.
        EXPECT_EQ(Lines(r.output).size(), 3u) << "the log's path, the run and the summary\n" << r.output;
        EXPECT_TRUE(Contains(r.output, "Run 1/1: ended normally")) << r.output;
        const std::string log = ReadText(data / "tileloop.log");
        EXPECT_TRUE(Contains(log, "error: Landed on tile: ")) << log;
        EXPECT_EQ(Contains(log, "info: SingletonCreate: "), verbose) << "debug lines only with --verbose";
    }
    // A later start writes a new log.
    const auto data = dir / "quiet";
    // Starts again on the folder whose log was just seen to hold "Landed on tile". The single
    // frame without the bot lands on no tile, so finding that text afterwards would mean the new
    // log was appended to the old one.
    ASSERT_EQ(Exec("--headless --frames 1 --seed 2 --data-dir " + data.string()).exitCode, 0);
    const std::string log = ReadText(data / "tileloop.log");
    EXPECT_FALSE(Contains(log, "Landed on tile")) << log;
    EXPECT_TRUE(Contains(log, "seed 2")) << log;
}

// The designers' check: every problem of every file, one line each, and the exit code; the game
// does not start (nothing is written to a data folder).
TEST_F(ExecutableTest, CheckContentListsEveryProblemOfACopyOfTheContent) {
    const auto content = dir / "content";
    std::filesystem::copy(TILELOOP_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    // XDG_DATA_HOME points to a folder that doesn't exist, so a default data folder created by the
    // check would show up there. The space at the end is cut off again below to build the "="
    // form.
    const std::string check = "env XDG_DATA_HOME=" + (dir / "xdg").string() + " " + TILELOOP_BINARY + " --check-content ";
    {
        // The untouched copy must pass first, so that the problems found later can only come from
        // the edits.
        const ProcessResult r = Shell(check + content.string() + " 2>&1");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(r.output.starts_with("Content OK: ")) << r.output;
        EXPECT_EQ(Lines(r.output).size(), 1u) << r.output;
    }
    // Rewrites one content file through its parsed JSON, so a change touches only the fields it
    // names. The stream is a temporary and closes at the end of the statement, before the game
    // reads the file.
    const auto edit = [&](const char* file, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(ReadText(content / file));
        change(j);
        std::ofstream(content / file) << j.dump(2);
    };
    edit("board/Tuning.json", [](nlohmann::json& j) {
        j["jumpHeight"] = -1;
        // This is 2 to the power of 32, plus 1. Cut down to 32 bits it would become a
        // harmless-looking 1, so the range has to be checked on the full value.
        j["totalLoops"] = 4294967297ll;
    });
    edit("assets/GameAssets.json", [](nlohmann::json& j) { j["enemySprites"][0] = "Board/NoSuchEnemy"; });
    edit("screens/Settings.json", [](nlohmann::json& j) { j["anim"]["open"] = "PopupFlyIn"; });
    edit("perks/Perks.json", [](nlohmann::json& j) {
        j["perks"][0]["perkRarity"] = "Mythic";
        j["perks"][3]["maxLevel"] = -7;
    });
    // The text is read before the file is opened for writing, as opening it empties it.
    const std::string hero = ReadText(content / "anim" / "Hero.json");
    std::ofstream(content / "anim" / "Hero.json") << hero.substr(0, 200);  // cut short
    std::filesystem::remove(content / "screens" / "Pause.json");
    // Parts of lines, in no required order. Eight problems over six files show that the check goes
    // on after the first problem, both within a file and from one file to the next.
    const std::vector<std::string> expected = {
        "board/Tuning.json: jumpHeight: -1 is out of range",
        "board/Tuning.json: totalLoops: 4294967297 is out of range",
        "assets/GameAssets.json: enemySprites[0]: no template named \"Board/NoSuchEnemy\"",
        "screens/Settings.json: anim.open: anim/Popup.json has no state \"PopupFlyIn\"",
        "perks/Perks.json: perks[0].perkRarity: expected one of ",
        "perks/Perks.json: perks[3].maxLevel: out of range",
        "anim/Hero.json: not valid JSON",
        "screens/Pause.json: file not found",
    };
    // The folder as the next argument, the folder after "=", and the folder from --content with
    // --check-content as a plain switch. All three must give the same list.
    for (const std::string& form : {check + content.string(), check.substr(0, check.size() - 1) + "=" + content.string(),
                                    std::string(TILELOOP_BINARY) + " --content " + content.string() + " --check-content"}) {
        const ProcessResult r = Shell(form + " 2>&1");
        EXPECT_EQ(r.exitCode, 2) << form << "\n" << r.output;
        const std::vector<std::string> lines = Lines(r.output);
        // Eight problems and the closing count make nine lines. As each expected text must also
        // match exactly one line, a problem reported twice or an unexpected one fails the test.
        ASSERT_EQ(lines.size(), expected.size() + 1) << form << "\n" << r.output;
        for (const std::string& problem : expected)
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return Contains(l, problem); }), 1)
                << form << ": " << problem << "\n" << r.output;
        EXPECT_EQ(lines.back(), std::to_string(expected.size()) + " problems in " + content.string());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg")) << "checking is not playing";

    // A missing folder is told in one line of its own, not as a list of files that were not found.
    const ProcessResult missing = Exec("--check-content " + (dir / "nowhere").string());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.output, "Content folder not found: " + (dir / "nowhere").string() + "\n");
}

TEST_F(ExecutableTest, HelpAndVersion) {
    EXPECT_NE(Exec("--help").output.find("--headless"), std::string::npos);
    EXPECT_NE(Exec("--version").output.find("tileloop "), std::string::npos);
}

}  // namespace
