// Broken content, one mutation at a time, over a copy of content/: each case names the one
// problem the start-up check must report (file, field and what is wrong). The game stops with
// that line and exit code 2 (tests/app checks the few cases that need the executable).
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/scene/Resources.h"
#include "game/scenes/GameContent.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test spoils a throw-away copy of the content folder and compares what the start-up check
// reports with what was spoiled. SetUp makes the copy and points Resources at it; a test then
// damages files through Edit, Write or Truncate, and Check runs the real content check over the
// result. The content folder and the registered templates are global to the process, so TearDown
// puts the folder back and drops the templates. Damage has to be done before Check, which reads
// the files as they stand at that moment.
class ContentFuzzTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's copy. Tests
        // within one process share the name and take turns with it.
        dir = fs::temp_directory_path() / ("tileloop-fuzz-" + std::to_string(::getpid()));
        // A run that died before TearDown can leave a folder under a process id that comes round
        // again. fs::copy without an overwrite option fails on files that exist already, so the
        // place is emptied first; removing a folder that is not there is no error.
        fs::remove_all(dir);
        // Without the recursive option only the files at the top of the content folder would be
        // copied, and board/, weapons/ and the other subfolders would be missing.
        fs::copy(TILELOOP_CONTENT_DIR, dir, fs::copy_options::recursive);
        Resources::SetContentDir(dir.string());
    }
    void TearDown() override {
        // Resources goes back to the shipped folder before the copy is deleted, so that no later
        // test is left pointing at a path that is gone. Templates registered from spoiled content
        // are dropped for the same reason: they would outlive this test.
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        Resources::ClearTemplates();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The file is replaced whole. The stream is a temporary that closes at the end of the
    // statement, so the bytes are on file before a following Check opens it. Binary mode and the
    // string's own length keep each byte as given, including the two zero bytes that end the
    // 10-byte PNG header case.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file, std::ios::binary) << text; }
    // Parses the file, lets the callback change the tree in place and writes it back. The file
    // must still be valid JSON, since the parser throws otherwise; to both edit and cut a file,
    // edit it first.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) {
        json j;
        std::ifstream(dir / file) >> j;
        // On a mutable json, operator[] adds a missing key and pads an array when the index lies
        // past its end. A misspelt key in a mutation therefore raises no error here and shows only
        // in what Check reports.
        edit(j);
        // The dump is compact and loses the file's layout, but numbers keep their kind: 4294967297
        // stays a wide integer and 1e39 a double, so the check meets the value before it is
        // narrowed to an int or a float.
        Write(file, j.dump());
    }
    // The first `bytes` of the file: a save cut short.
    void Truncate(const std::string& file, size_t bytes) {
        // The whole text is in memory before Write reopens and empties the same file. A count
        // beyond the file's length leaves it unchanged, so it must be smaller than the file.
        // Cutting before the closing bracket is enough to make the JSON invalid, while a count of
        // 0 would give the separate "the file is empty" problem.
        std::ifstream in(dir / file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Write(file, text.substr(0, bytes));
    }
    // The list of problems is new on each call, so one check's findings do not add to those of the
    // next.
    ContentProblems Check() {
        ContentProblems problems;
        CheckGameContent(problems);
        return problems;
    }
    // Root of the copy. File names given to the helpers are relative to it, and reported problems
    // begin with it.
    fs::path dir;
};

// This is the baseline for the tests below: a problem in the shipped content itself would be added
// to the count of each mutation and make those tests fail for the wrong reason.
TEST_F(ContentFuzzTest, TheShippedContentHasNoProblem) {
    const ContentProblems problems = Check();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems.lines());
}

TEST_F(ContentFuzzTest, EachMutationIsOneProblemNamingTheFileAndTheField) {
    // One row of the table: a label for failure messages, the damage to do and the start of the
    // line it must cause.
    struct Case {
        const char* what;
        // Only stored while the table is built and run later in the loop, when the row's fresh
        // copy is in place. It captures the fixture by reference to reach Edit, Write and
        // Truncate, and the table does not outlive the test.
        std::function<void()> mutate;
        // Compared as a prefix, so a row may end early where the wording is not its point:
        // "hero/PlayerController.json: startWeapons: " accepts whatever explanation follows.
        std::string problem;  // "<file>: <field>: <what>", after the content folder
    };
    // A new row must break one thing only, because a knock-on problem in another field or file
    // fails the count of one. The wide numbers are picked to look harmless once cut to 32 bits:
    // 4294967297 is 2^32 + 1 and would become 1, inside 1..100, and 4294967306 would become 10,
    // inside 0..10000. Indices in the expected text count from 0 like those in the edits, so
    // j["tiles"][7] is reported as tiles[7].
    const Case cases[] = {
        // Numbers out of range, also those that would wrap or overflow.
        {"loops that wrap to 1", [&] { Edit("board/Tuning.json", [](json& j) { j["totalLoops"] = 4294967297ll; }); },
         "board/Tuning.json: totalLoops: 4294967297 is out of range 1..100"},
        {"negative jump height", [&] { Edit("board/Tuning.json", [](json& j) { j["jumpHeight"] = -0.5; }); },
         "board/Tuning.json: jumpHeight: -0.5 is out of range 0..10"},
        {"negative pass-go coins", [&] { Edit("board/Tuning.json", [](json& j) { j["passGoCoins"] = -100; }); },
         "board/Tuning.json: passGoCoins: -100 is out of range 0..1000000"},
        {"hop time beyond a float", [&] { Edit("board/Tuning.json", [](json& j) { j["playerTimeBetweenTiles"] = 1e39; }); },
         "board/Tuning.json: playerTimeBetweenTiles: 1e+39 is out of range 0.01..10"},
        {"a rock that does not fly", [&] { Edit("weapons/Rock.json", [](json& j) { j["projectile"]["moveSpeed"] = 0; }); },
         "weapons/Rock.json: projectile.moveSpeed: 0 is out of range 0.01..200"},
        {"a rock without cooldown", [&] { Edit("weapons/Rock.json", [](json& j) { j["attackTimeBetween"] = 0; }); },
         "weapons/Rock.json: attackTimeBetween: 0 is out of range 0.05..60"},
        {"a spear with no box", [&] { Edit("weapons/Spear.json", [](json& j) { j["projectile"]["width"] = 0; }); },
         "weapons/Spear.json: projectile.width: 0 is out of range 0.01..20"},
        {"a shuriken bouncing on and on", [&] { Edit("weapons/Shuriken.json", [](json& j) { j["bounces"] = 1000; }); },
         "weapons/Shuriken.json: bounces: 1000 is out of range 0..20"},
        {"a dart with no reach", [&] { Edit("weapons/BlowPipe.json", [](json& j) { j["projectile"]["range"] = 0; }); },
         "weapons/BlowPipe.json: projectile.range: 0 is out of range 0.01..20"},
        {"a boomerang that never comes back", [&] { Edit("weapons/Boomerang.json", [](json& j) { j["projectile"]["flyDuration"] = 0; }); },
         "weapons/Boomerang.json: projectile.flyDuration: 0 is out of range 0.05..30"},
        {"a boomerang without its flight curve", [&] { Edit("weapons/Boomerang.json", [](json& j) { j["projectile"].erase("linearCurve"); }); },
         "weapons/Boomerang.json: projectile.linearCurve: missing"},
        {"a raven whose circle takes no time", [&] { Edit("weapons/Ravens.json", [](json& j) { j["raven"]["idleRotateSpeed"] = 0; }); },
         "weapons/Ravens.json: raven.idleRotateSpeed: 0 is out of range 0.05..60"},
        {"a coin effect that never goes", [&] { Edit("pools/ObjectPool.json", [](json& j) { j["coinFxLifetime"] = 0; }); },
         "pools/ObjectPool.json: coinFxLifetime: 0 is out of range 0.01..10"},
        {"a hero without weapons", [&] { Edit("hero/PlayerController.json", [](json& j) { j["startWeapons"] = json::array(); }); },
         "hero/PlayerController.json: startWeapons: "},
        {"a start weapon nobody builds", [&] { Edit("hero/PlayerController.json", [](json& j) { j["startWeapons"] = {"Sword"}; }); },
         "hero/PlayerController.json: startWeapons: \"Sword\" is no weapon of assets/PlayerWeaponAssets.json"},
        {"damping above 1", [&] { Edit("board/Dice.json", [](json& j) { j["settling"]["angularDamping"] = 5; }); },
         "board/Dice.json: settling.angularDamping: 5 is out of range 0..1"},
        {"huge dice frame count", [&] { Edit("board/Dice.json", [](json& j) { j["maxFrames"] = 18446744073709551615ull; }); },
         "board/Dice.json: maxFrames: 18446744073709551615 is out of range 1..10000"},
        {"negative panel width", [&] { Edit("screens/Settings.json", [](json& j) { j["panel"]["width"] = -5; }); },
         "screens/Settings.json: panel.width: -5 is out of range 100..1080"},
        {"negative animation length", [&] { Edit("anim/Popup.json", [](json& j) { j["states"][0]["length"] = -1; }); },
         "anim/Popup.json: states[0].length: -1 is out of range 0..600"},
        {"sound louder than full", [&] { Edit("feedback/SoundManager.json", [](json& j) { j["sounds"][0]["volume"] = 2; }); },
         "feedback/SoundManager.json: sounds[0].volume: 2 is out of range 0..1"},
        {"particle burst that wraps", [&] { Edit("feedback/EffectManager.json", [](json& j) { j["effects"][1]["particles"]["burst"] = 4294967306ll; }); },
         "feedback/EffectManager.json: effects[1].particles.burst: 4294967306 is out of range 0..10000"},
        {"unknown currency", [&] { Edit("CurrencyIcons.json", [](json& j) { j["currencyIcons"][1]["currencyType"] = 7; }); },
         "CurrencyIcons.json: currencyIcons[1].currencyType: 7 is out of range 0..1"},
        {"flash curve key beyond a float", [&] { Edit("feedback/FeedbackManager.json", [](json& j) { j["defaultFlashCurve"][1][1] = -1e300; }); },
         "feedback/FeedbackManager.json: defaultFlashCurve[1][1]: -1e+300 is out of range -10..10"},
        // Files cut short, emptied, nested too deep or not text at all: every file is read at start.
        {"truncated hero", [&] { Truncate("anim/Hero.json", 200); }, "anim/Hero.json: not valid JSON"},
        {"truncated tile", [&] { Truncate("anim/Tile.json", 100); }, "anim/Tile.json: not valid JSON"},
        {"truncated sounds", [&] { Truncate("feedback/SoundManager.json", 300); }, "feedback/SoundManager.json: not valid JSON"},
        {"truncated effects", [&] { Truncate("feedback/EffectManager.json", 300); }, "feedback/EffectManager.json: not valid JSON"},
        {"truncated currency icons", [&] { Truncate("CurrencyIcons.json", 50); }, "CurrencyIcons.json: not valid JSON"},
        {"truncated layout", [&] { Truncate("board/Layout.json", 1000); }, "board/Layout.json: not valid JSON"},
        {"empty feedback tuning", [&] { Write("feedback/FeedbackManager.json", ""); }, "feedback/FeedbackManager.json: the file is empty"},
        {"empty roll button", [&] { Write("panels/RollButton.json", "\n"); }, "panels/RollButton.json: the file is empty"},
        {"binary level", [&] { Write("assets/Levels/Dunes.json", std::string("\x89PNG\r\n\x1a\n\0\0", 10)); }, "assets/Levels/Dunes.json: not valid JSON"},
        {"nested 100000 deep", [&] { Write("anim/Button.json", std::string(100000, '[') + std::string(100000, ']')); },
         "anim/Button.json: nested deeper than 64 levels"},
        {"missing pause layout", [&] { fs::remove(dir / "screens/Pause.json"); }, "screens/Pause.json: file not found"},
        // Wrong kinds and missing fields.
        {"states not a list", [&] { Edit("anim/Boss.json", [](json& j) { j["states"] = "Idle"; }); },
         "anim/Boss.json: states: expected a list, found \"Idle\""},
        {"a level that is a list", [&] { Write("assets/Levels/Meadow.json", "[1, 2]"); },
         "assets/Levels/Meadow.json: (top): expected an object, found [1,2]"},
        {"no field of view", [&] { Edit("board/Camera.json", [](json& j) { j["game"].erase("fieldOfView"); }); },
         "board/Camera.json: game.fieldOfView: missing"},
        {"text for a number", [&] { Edit("board/Layout.json", [](json& j) { j["tiles"][7]["combatStrength"] = "3"; }); },
         "board/Layout.json: tiles[7].combatStrength: expected a whole number, found \"3\""},
        {"colour that is no colour", [&] { Edit("feedback/FeedbackManager.json", [](json& j) { j["customFlashSetups"][0]["flashColor"] = "red"; }); },
         "feedback/FeedbackManager.json: customFlashSetups[0].flashColor: expected a colour"},
        {"no enemy sprite", [&] { Edit("assets/GameAssets.json", [](json& j) { j["enemySprites"] = json::array(); }); },
         "assets/GameAssets.json: enemySprites: expected a list of 1..64 entries, found 0"},
        {"no states in the roll button", [&] { Edit("panels/RollButton.json", [](json& j) { j["states"] = json::array(); }); },
         "panels/RollButton.json: states: expected a list of 1..1024 entries, found 0"},
        // Names of what nobody provides.
        {"unknown enemy template", [&] { Edit("assets/GameAssets.json", [](json& j) { j["enemySprites"][0] = "Board/NoSuchEnemy"; }); },
         "assets/GameAssets.json: enemySprites[0]: no template named \"Board/NoSuchEnemy\""},
        {"unknown weapon template", [&] { Edit("assets/PlayerWeaponAssets.json", [](json& j) { j["weapons"] = {"Weapons/Rock", "Weapons/Halberd"}; }); },
         "assets/PlayerWeaponAssets.json: weapons[1]: no template named \"Weapons/Halberd\""},
        {"unknown effect template", [&] { Edit("feedback/EffectManager.json", [](json& j) { j["effects"][2]["effectTemplate"] = "Effects/Smoke"; }); },
         "feedback/EffectManager.json: effects[2].effectTemplate: no template named \"Effects/Smoke\""},
        {"an effect with no particles and no template", [&] { Edit("feedback/EffectManager.json", [](json& j) { j["effects"][0].erase("particles"); }); },
         "feedback/EffectManager.json: effects[0].effectTemplate: no template named \"Effects/HitSpark\""},
        {"unknown audio source", [&] { Edit("feedback/SoundManager.json", [](json& j) { j["audioSourceTemplate"] = "Audio/Source"; }); },
         "feedback/SoundManager.json: audioSourceTemplate: no template named \"Audio/Source\""},
        {"unknown sound clip", [&] { Edit("feedback/SoundManager.json", [](json& j) { j["music"][0]["clip"] = "Jazz"; }); },
         "feedback/SoundManager.json: music[0].clip: no built-in sound named \"Jazz\""},
        {"unknown popup controller", [&] { Edit("screens/Pause.json", [](json& j) { j["anim"]["controller"] = "Slide"; }); },
         "screens/Pause.json: anim.controller: no animation controller anim/Slide.json"},
        {"unknown popup state", [&] { Edit("screens/Settings.json", [](json& j) { j["anim"]["open"] = "PopupFlyIn"; }); },
         "screens/Settings.json: anim.open: anim/Popup.json has no state \"PopupFlyIn\""},
        {"unknown level in a funnel", [&] { Edit("assets/LevelAssets.json", [](json& j) { j["funnelDataList"][0]["funnel"][1] = "Swamp"; }); },
         "assets/LevelAssets.json: funnelDataList[0].funnel[1]: no level named \"Swamp\" in assets/Levels"},
        {"unknown setting toggle", [&] { Edit("screens/Settings.json", [](json& j) { j["items"][0]["toggle"] = "Volume"; }); },
         "screens/Settings.json: items[0].toggle: expected a setting"},
        // The islands.
        {"an island of no die side", [&] { Edit("islands/Islands.json", [](json& j) { j["islands"][3]["type"] = "Treasure"; }); },
         "islands/Islands.json: islands[3].type: is not a die side kind"},
        {"a pip off the grid", [&] { Edit("islands/Islands.json", [](json& j) { j["islands"][1]["spawns"][0] = 10; }); },
         "islands/Islands.json: islands[1].spawns[0]: 10 is out of range 1..9"},
        {"a pip twice", [&] { Edit("islands/Islands.json", [](json& j) { j["islands"][2]["spawns"] = {1, 1}; }); },
         "islands/Islands.json: islands[2].spawns[1]: pip 1 is listed twice"},
        {"a tree on a pip", [&] { Edit("islands/Islands.json", [](json& j) { j["islands"][1]["foliage"][0]["position"] = {3, 3}; }); },
         "islands/Islands.json: islands[1].foliage[0].position: stands on pip 3"},
        {"a difficulty naming no island", [&] { Edit("islands/Islands.json", [](json& j) { j["difficulties"][1]["islands"][2] = "Islands/Nowhere"; }); },
         "islands/Islands.json: difficulties[1].islands[2]: names no island of this file"},
        {"a die side no island serves", [&] { Edit("islands/Islands.json", [](json& j) { j["difficulties"][1]["islands"] = {"Islands/Easy0", "Islands/Easy1"}; }); },
         "islands/Islands.json: difficulties: no island serves the die side EasyCombat with 2 pips"},
        {"an island enemy nobody builds", [&] { Edit("islands/Islands.json", [](json& j) { j["difficulties"][2]["spawnableEnemies"][0] = "Enemies/Dragon"; }); },
         "islands/Islands.json: difficulties[2].spawnableEnemies[0]: no template named \"Enemies/Dragon\""},
        {"a boss island with no boss", [&] { Edit("islands/Islands.json", [](json& j) { j["difficulties"][6]["spawnableEnemies"] = json::array(); }); },
         "islands/Islands.json: difficulties[6].spawnableEnemies: expected a list of 1..32 entries, found 0"},
        {"truncated islands", [&] { Truncate("islands/Islands.json", 400); }, "islands/Islands.json: not valid JSON"},
        {"an island rise nobody animates", [&] { Edit("anim/Island.json", [](json& j) { j["states"][1]["name"] = "Rise"; }); },
         "anim/Island.json: states: has no state \"SpawnIsland\""},
        // The arenas and their enemies.
        {"an enemy spawn behind the hero", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["enemySpawns"][2] = {0, -7}; }); },
         "arena/Arenas.json: arena.enemySpawns[2]: must stand in front of (+z from) the playerSpawn"},
        {"an enemy spawn out of reach", [&] { Edit("arena/Arenas.json", [](json& j) { j["bossArena"]["enemySpawns"][0] = {0, 9}; }); },
         "arena/Arenas.json: bossArena.enemySpawns[0]: must stand within 12 of the playerSpawn"},
        {"too few enemy spawns", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["enemySpawns"] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}}; }); },
         "arena/Arenas.json: arena.enemySpawns: "},
        {"a rock off the floor", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["blockers"][0]["position"] = {9, 0}; }); },
         "arena/Arenas.json: arena.blockers[0].position: "},
        {"an arena enemy nobody builds", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["enemyTemplates"][1] = "Enemies/Dragon"; }); },
         "arena/Arenas.json: arena.enemyTemplates[1]: "},
        {"an arena without enemies", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["enemyTemplates"] = json::array(); }); },
         "arena/Arenas.json: arena.enemyTemplates: "},
        {"a boss arena that is not one", [&] { Edit("arena/Arenas.json", [](json& j) { j["bossArena"]["boss"] = false; }); },
         "arena/Arenas.json: bossArena.boss: the boss arena must say \"boss\": true"},
        {"crates with nowhere to stand", [&] { Edit("arena/Arenas.json", [](json& j) { j["arena"]["lootSpawns"] = {{5, 5}}; }); },
         "arena/Arenas.json: arena.lootSpawns: "},
        {"a spawner calling nobody", [&] { Edit("enemies/Spawner.json", [](json& j) { j["states"][1]["spawns"][0]["spawnObject"] = "Enemies/Dragon"; }); },
         "enemies/Spawner.json: states[1].spawns[0].spawnObject: "},
        {"a truncated arena file", [&] { Truncate("arena/Arenas.json", 300); }, "arena/Arenas.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Mutations are not undone one by one; the whole copy is made again instead. Otherwise the
        // second row would still carry the first row's damage and report two problems.
        fs::remove_all(dir);
        fs::copy(TILELOOP_CONTENT_DIR, dir, fs::copy_options::recursive);
        Resources::SetContentDir(dir.string());
        // A template left from the row before would hide a broken name. The row that erases the
        // particles of effects[0] expects "Effects/HitSpark" to be unknown, which fails if an
        // earlier check's registration of it is still there.
        Resources::ClearTemplates();  // only what this content registers
        c.mutate();
        const ContentProblems problems = Check();
        // An assertion rather than an expectation, since First() below needs a problem to return.
        // It ends the whole test at the first row with the wrong count, so later rows stay
        // unchecked until that one passes.
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << ::testing::PrintToString(problems.lines());
        // Joining gives the full path followed by the field and the text, for example <temp
        // folder>/board/Tuning.json: jumpHeight: -0.5 is out of range 0..10. The path join leaves
        // the colons and spaces alone.
        const std::string expected = (dir / c.problem).string();
        // If the reported line is shorter than the expected text, substr returns what there is and
        // the comparison fails without throwing.
        EXPECT_EQ(problems.First().substr(0, expected.size()), expected) << c.what;
        EXPECT_EQ(problems.First().find('\n'), std::string::npos) << c.what;
        // Keeps a problem from quoting a whole bad value: the nested row writes 200000 brackets,
        // and none of that may flood the line. The temp folder's path counts towards the 400
        // characters.
        EXPECT_LT(problems.First().size(), 400u) << c.what;
    }
}

// Damages four files at once, and some of them in several fields, to show that the check goes on
// after a problem, both within a file and from one file to the next.
TEST_F(ContentFuzzTest, EveryProblemOfEveryFileIsListed) {
    Truncate("anim/Hero.json", 10);
    // Two numbers below their ranges in one object: -1 against 0..10 and 0 against 1..100. Both
    // must be listed, so the first bad field may not end the reading of the file.
    Edit("board/Tuning.json", [](json& j) {
        j["jumpHeight"] = -1;
        j["totalLoops"] = 0;
    });
    // Neither name is a registered template, so one list gives two problems, each with its own
    // index.
    Edit("assets/GameAssets.json", [](json& j) { j["enemySprites"] = {"A", "B"}; });
    // Three kinds of fault in three separate perks: an unknown rarity name, a negative level and a
    // reference to a perk that does not exist. The reference must still be looked up although
    // other entries of the same list are broken.
    Edit("perks/Perks.json", [](json& j) {
        j["perks"][0]["perkRarity"] = "Mythic";
        j["perks"][3]["maxLevel"] = -7;
        j["perks"][5]["requiredPerks"] = {"NoSuchPerk"};
    });
    const ContentProblems problems = Check();
    // 1 from the cut file, 2 from the tuning, 2 from the sprites and 3 from the perks make 8. With
    // the search below, the exact count also rules out extra problems, since the eight expected
    // texts name different places and cannot share a line.
    ASSERT_EQ(problems.size(), 8u) << ::testing::PrintToString(problems.lines());
    const char* expected[] = {"board/Tuning.json: jumpHeight", "board/Tuning.json: totalLoops", "anim/Hero.json: not valid JSON",
                              "assets/GameAssets.json: enemySprites[0]", "assets/GameAssets.json: enemySprites[1]",
                              "perks/Perks.json: perks[0].perkRarity", "perks/Perks.json: perks[3].maxLevel",
                              "perks/Perks.json: perks[5].requiredPerks[0]: names no perk \"NoSuchPerk\""};
    // Looks for each text anywhere in any line, because lines begin with the temp folder's path
    // and their order is not part of what is tested.
    for (const char* e : expected)
        EXPECT_TRUE(std::any_of(problems.lines().begin(), problems.lines().end(),
                                [&](const std::string& line) { return line.find(e) != std::string::npos; }))
            << e;
}

}  // namespace
}  // namespace tl
