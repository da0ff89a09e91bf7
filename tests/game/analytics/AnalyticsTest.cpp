/*
 * Checks what the analytics calls write and where it ends up. AnalyticsManager turns each game
 * event into one JSON object, and AdsSdk appends it to a report file in the Prefs data folder, or
 * keeps it in memory when there is no folder. Both AdsSdk and Prefs hold static state, so the
 * folder has to be installed before the first report and both are reset after each test.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/analytics/AdsSdk.h"
#include "game/analytics/AnalyticsManager.h"

namespace tl {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { AdsSdk::Reset(); }
    void TearDown() override {
        AdsSdk::Reset();
        Prefs::Reset();
    }
};

TEST_F(AnalyticsTest, ReportsAreJsonLinesInTheDataFolder) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("tileloop-analytics-" + std::to_string(::getpid()));
    // A report file left by an earlier process with the same id could add to the five lines
    // counted below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prefs::Install(std::make_unique<MemoryPrefsStore>(), dir);
    AnalyticsManager::LevelStarted(0);
    AnalyticsManager::LevelFailed("died", 42.5f);
    AnalyticsManager::ResourcesAdded(CurrencyType::Gems, 5, 30, AnalyticsManager::FlowReason::RewardedVideo);
    AnalyticsManager::ResourcesRemoved(CurrencyType::Coins, 100, 0, AnalyticsManager::FlowReason::Progression);
    AnalyticsManager::MenuOpened("Settings");

    std::ifstream in(dir / AdsSdk::kReportFile);
    std::vector<nlohmann::json> lines;
    // parse throws on a malformed line, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // An assertion that stops the test, because the checks below index into the vector.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[0]["level"], 1) << "levels are reported from 1";
    EXPECT_EQ(lines[1]["reason"], "died");
    EXPECT_FLOAT_EQ(lines[1]["percentComplete"].get<float>(), 42.5f);
    EXPECT_EQ(lines[2]["flowType"], "source");
    EXPECT_EQ(lines[2]["currency"], "Gems");
    // The amount goes in as the whole number 5 but must still be written as a JSON float.
    EXPECT_TRUE(lines[2]["amount"].is_number_float());
    EXPECT_EQ(lines[2]["balance"].get<float>(), 30.f);
    EXPECT_EQ(lines[2]["itemType"], "");
    EXPECT_EQ(lines[2]["reason"], "RewardedVideo");
    EXPECT_EQ(lines[3]["flowType"], "sink");
    EXPECT_EQ(lines[3]["currency"], "Coins");
    EXPECT_EQ(lines[4]["menu"], "Settings");
    // Reports that reach the file are not kept in memory as well.
    EXPECT_TRUE(AdsSdk::MemoryReports().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsTest, WithoutADataFolderReportsStayInMemory) {
    Prefs::Reset();
    AnalyticsManager::GameplayStarted();
    ASSERT_EQ(AdsSdk::MemoryReports().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(AdsSdk::MemoryReports()[0])["event"], "gameplay_started");
}

TEST_F(AnalyticsTest, InitialisedIsReportedOnce) {
    int raised = 0;
    AdsSdk::OnInitialized().Subscribe([&] { ++raised; });
    AdsSdk::InitializeNow();
    // The second call finds the SDK already started and must not raise the event again.
    AdsSdk::InitializeNow();
    EXPECT_TRUE(AdsSdk::IsInitialized());
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace tl
