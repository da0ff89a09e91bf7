#include <gtest/gtest.h>
#include "game/bot/AutoplayBot.h"
#include "game/framework/RoutineHelper.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

class AutoplayBotTest : public GameTest {
protected:
    AutoplayBot* AddBot(int runs, uint64_t seed) {
        AutoplayBot::Settings s;
        s.runs = runs;
        s.seed = seed;
        AutoplayBot* bot = engine->AddModule<AutoplayBot>(s);
        bot->print = [this](const std::string& line) { lines.push_back(line); };
        return bot;
    }
    std::vector<std::string> lines;
};

TEST_F(AutoplayBotTest, OnASeedTheBotRollsLandsAndReportsWhereTheGameWaited) {
    AutoplayBot* bot = AddBot(3, 1);
    SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([&] { return bot->Finished(); }, 30000));
    ASSERT_EQ(bot->results().size(), 3u);
    EXPECT_TRUE(bot->AllEndedNormally()) << bot->Summary();
    int rolls = 0;
    for (const BotRunResult& r : bot->results()) {
        rolls += r.rolls;
        EXPECT_TRUE(r.result.starts_with("ended normally: waiting for ")) << r.result;
    }
    EXPECT_GE(rolls, 3);
    EXPECT_GE(log->Count("Landed on tile: "), 1);
    ASSERT_EQ(lines.size(), 4u) << "a line per run and the summary";
    EXPECT_TRUE(lines[0].starts_with("Run 1/3: ended normally: waiting for ")) << lines[0];
    EXPECT_NE(lines[0].find("rolls "), std::string::npos);
    EXPECT_TRUE(lines[3].starts_with("Autoplay: 3 runs, 3 ended normally")) << lines[3];
}

TEST_F(AutoplayBotTest, AGameThatNeverOffersAButtonIsReportedStuckOnItsScreen) {
    RoutineHelper::StopAllRoutines();  // the SDK never comes up: the preloader waits for ever
    AdsSdk::Reset();
    AutoplayBot* bot = AddBot(1, 1);
    SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([&] { return bot->Finished(); }, 8000));
    EXPECT_FALSE(bot->AllEndedNormally());
    EXPECT_NE(bot->results()[0].result.find("stuck on no screen"), std::string::npos) << bot->results()[0].result;
    EXPECT_GE(bot->results()[0].gameTime, 119.9);
}

}  // namespace
}  // namespace tl::test
