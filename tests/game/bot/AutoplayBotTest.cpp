#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "game/arena/Pickup.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/bot/AutoplayBot.h"
#include "game/enemies/EnemyController.h"
#include "game/perks/PlayerPerks.h"
#include "game/popups/GameOverPopup.h"
#include "game/framework/RoutineHelper.h"
#include "game/islands/IslandsManager.h"
#include "game/hero/PlayerHealth.h"
#include "game/panels/HomeUI.h"
#include "game/screens/CanvasController.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

class AutoplayBotTest : public GameTest {
protected:
    AutoplayBot* AddBot(int runs, uint64_t seed, const std::string& mode = "board") {
        AutoplayBot::Settings s;
        s.runs = runs;
        s.seed = seed;
        s.mode = mode;
        AutoplayBot* bot = engine->AddModule<AutoplayBot>(s);
        bot->print = [this](const std::string& line) { lines.push_back(line); };
        return bot;
    }
    std::vector<std::string> lines;
};

TEST_F(AutoplayBotTest, OnASeedTheBotPlaysWholeRunsThroughTheirFightsToTheGameOver) {
    AutoplayBot* bot = AddBot(3, 1);
    SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([&] { return bot->Finished(); }, 200000));
    ASSERT_EQ(bot->results().size(), 3u);
    EXPECT_TRUE(bot->AllEndedNormally()) << bot->Summary();
    int rolls = 0, fights = 0;
    for (const BotRunResult& r : bot->results()) {
        rolls += r.rolls;
        fights += r.fights;
        EXPECT_TRUE(r.result == "ended normally: won" || r.result == "ended normally: lost") << r.result;
        EXPECT_EQ(r.won, r.result == "ended normally: won");
        EXPECT_LE(r.fightsWon, r.fights);
        // A lost run lost its last fight.
        if (!r.won) {
            EXPECT_LT(r.fightsWon, r.fights) << r.result;
        }
    }
    EXPECT_GE(rolls, 3);
    EXPECT_GE(fights, 3);
    ASSERT_EQ(lines.size(), 4u) << "a line per run and the summary";
    EXPECT_TRUE(lines[0].starts_with("Run 1/3: ended normally: won; loop ") ||
                lines[0].starts_with("Run 1/3: ended normally: lost; loop ")) << lines[0];
    EXPECT_NE(lines[0].find(", fights "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("), perks "), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[3].starts_with("Autoplay: 3 runs, 3 ended normally")) << lines[3];
}

// Island runs: the home panel's islands button, the hero walked by the joystick from island to
// island through the die popup's throws and the fights, the game-over popup, and home again
// for the next run. The first run's hero starts weak so that the run ends soon.
TEST_F(AutoplayBotTest, IslandRunsWalkFromIslandToIslandAndEndAtTheGameOverThenStartAtHomeAgain) {
    AutoplayBot* bot = AddBot(2, 3, "islands");
    int heroes = 0;
    auto spawned = IslandsManager::OnHeroSpawned.SubscribeScoped([&](GameObject&) {
        if (++heroes == 1) PlayerHealth::Health().value(8);
    });
    SceneManager::LoadScene(0);
    bool homeAfterTheFirst = false;
    auto reached = [] {
        const IslandsManager* m = IslandsManager::IfPresent();
        return m && !m->islands.empty() ? static_cast<int>(m->islands.size()) - 1 : 0;
    };
    // Until the second run has walked on past its first island.
    ASSERT_TRUE(FramesUntil([&] {
        if (bot->results().size() == 1 && CanvasController::GetPanel<HomeUI>()->gameObject()->activeSelf())
            homeAfterTheFirst = true;
        return bot->Finished() || (homeAfterTheFirst && heroes == 2 && reached() >= 2);
    }, 100000));
    ASSERT_GE(bot->results().size(), 1u);
    const BotRunResult& r = bot->results()[0];
    EXPECT_TRUE(r.result == "ended normally: lost") << r.result;
    EXPECT_EQ(r.mode, "islands");
    ASSERT_TRUE(r.island.has_value());
    EXPECT_GE(*r.island, 1) << "walked to the first island and fought there";
    EXPECT_GE(r.fights, 1);
    EXPECT_LT(r.fightsWon, r.fights) << "the last fight was lost";
    EXPECT_EQ(r.rolls, 0) << "no board roll in an island run";
    EXPECT_TRUE(homeAfterTheFirst) << "an island run goes home to the mode choice";
    EXPECT_EQ(heroes, 2) << "the second run started on the islands again";
    EXPECT_GE(reached(), 2) << "and walked on from island to island";
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("; islands, island " + std::to_string(*r.island) + ","), std::string::npos) << lines[0];
}

// What a run looks like when its board is ready for the first roll.
struct RunStart {
    std::vector<std::pair<int, bool>> tiles;  // kind, flipped
    std::vector<Quat> rotations;
    int loop = -1, tile = -1, coins = -1, collected = -1, enemies = -1;
    bool pickups = true, fightListeners = true;
    int perkListeners = -1;
};

RunStart Snapshot(const MainBoard& b) {
    RunStart s;
    for (const BoardTile* t : b.tiles) {
        s.tiles.push_back({static_cast<int>(t->tileType), t->isFlipped});
        s.rotations.push_back(t->node().rotation());
    }
    s.loop = b.loopCount;
    s.tile = b.playerCurrentTile;
    s.coins = BoardPlayerData::Get().Coins();
    s.collected = GameOverPopup::coinsCollected;
    s.enemies = EnemyController::EnemyCount();
    s.pickups = Pickup::HasActivePickups();
    s.fightListeners = EnemyController::OnAllEnemiesDied.HasSubscribers();
    s.perkListeners = PlayerPerks::OnPerksUpdated.SubscriberCount();
    return s;
}

bool RollReady() {
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject()->name() == "RollButton" && b->isActiveAndEnabled() && b->IsInteractable()) return true;
    return false;
}

// Over a few seeds: runs won or lost, with or without cards pulled between them.
class SecondRunTest : public AutoplayBotTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondRunTest, StartsExactlyLikeTheFirst) {
    AutoplayBot* bot = AddBot(2, GetParam());
    SceneManager::LoadScene(0);
    std::vector<RunStart> starts;
    Ref<MainBoard> seen;
    double readyAt = -1;
    ASSERT_TRUE(FramesUntil([&] {
        MainBoard* b = MainBoard::Instance();
        // The first moment each board may roll; its tiles are looked at once they have popped
        // up (1.2 s later: no tile flips before a roll has landed).
        if (b && b != seen.get() && b->HasStarted() && RollReady()) {
            seen = b;
            starts.push_back(Snapshot(*b));
            readyAt = Time::time();
        }
        if (readyAt >= 0 && Time::time() - readyAt >= 1.2 && b == seen.get()) {
            const RunStart tiles = Snapshot(*b);
            starts.back().tiles = tiles.tiles;
            starts.back().rotations = tiles.rotations;
            readyAt = -1;
        }
        return bot->Finished();
    }, 200000));
    // (the board after the last run may already stand ready before the bot reports its end)
    ASSERT_GE(starts.size(), 2u) << ::testing::PrintToString(lines);
    const RunStart& a = starts[0];
    const RunStart& b = starts[1];
    EXPECT_EQ(a.tiles, b.tiles);
    for (size_t i = 0; i < a.rotations.size(); ++i)
        EXPECT_NEAR(glm::dot(a.rotations[i], b.rotations[i]), 1.f, 1e-4f) << "tile " << i << " turned otherwise";
    EXPECT_EQ(b.loop, 0);
    EXPECT_EQ(b.tile, 0);
    EXPECT_EQ(b.coins, 0);
    EXPECT_EQ(b.collected, 0);
    EXPECT_EQ(b.enemies, 0);
    EXPECT_FALSE(b.pickups);
    EXPECT_FALSE(b.fightListeners);
    EXPECT_EQ(a.perkListeners, b.perkListeners) << "a listener of the old board is left";
    EXPECT_TRUE(bot->AllEndedNormally()) << bot->Summary();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SecondRunTest, ::testing::Values(1, 4, 15));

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
