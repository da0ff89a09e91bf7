// Runs the real executable the way a user or CI would.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

struct ProcessResult {
    int exitCode;
    std::string output;
};

ProcessResult Exec(const std::string& args) {
    const std::string cmd = std::string(TILELOOP_BINARY) + " " + args + " 2>&1";
    ProcessResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tileloop-exe-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(ExecutableTest, HeadlessRunWritesOneJsonObjectPerLogLine) {
    const auto log = dir / "out.jsonl";
    const ProcessResult r = Exec("--headless --frames 600 --seed 1 --data-dir " + (dir / "data").string() + " --log " + log.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    long long lastFrame = -1;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("frame") && j.contains("t") && j.contains("level") && j.contains("msg")) << line;
        lastFrame = j["frame"].get<long long>();
        ++lines;
    }
    EXPECT_GE(lines, 1);
    EXPECT_EQ(lastFrame, 600);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
}

TEST_F(ExecutableTest, BadFlagsExitWithTwoAndOneLine) {
    for (const char* args : {"--nope", "--frames x", "--seed"}) {
        const ProcessResult r = Exec(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST_F(ExecutableTest, ASecondCopyOnTheSameDataFolderSaysSoAndExitsWithTwo) {
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    const std::string args = "--headless --frames 1 --seed 1 --data-dir " + data.string();
    {
        tl::InstanceLock firstCopy(data);
        ASSERT_EQ(firstCopy.status(), tl::InstanceLock::Status::Held) << firstCopy.error();
        const ProcessResult r = Exec(args);
        EXPECT_EQ(r.exitCode, 2);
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
    EXPECT_NE(r.output.find("Run 1/1: ended normally: waiting for "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: 1 runs, 1 ended normally"), std::string::npos) << r.output;
    std::ifstream in(log);
    std::string line;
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
    auto play = [&](const std::string& name, int seed) {
        const auto log = dir / (name + ".jsonl");
        const ProcessResult r = Exec("--headless --autoplay --runs 3 --verbose --seed " + std::to_string(seed) +
                                     " --data-dir " + (dir / name).string() + " --log " + log.string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        Run run;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            run.log.push_back(j["frame"].dump() + " " + j["t"].dump() + " " + j["level"].dump() + " " + j["msg"].dump());
        }
        const std::regex wall(R"(wall time [0-9.]+ s|in [0-9.]+ s \([0-9]+x\))");
        std::istringstream out(r.output);
        for (std::string line; std::getline(out, line);)
            if (line.starts_with("Run ") || line.starts_with("Autoplay: ")) run.lines.push_back(std::regex_replace(line, wall, "<wall>"));
        return run;
    };
    const Run first = play("first", 11), second = play("second", 11), other = play("other", 12);
    ASSERT_EQ(first.lines.size(), 4u) << "three runs and the summary";
    EXPECT_EQ(first.lines, second.lines);
    ASSERT_EQ(first.log.size(), second.log.size());
    for (size_t i = 0; i < first.log.size(); ++i) ASSERT_EQ(first.log[i], second.log[i]) << "log line " << i;
    const auto has = [&](const char* text) {
        return std::any_of(first.log.begin(), first.log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Roll complete, tweak results")) << "the dice were thrown";
    EXPECT_TRUE(has("Ads SDK initialised")) << "a real-clock timer ran";
    EXPECT_NE(first.log, other.log) << "another seed plays another run";
}

TEST_F(ExecutableTest, BrokenContentStopsAtStartNamingTheFileAndTheField) {
    const auto content = dir / "content";
    std::filesystem::copy(TILELOOP_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    { std::ofstream(content / "assets" / "GameAssets.json") << R"({"enemySprites": [1]})"; }
    const ProcessResult r = Exec("--headless --frames 5 --seed 1 --content " + content.string() + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find("assets/GameAssets.json: enemySprites[0]"), std::string::npos) << r.output;
}

TEST_F(ExecutableTest, HelpAndVersion) {
    EXPECT_NE(Exec("--help").output.find("--headless"), std::string::npos);
    EXPECT_NE(Exec("--version").output.find("tileloop "), std::string::npos);
}

}  // namespace
