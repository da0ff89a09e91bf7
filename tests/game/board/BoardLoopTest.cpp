/*
 * Plays rolls on the real board and checks what the move makes of them: hop timing, dice steered
 * towards armories, the start tile's rewards, fights, the boss and the race bonus. A typical test
 * lays out tile kinds, sets playerCurrentTile, calls RolledDice and steps frames until a popup
 * opens or an arena copy appears. Coins, heals and the end of a fight go through the shared run
 * fixture, so tests script and read them there. An open popup ends that wait at once, so a test
 * that rolls twice must close or clear it in between.
 */
#include <gtest/gtest.h>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;
using test::TestArena;
using Popup = BoardScreens::Popup;

TEST_F(BoardTest, TheLastThreeHopsSlowDown) {
    const float base = board->playerTimeBetweenTiles;
    struct Case {
        int roll;
        std::vector<float> factors;  // hop by hop
    };
    // HopDuration takes the hops still to go, this one included: 3 gives 1.15, 2 gives 1.35, 1
    // gives 2, and more gives the plain base. A roll of 5 asks for 5, 4, 3, 2, 1, while a roll of
    // 2 starts in the slowdown.
    const Case cases[] = {
        {5, {1, 1, 1.15f, 1.35f, 2}},
        {3, {1.15f, 1.35f, 2}},
        {2, {1.35f, 2}},
        {1, {2}},
    };
    for (const Case& c : cases)
        for (int hop = 0; hop < c.roll; ++hop)
            EXPECT_FLOAT_EQ(board->HopDuration(c.roll - hop), base * c.factors[static_cast<size_t>(hop)])
                << "roll " << c.roll << " hop " << hop;

    // A real roll of 5 on event tiles takes the sum, hop by hop.
    Layout({});
    std::vector<float> arrivals;
    const float start = Time::time();
    int tile = board->playerCurrentTile;
    board->RolledDice(5);
    // The tile index is polled once a frame, so each arrival is stamped on the first frame that
    // shows the new tile.
    ASSERT_TRUE(FramesUntil([&] {
        if (board->playerCurrentTile != tile) {
            tile = board->playerCurrentTile;
            arrivals.push_back(Time::time() - start);
        }
        return arrivals.size() == 5;
    }));
    // Arrivals are due at 1, 2, 3.15, 4.5 and 6.5 times the base. The tolerance is two and a half
    // frames at 60 a second, because arrivals are only seen on frame boundaries.
    float expected = 0;
    for (int hop = 0; hop < 5; ++hop) {
        expected += base * cases[0].factors[static_cast<size_t>(hop)];
        EXPECT_NEAR(arrivals[static_cast<size_t>(hop)], expected, 2.5f / 60.f) << hop;
    }
    // No frame is stepped after the fifth arrival, so the final animation, the popup and the exact
    // position must all be there in the frame that shows the last tile.
    EXPECT_EQ(PlayerMovement::Instance()->animState(), "FinalTile");
    EXPECT_TRUE(screens->IsOpen(Popup::PiggyBank));
    EXPECT_NEAR(HeroPosition().x, board->TilePosition(5).x, 1e-5f);
}

TEST_F(BoardTest, SteeringDealsTheArmoryDistanceOverBothDice) {
    struct Case {
        int current;
        std::vector<int> armories;
        int chosen;
        int expectSum;  // 0: the roll stays as drawn
    };
    // The reach test is a plain difference of 2 to 12. From 5, the armories at 9 and 14 are 4 and
    // 9 away, so the sum is 4. From 35, tile 4 is 9 hops ahead around the 40 tiles, but 4 - 35 is
    // negative and the roll stays.
    const Case cases[] = {
        {0, {7}, 7, 7},
        {0, {12}, 12, 12},
        {0, {2}, 2, 2},
        {0, {1}, 1, 0},    // too near
        {0, {13}, 13, 0},  // too far
        {5, {9, 14}, 14, 4},   // the nearest armory in reach wins, not the chosen one
        {35, {4}, 4, 0},   // no wrapping in the reach test
        {0, {}, 0, 0},     // tile 0 never counts as a choice
    };
    for (const Case& c : cases) {
        std::map<int, TileType> kinds;
        for (int a : c.armories) kinds[a] = TileType::Armory;
        Layout(kinds);
        board->playerCurrentTile = c.current;
        board->mustHitArmoryIdx = c.chosen;
        // The sum can be split over the dice in several ways, so many seeds are tried and each die
        // must stay within 1 to 6. The drawn 4 + 5 makes 9, which no case expects, so an untouched
        // roll cannot pass as a steered one.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::InitState(seed);
            int a = 4, b = 5;
            board->TweakRoll(a, b);
            if (c.expectSum == 0) {
                EXPECT_EQ(a, 4);
                EXPECT_EQ(b, 5);
            } else {
                EXPECT_EQ(a + b, c.expectSum) << "from " << c.current << " to " << c.chosen;
                EXPECT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6) << a << "+" << b;
            }
        }
    }
    EXPECT_TRUE(log->Contains("Tweaked roll to hit armory", LogLevel::Error));
}

TEST_F(BoardTest, MovesToATileLookTwoToTwelveAheadAcrossTheStart) {
    Layout({{4, TileType::Armory}, {20, TileType::Elite}});
    struct Case {
        int current;
        TileType kind;
        int moves;
    };
    // Unlike the steering, this search wraps: from 38 to 4 is 40 - 38 + 4 = 6. The limits show on
    // both sides, as 1 ahead (3 to 4) and 13 ahead (7 to 20) both give -1, while 12 ahead still
    // counts.
    const Case cases[] = {
        {0, TileType::Armory, 4}, {3, TileType::Armory, -1}, {2, TileType::Armory, 2},
        {38, TileType::Armory, 6}, {8, TileType::Elite, 12}, {7, TileType::Elite, -1},
    };
    for (const Case& c : cases) {
        board->playerCurrentTile = c.current;
        EXPECT_EQ(board->GetMovesToTile(c.kind), c.moves) << c.current;
    }
    board->playerCurrentTile = 0;
    // Elite is listed first but lies 20 ahead of tile 0, out of reach, so the answer comes from
    // the armory at 4. With no reachable kind in the list the result is -1.
    EXPECT_EQ(board->GetWantedMoves({TileType::Elite, TileType::Armory}), 4);
    EXPECT_TRUE(log->Contains("Tweaked to hit: Armory"));
    EXPECT_EQ(board->GetWantedMoves({TileType::Elite}), -1);
}

TEST_F(BoardTest, FourWeaponsStopTheSteering) {
    Layout({{4, TileType::Armory}, {14, TileType::Armory}, {26, TileType::Armory}});
    run.weaponPerks = 3;
    board->GetMustHitArmoryIdx();
    EXPECT_TRUE(board->mustHitArmoryIdx == 4 || board->mustHitArmoryIdx == 14 || board->mustHitArmoryIdx == 26);
    // The call before left a real armory index behind, so -1 here shows that the fourth weapon
    // clears the old target and does not just skip choosing a new one.
    run.weaponPerks = 4;
    board->GetMustHitArmoryIdx();
    EXPECT_EQ(board->mustHitArmoryIdx, -1);
}

TEST_F(BoardTest, LoopsRaiseTheMultipliers) {
    board->prLoopHealthMultiplier = 0.3f;  // the rule, whatever the content tunes them to
    board->prLoopDamageMultiplier = 0.15f;
    // Each completed loop adds its share to 1: 1 + 2 * 0.3 = 1.6 for health and 1 + 2 * 0.15 = 1.3
    // for damage.
    board->loopCount = 2;
    EXPECT_FLOAT_EQ(MainBoard::HealthMultiplier(), 1.6f);
    EXPECT_FLOAT_EQ(MainBoard::DamageMultiplier(), 1.3f);
    EXPECT_EQ(MainBoard::LoopsRemaining(), 1);
    EXPECT_FALSE(MainBoard::IsLastLoop());
    board->loopCount = 3;
    EXPECT_TRUE(MainBoard::IsLastLoop());
}

TEST_F(BoardTest, PassingTheStartRunsItsSequenceOnceAndTheMoveGoesOn) {
    Layout({{3, TileType::Combat}, {38, TileType::Combat}, {4, TileType::Armory}});
    BoardTile* used = board->Tile(36);
    used->tileType = TileType::DevilDeal;
    used->FlipTile();
    // Strengths are read before the roll because the test checks the step up, not the content's
    // own values. The flipped tile needs its own reading, since it changes kind as well.
    const int fightStrength = board->Tile(3)->combatStrength;
    const int usedStrength = used->combatStrength;
    board->playerCurrentTile = 37;
    run.coins = 10;
    board->RolledDice(5);  // 38, 39, 0 (start), 1, 2
    ASSERT_TRUE(WaitForMoveEnd());
    EXPECT_EQ(board->loopCount, 1);
    EXPECT_EQ(board->playerCurrentTile, 2);
    EXPECT_TRUE(screens->IsOpen(Popup::PiggyBank));
    // 10 held plus the plain 100 for passing the start, as no perk multiplier is set. The list of
    // heals must hold exactly one entry, so a start sequence that ran twice would fail here too.
    EXPECT_EQ(run.coins, 110);
    EXPECT_EQ(run.heals, std::vector<float>{0.2f});
    // The used tile is back as a fight, and every fight is one step stronger.
    EXPECT_FALSE(used->isFlipped);
    EXPECT_EQ(used->tileType, TileType::Combat);
    EXPECT_EQ(used->combatStrength, usedStrength + 1);
    EXPECT_EQ(board->Tile(3)->combatStrength, fightStrength + 1);
    // Passing the start also picks a new steering target, and tile 4 is the only armory it can
    // pick.
    EXPECT_EQ(board->mustHitArmoryIdx, 4);
}

TEST_F(BoardTest, PassGoCoinsRoundHalfToEven) {
    struct Case {
        std::optional<float> passGo, hoarder;
        int coinsBefore, coinsAfter;
    };
    // Halves go to the even neighbour. The hoarder share is taken after the 100 is paid in: half
    // of 25 + 100 is 62.5, so 62 is added to 125.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, 100},
        {1.25f, std::nullopt, 0, 125},
        {0.625f, std::nullopt, 0, 62},   // 62.5 -> 62
        {0.635f, std::nullopt, 0, 64},   // 63.5 -> 64
        {std::nullopt, 0.5f, 25, 187},   // 125 held, + 62.5 -> 62
    };
    for (const Case& c : cases) {
        run.passGo = c.passGo;
        run.hoarder = c.hoarder;
        run.coins = c.coinsBefore;
        bool done = false;
        board->Tile(0)->GiveStartTileRewards([&] { done = true; });
        // The coins are in place as soon as the call returns, while the callback that lets the
        // move go on comes some frames later.
        EXPECT_EQ(run.coins, c.coinsAfter);
        EXPECT_FALSE(done);
        ASSERT_TRUE(FramesUntil([&] { return done; }, 40));
    }
}

TEST_F(BoardTest, ARollOfOneOntoAFightEntersTheArenaWithoutHopping) {
    Layout({{6, TileType::Elite}});
    board->playerCurrentTile = 5;
    const Vec3 before = HeroPosition();
    board->RolledDice(1);
    // The arena copy already exists when RolledDice returns. Awake does the counting, and the
    // count starts from zero because SetUp registers the arenas afresh.
    EXPECT_EQ(TestArena::counts.copies, 1);
    Frames(15);  // the arena comes up before the hero hops into it
    EXPECT_EQ(board->playerCurrentTile, 5);
    EXPECT_EQ(HeroPosition(), before);
}

// The run's "tiles landed" counts the last hop of every roll: onto an event tile, and onto a
// fight, which opens its arena instead of a popup. Tiles passed on the way are not landings.
TEST_F(BoardTest, EveryRollLandsOnceAlsoWhenItEndsOnAFight) {
    struct Case {
        const char* what;
        std::map<int, TileType> kinds;
        int from, roll;
        int arenas;  // fights entered by the roll
    };
    const Case cases[] = {
        {"an event tile", {}, 5, 3, 0},
        {"a fight after hops", {{8, TileType::Combat}}, 5, 3, 1},
        {"a one onto an elite fight", {{6, TileType::Elite}}, 5, 1, 1},
        {"past a fight onto an event tile", {{6, TileType::Combat}, {7, TileType::Elite}}, 5, 3, 0},
    };
    for (const Case& c : cases) {
        Layout(c.kinds);
        // A popup left from the last case, or an arena counted in it, would end the wait before
        // the hero has moved. Hence the clearing here and the new arenaSeen_ baseline below.
        screens->open.clear();
        board->playerCurrentTile = c.from;
        const int landed = board->tilesLanded, arenas = TestArena::counts.copies, loads = TestArena::counts.loads;
        arenaSeen_ = TestArena::counts.copies;
        board->RolledDice(c.roll);
        ASSERT_TRUE(WaitForMoveEnd()) << c.what;
        EXPECT_EQ(board->tilesLanded - landed, 1) << c.what;
        EXPECT_EQ(TestArena::counts.copies - arenas, c.arenas) << c.what;
        // The copy is counted before the arena is loaded, so the exit waits for the load. The
        // board is free for the next roll once scalePivot is empty again.
        if (c.arenas > 0) {
            // The fight is over at once: back on the board for the next case.
            ASSERT_TRUE(FramesUntil([&] { return TestArena::counts.loads > loads; }, 200)) << c.what;
            board->ExitArena(nullptr);
            ASSERT_TRUE(FramesUntil([&] { return !board->scalePivot; }, 200)) << c.what;
        }
    }
}

TEST_F(BoardTest, TheLastLoopEndsAtTheStartTileWithTheBoss) {
    Layout({});
    // Crossing the start raises this to 3, which makes it the last loop.
    board->loopCount = 2;
    board->playerCurrentTile = 38;
    board->RolledDice(6);  // 39, 0 -> the boss; four moves are dropped
    ASSERT_TRUE(WaitForMoveEnd());
    EXPECT_EQ(TestArena::counts.copies, 1);
    EXPECT_EQ(board->combatArena->gameObject()->name(), "TestBossArena");
    EXPECT_EQ(board->loopCount, 3);
    // A second's worth of frames shows that the dropped moves do not resume. The test arena never
    // ends its fight by itself, so the boss dies only when the event is invoked.
    Frames(60);
    EXPECT_EQ(board->playerCurrentTile, 0);
    EXPECT_TRUE(board->IsWaitingForBoss());
    run.allEnemiesDied.Invoke();
    EXPECT_TRUE(screens->IsOpen(Popup::GameOver));
    EXPECT_EQ(screens->gameOverWon, true);
    EXPECT_FALSE(board->IsWaitingForBoss());
    EXPECT_FALSE(run.allEnemiesDied.HasSubscribers());
}

TEST_F(BoardTest, ADestroyedBoardNoLongerHearsTheBossFight) {
    Layout({});
    board->loopCount = 3;
    // With the loop count already at 3, this starts the boss fight without a roll. The
    // subscription is asserted first, or its absence after the destruction would prove nothing.
    board->KeepMoving(2);
    ASSERT_TRUE(run.allEnemiesDied.HasSubscribers());
    GameObject::Destroy(board->gameObject());
    Frames(1);
    EXPECT_FALSE(run.allEnemiesDied.HasSubscribers());
    run.allEnemiesDied.Invoke();  // must not reach the destroyed board
    EXPECT_FALSE(screens->IsOpen(Popup::GameOver));
}

TEST_F(BoardTest, ARaceWonAtTheStartOpensTheChestAndTheMoveWaitsForIt) {
    Layout({});
    board->StartRaceBonus();
    EXPECT_TRUE(log->Contains("StartRaceBonus", LogLevel::Error));
    board->playerCurrentTile = 30;
    board->RolledDice(5);
    ASSERT_TRUE(WaitForMoveEnd());
    // Without this the wait after the next roll would see the old popup. One of the race's two
    // rolls is now used, and the hero stands on 35.
    ASSERT_TRUE(screens->Close(Popup::PiggyBank));
    EXPECT_EQ(board->raceBonus.rollRemaining, 1);
    board->RolledDice(8);  // 36..39, 0 (start: the race is won), 1, 2, 3
    ASSERT_TRUE(FramesUntil([&] { return screens->IsOpen(Popup::TreasureChest); }));
    EXPECT_TRUE(log->Contains("StartRaceBonus.Success", LogLevel::Error));
    EXPECT_FALSE(board->raceBonus.isRacing);
    Frames(60);
    EXPECT_EQ(board->playerCurrentTile, 0);  // waiting for the chest
    ASSERT_TRUE(screens->Close(Popup::TreasureChest));
    ASSERT_TRUE(WaitForMoveEnd());
    EXPECT_EQ(board->playerCurrentTile, 3);
}

TEST_F(BoardTest, ARaceThatEndsShortFails) {
    Layout({});
    board->StartRaceBonus();
    board->playerCurrentTile = 10;
    board->RolledDice(3);
    ASSERT_TRUE(WaitForMoveEnd());
    screens->Close(Popup::PiggyBank);
    // From 10, two rolls of 3 reach only 16, so the race runs out of rolls before the start tile.
    board->RolledDice(3);
    ASSERT_TRUE(WaitForMoveEnd());
    EXPECT_TRUE(log->Contains("StartRaceBonus.Failed", LogLevel::Error));
    EXPECT_FALSE(board->raceBonus.isRacing);
}

}  // namespace
}  // namespace tl
