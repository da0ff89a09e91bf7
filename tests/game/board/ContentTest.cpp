/*
 * Checks the board's JSON content from two sides: the authored files must load and hold what a run
 * needs, and damaged data must be refused with a message that leads to the fault. The damage is
 * done to JSON held in memory, so the files on disk stay as they are. The content directory is
 * state shared through Resources, so the tests that read files set it first, and the one that
 * points it elsewhere sets it back. The last test looks at the built board instead, through the
 * BoardTest fixture.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include "engine/scene/Resources.h"
#include "game/board/BoardContent.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;

// A failed read is recorded without ending the test, so the caller gets whatever j holds by then.
// Setting the directory here keeps callers independent of which test ran before.
nlohmann::json ReadContent(const std::string& name) {
    nlohmann::json j;
    std::string error;
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    EXPECT_TRUE(Resources::ReadJson(name, j, &error)) << error;
    return j;
}

TEST(BoardContentTest, TheAuthoredBoardHasWhatARunNeeds) {
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(LoadBoardContent(&error)) << error;
    const auto& tiles = BoardContent::Loaded()->layout.tiles;
    // Has to be an ASSERT: the loop below indexes tiles 0 to 39 and would run past the end of a
    // shorter list.
    ASSERT_EQ(tiles.size(), 40u);
    std::set<TileType> kinds;
    std::vector<int> armories, races;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(tiles[i].isCorner, i % 10 == 0) << i;
        kinds.insert(tiles[i].tileType);
        if (tiles[i].tileType == TileType::Armory) armories.push_back(i);
        if (tiles[i].tileType == TileType::RaceBonus) races.push_back(i);
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kTileTypeCount));  // every kind
    EXPECT_GE(armories.size(), 3u);
    // The hero starts on tile 0 and rolls two dice, so the first roll lands on tiles 2 to 12.
    EXPECT_TRUE(std::any_of(armories.begin(), armories.end(), [](int i) { return i >= 2 && i <= 12; }))
        << "the first roll must be able to steer to an armory";
    // The check below leaves tiles 16 to 24: 24 is two rolls of 12, and from 16 the way back is 40
    // - 16 = 24. From 15 it would be 25, one too many.
    ASSERT_FALSE(races.empty());
    // Two rolls from the start can reach it, and two rolls from it can reach the start.
    EXPECT_TRUE(std::any_of(races.begin(), races.end(), [](int i) { return i <= 24 && 40 - i <= 24; }));
}

TEST(BoardContentTest, ABrokenFileNamesTheFileAndTheField) {
    const nlohmann::json layout = ReadContent("board/Layout.json");
    const nlohmann::json tuning = ReadContent("board/Tuning.json");
    const nlohmann::json dice = ReadContent("board/Dice.json");
    // parse runs a parser on damaged data and passes on its result. expected is only a part of the
    // message: where it stops after the field, as with tiles[20].isCorner, the rest of the wording
    // is left open.
    struct Case {
        const char* what;
        std::function<bool(std::string*)> parse;
        const char* expected;
    };
    // The returned lambda captures by value because edit is a parameter and is gone by the time
    // the case runs. Each call edits its own copy of the layout, so no case sees the damage of
    // another.
    auto badLayout = [&](std::function<void(nlohmann::json&)> edit) {
        return [=](std::string* e) {
            nlohmann::json j = layout;
            edit(j);
            BoardLayout out;
            return ParseBoardLayout(j, "Layout.json", out, e);
        };
    };
    auto badTuning = [&](std::function<void(nlohmann::json&)> edit) {
        return [=](std::string* e) {
            nlohmann::json j = tuning;
            edit(j);
            BoardTuning out;
            return ParseBoardTuning(j, "Tuning.json", out, e);
        };
    };
    auto badDice = [&](std::function<void(nlohmann::json&)> edit) {
        return [=](std::string* e) {
            nlohmann::json j = dice;
            edit(j);
            DiceData out;
            return ParseDiceData(j, "Dice.json", out, e);
        };
    };
    // Several values are picked to slip past a careless check. 4294967297 is 2^32 + 1 and would
    // become a valid 1 if cut to 32 bits before the range test. 1e300 fits a double but not a
    // float.
    const Case cases[] = {
        {"unknown kind", badLayout([](auto& j) { j["tiles"][12]["tileType"] = "Campfire"; }),
         "Layout.json: tiles[12].tileType: unknown tile kind \"Campfire\""},
        {"corner off its index", badLayout([](auto& j) { j["tiles"][5]["isCorner"] = true; }),
         "Layout.json: tiles[5].isCorner: only indexes 0, 10, 20 and 30 are corners"},
        {"missing corner", badLayout([](auto& j) { j["tiles"][20].erase("isCorner"); }), "Layout.json: tiles[20].isCorner"},
        {"strength not a number", badLayout([](auto& j) { j["tiles"][3]["combatStrength"] = "hard"; }),
         "Layout.json: tiles[3].combatStrength: expected a whole number, found \"hard\""},
        {"39 tiles", badLayout([](auto& j) { j["tiles"].erase(39); }), "Layout.json: tiles: expected a list of 40, found 39"},
        {"no start tile", badLayout([](auto& j) { j["tiles"][0]["tileType"] = "Combat"; }),
         "Layout.json: tiles[0].tileType: tile 0 must be the Start tile"},
        {"curve key", [&](std::string* e) {
             nlohmann::json j = tuning;
             j["movementCurve"][1] = {0.5};
             BoardTuning out;
             return ParseBoardTuning(j, "Tuning.json", out, e);
         }, "Tuning.json: movementCurve[1]"},
        {"loops that wrap to 1", badTuning([](auto& j) { j["totalLoops"] = 4294967297ll; }),
         "Tuning.json: totalLoops: 4294967297 is out of range 1..100"},
        {"negative jump", badTuning([](auto& j) { j["jumpHeight"] = -1; }), "Tuning.json: jumpHeight: -1 is out of range"},
        {"negative pass-go coins", badTuning([](auto& j) { j["passGoCoins"] = -5; }),
         "Tuning.json: passGoCoins: -5 is out of range 0..1000000"},
        {"hop time beyond a float", badTuning([](auto& j) { j["playerTimeBetweenTiles"] = 1e300; }),
         "Tuning.json: playerTimeBetweenTiles: 1e+300 is out of range"},
        {"damping above 1", badDice([](auto& j) { j["settling"]["linearDamping"] = 2; }),
         "Dice.json: settling.linearDamping: 2 is out of range 0..1"},
        {"missing hop time", [&](std::string* e) {
             nlohmann::json j = tuning;
             j.erase("playerTimeBetweenTiles");
             BoardTuning out;
             return ParseBoardTuning(j, "Tuning.json", out, e);
         }, "Tuning.json: playerTimeBetweenTiles: missing"},
        {"flat tray box", [&](std::string* e) {
             nlohmann::json j = dice;
             // Only the middle extent is bad, so the message must name index 1 and not just the
             // box.
             j["boundary"][2]["halfExtents"] = {1, 0, 1};
             DiceData out;
             return ParseDiceData(j, "Dice.json", out, e);
         }, "Dice.json: boundary[2].halfExtents[1]: 0 is out of range 0.001..1000"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.parse(&error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// The checks after the load are EXPECTs, so a failure still reaches the last line, which restores
// the directory for the tests that follow.
TEST(BoardContentTest, AMissingFileStopsTheLoadWithItsPath) {
    Resources::SetContentDir("/nonexistent/content");
    std::string error;
    EXPECT_FALSE(LoadBoardContent(&error));
    EXPECT_NE(error.find("/nonexistent/content/board/Layout.json: file not found"), std::string::npos) << error;
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
}

// Comparing with tile 0 names the index of a tile that stands out, and the check against 0 then
// fixes the common height. The two names show that a corner gets its own prefix while both kinds
// end in the tile's index.
TEST_F(BoardTest, EveryTileStandsAtTheSameHeight) {
    const float y = board->TilePosition(0).y;
    for (int i = 0; i < board->TileCount(); ++i) EXPECT_FLOAT_EQ(board->TilePosition(i).y, y) << i;
    EXPECT_FLOAT_EQ(y, 0.f);
    EXPECT_EQ(board->Tile(10)->gameObject()->name(), "boardGameCornerTile10");
    EXPECT_EQ(board->Tile(11)->gameObject()->name(), "boardGameTile11");
}

}  // namespace
}  // namespace tl
