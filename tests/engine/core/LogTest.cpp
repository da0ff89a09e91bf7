/*
 * Covers the path of a log message from the static Log calls through the clock stamp to the
 * registered sinks: JSON file, text file, stderr and in-memory capture. File tests read the output
 * back while the sink is still registered, which also proves that lines are flushed. Sinks, clock
 * and verbosity are process-wide state, so the fixture restores them after each test. A separate
 * table pins how ToText renders values.
 */
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tl {
namespace {

class LogTest : public testing::Test {
protected:
    // Removes the clock as well as the sinks, because some tests install clocks that capture their
    // own local variables, which are gone once the test body returns.
    void TearDown() override {
        Log::SetClock(nullptr, nullptr);
        Log::ResetToDefault();
    }
};

// Splits on newlines and drops them, so a message with an embedded newline comes back as two
// entries. A file that can't be opened gives an empty list.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(LogTest, JsonSinkWritesOneFlushedObjectPerLine) {
    const std::string path =
        (std::filesystem::path(testing::TempDir()) / "tl_core_log_test.jsonl").string();
    std::string error;
    auto sink = JsonFileSink::Open(path, &error);
    ASSERT_TRUE(sink) << error;
    // Log takes ownership of the sink; the raw pointer is kept just to name it in RemoveSink
    // later.
    LogSink* added = Log::AddSink(std::move(sink));

    long long frame = 7;
    // Captures the frame by reference, so raising it to 8 below changes the stamp of the later
    // records without installing a new clock.
    Log::SetClock([&] { return frame; }, [] { return 1.25; });
    Log::Error("say \"hi\"\n\tback\\slash");
    frame = 8;
    Log::Info("plain");
    // The byte 0xff never occurs in valid UTF-8. The sink must still write a line that parses as
    // JSON; the exact replacement text is not checked.
    Log::Warning("bad utf8 \xff here");

    // Read while the sink is still open: every line must already be on disk.
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    // Compares the raw text, which fixes the key order and the escaping. The parse further down
    // would accept any order.
    EXPECT_EQ(lines[0],
              R"({"frame":7,"t":1.25,"level":"error","msg":"say \"hi\"\n\tback\\slash"})");
    struct Expected { long long frame; const char* level; };
    const Expected expected[] = {{7, "error"}, {8, "info"}, {8, "warning"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        // Exactly four members, so an extra field fails here even though the lookups below would
        // pass.
        EXPECT_EQ(j.size(), 4u);
        EXPECT_EQ(j["frame"].get<long long>(), expected[i].frame);
        EXPECT_DOUBLE_EQ(j["t"].get<double>(), 1.25);
        EXPECT_EQ(j["level"].get<std::string>(), expected[i].level);
    }
    EXPECT_EQ(nlohmann::json::parse(lines[0])["msg"].get<std::string>(), "say \"hi\"\n\tback\\slash");
    Log::RemoveSink(added);
    std::filesystem::remove(path);

    EXPECT_FALSE(JsonFileSink::Open("/nonexistent-dir/x/log.jsonl", &error));
    // The error must name the path that could not be opened.
    EXPECT_NE(error.find("/nonexistent-dir/x/log.jsonl"), std::string::npos);
}

// The log file of a start: the terminal's lines, truncated when a new start opens it; with the
// terminal sinks removed only the file (and the other sinks) hear the log.
TEST_F(LogTest, TextFileSinkTakesTheTerminalsPlace) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "tl_core_log_test.log").string();
    { std::ofstream(path) << "an older start\n"; }
    std::string error;
    auto file = TextFileSink::Open(path, &error);
    ASSERT_TRUE(file) << error;
    LogSink* added = Log::AddSink(std::move(file));
    ScopedLogCapture capture;
    // Called after the file sink and the capture were added, to show that neither of them counts
    // as a terminal sink.
    Log::RemoveTerminalSinks();
    Log::SetClock([] { return 12LL; }, [] { return 0.2; });
    testing::internal::CaptureStderr();
    Log::Error("Landed on tile: Armory");
    Log::Info("two\nlines");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Game time is printed with three decimals, so 0.2 becomes 0.200. The stamp is written once
    // per record, which leaves "lines" bare on its own line, and the older content is gone.
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"[12 0.200] error: Landed on tile: Armory", "[12 0.200] info: two", "lines"}));
    EXPECT_EQ(capture->records.size(), 2u) << "other sinks stay";
    Log::RemoveSink(added);
    std::filesystem::remove(path);
    EXPECT_FALSE(TextFileSink::Open("/nonexistent-dir/x/tileloop.log", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x/tileloop.log"), std::string::npos);
}

TEST_F(LogTest, RecordsCarryLevelAndClockAndDebugNeedsVerbose) {
    ScopedLogCapture capture;
    // Logged with no clock set, so this record must carry frame 0 and time 0.
    Log::Info("before clock");
    Log::SetClock([] { return 42LL; }, [] { return 3.5; });
    Log::Warning("careful");
    Log::Debug("hidden trace");
    Log::SetVerbose(true);
    Log::Debug("shown trace");

    // Three records, not four: the first Debug call came before verbose was switched on. The
    // second one is stored at Info level.
    ASSERT_EQ(capture->records.size(), 3u);
    EXPECT_EQ(capture->records[0].frame, 0);
    EXPECT_EQ(capture->records[0].gameTime, 0.0);
    EXPECT_EQ(capture->records[1].frame, 42);
    EXPECT_EQ(capture->records[1].gameTime, 3.5);
    EXPECT_TRUE(capture->Contains("careful", LogLevel::Warning));
    EXPECT_FALSE(capture->Contains("careful", LogLevel::Error));
    EXPECT_FALSE(capture->Contains("hidden"));
    EXPECT_TRUE(capture->Contains("shown trace", LogLevel::Info));

    Log::ResetToDefault();
    EXPECT_FALSE(Log::Verbose());
}

TEST_F(LogTest, CaptureMatchingAndScope) {
    {
        ScopedLogCapture outer;
        {
            ScopedLogCapture inner;
            Log::Error("Pickup.CollectAllPickups");
            Log::Error("Pickup.CollectAllPickups Complete");
            // Count matches substrings and so finds both messages, while CountExact needs the
            // whole text and finds one.
            EXPECT_EQ(inner->Count("Pickup.CollectAllPickups"), 2);
            EXPECT_EQ(inner->CountExact("Pickup.CollectAllPickups"), 1);
        }
        Log::Info("after inner");
        // The outer capture heard both errors while the inner one was active, plus the line logged
        // after the inner one ended.
        EXPECT_EQ(outer->records.size(), 3u);
    }
    // The stderr sink filters by level.
    testing::internal::CaptureStderr();
    // Written to directly, bypassing Log, so just this sink's own threshold decides what reaches
    // stderr.
    StderrSink sink(LogLevel::Warning);
    sink.Write({LogLevel::Info, "quiet", 0, 0});
    sink.Write({LogLevel::Error, "loud", 0, 0});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("quiet"), std::string::npos);
    EXPECT_NE(err.find("error: loud"), std::string::npos);
}

TEST(LogToText, Table) {
    struct Case { std::string actual, expected; };
    const Case cases[] = {
        {ToText(true), "True"},
        {ToText(false), "False"},
        {ToText(0.1f), "0.1"},
        {ToText(1.5f), "1.5"},
        {ToText(100.f), "100"},
        {ToText(0.f), "0"},
        {ToText(-2.25f), "-2.25"},
        {ToText(1.0f / 3.0f), "0.3333333"},
        {ToText(123456789.f), "1.234568e+08"},
        {ToText(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {ToText(-INFINITY), "-Infinity"},
        {ToText(0.1), "0.1"},
        {ToText(-17), "-17"},
        {ToText(9000000000LL), "9000000000"},
        {ToText(std::string("as is")), "as is"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
}

}  // namespace
}  // namespace tl
