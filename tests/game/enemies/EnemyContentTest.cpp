/*
 * Reads the enemy JSON under the content folder and checks two things: that the kinds in it load
 * without a problem and together use the listed state types and weapons, and that a broken field
 * is reported with its file, its path and the reason. JSON goes from disk through Read into
 * memory, where a test may edit it, and then through the reader into a fresh ContentProblems whose
 * first entry is compared. The files on disk are not changed. Layers, and for kinds the value
 * members too, are registered before a reader runs, because the content refers to them by name.
 */
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/scene/Resources.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyValues.h"

namespace tl {
namespace {

// Takes the file name without its extension. A failed read is recorded as a test failure but does
// not stop the caller, which then gets whatever is in j.
nlohmann::json Read(const std::string& kind) {
    nlohmann::json j;
    std::string error;
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    EXPECT_TRUE(Resources::ReadJson("enemies/" + kind + ".json", j, &error)) << error;
    return j;
}

TEST(EnemyContentTest, TheKindsUseEveryStateAndEveryWeapon) {
    RegisterCombatLayers();
    RegisterEnemyValueMembers();
    std::set<std::string> types, figures;
    bool bow = false, volley = false, sword = false, deathChain = false, prediction = false;
    int elites = 0, bosses = 0;
    // List runs before the first Read, so the content folder has to be set here as well.
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    for (const std::string& name : Resources::List("enemies")) {
        // The projectiles share the folder with the kinds but have another layout and their own
        // reader.
        if (name == kEnemyProjectilesFile) continue;
        ContentProblems problems;
        const nlohmann::json j = Read(name);
        EnemyKindData kind;
        ReadEnemyKind(ContentNode::Root(j, name, problems), kind, nullptr);
        ASSERT_TRUE(problems.empty()) << problems.First();
        for (const auto& s : kind.states) types.insert(s.type);
        for (const auto& s : kind.deathStates) types.insert(s.type);
        figures.insert(kind.figure);
        bow = bow || kind.bow;
        // The bow is tested before its shots are read, since a kind may have none. A volley means
        // two shots or more.
        volley = volley || (kind.bow && kind.bow->numberOfShots > 1);
        sword = sword || kind.sword;
        deathChain = deathChain || !kind.deathStates.empty();
        prediction = prediction || kind.jumpPrediction;
        // Adds 1 when the comparison holds: type 1 counts as an elite, type 2 as a boss.
        elites += kind.enemyType == 1;
        bosses += kind.enemyType == 2;
    }
    // Compares whole sets, so an unused type fails as much as an extra one. A new state type in
    // the content has to be added here.
    EXPECT_EQ(types, (std::set<std::string>{"Idle", "MoveToPlayer", "Attack", "RangedAttack", "JumpTowardsPlayer",
                                            "JumpAwayFromPlayer", "Spawn"}));
    EXPECT_EQ(figures.size(), 7u);  // each kind its own figure
    EXPECT_TRUE(bow && volley && sword && deathChain && prediction);
    EXPECT_EQ(elites, 1);
    EXPECT_EQ(bosses, 1);
}

// The texts are compared exactly, so rewording a reader's message means changing the table too.
TEST(EnemyContentTest, ABrokenKindNamesTheFileAndTheField) {
    RegisterCombatLayers();
    RegisterEnemyValueMembers();
    using Edit = std::function<void(nlohmann::json&)>;
    struct Case {
        const char* kind;
        Edit edit;
        const char* expected;
    };
    // Indices are positions in the content files, so reordering a kind's states moves them. A
    // missing key or index is created by the edit, not refused. The problem may be reported away
    // from the edit: with jumpDistance 0 and jumpDuration bound to it, the message names
    // jumpDuration.bound, whose range starts at 0.01, and a death state whose next is "burst" is
    // reported at deathStart.
    const Case cases[] = {
        {"Walker", [](auto& j) { j["startMaxHealth"] = 0; },
         "Walker.json: startMaxHealth: 0 is out of range 0.01..1000000"},
        {"Jumper", [](auto& j) { j["values"][0]["jumpDuration"] = 0; },
         "Jumper.json: values[0].jumpDuration: 0 is out of range 0.01..600"},
        {"Jumper", [](auto& j) { j["states"][2]["jumpDuration"] = 0; },
         "Jumper.json: states[2].jumpDuration: 0 is out of range 0.01..600"},
        {"Archer", [](auto& j) { j["bow"]["chargeDuration"] = 0; },
         "Archer.json: bow.chargeDuration: 0 is out of range 0.01..600"},
        {"Spawner", [](auto& j) { j["states"][1]["spawns"] = nlohmann::json::array(); },
         "Spawner.json: states[1].spawns: expected a list of 1..8 entries, found 0"},
        {"Spawner", [](auto& j) { j["states"][1]["spawns"][0]["spawnPositions"] = nlohmann::json::array(); },
         "Spawner.json: states[1].spawns[0].spawnPositions: expected a list of 1..16 entries, found 0"},
        {"Spawner", [](auto& j) { j["deathStates"][0]["next"] = "burst"; },
         "Spawner.json: deathStart: the chain from \"burst\" never ends"},
        {"Walker", [](auto& j) { j["states"][1]["moveSpeed"]["bound"] = "EnemyLogicValuesTest.Nope"; },
         "Walker.json: states[1].moveSpeed.bound: EnemyLogicValuesTest has no member named Nope"},
        {"Walker", [](auto& j) { j["states"][1]["moveSpeed"]["bound"] = "EnemySomeTypeValues.MoveSpeed"; },
         "Walker.json: states[1].moveSpeed.bound: the kind has no value component EnemySomeTypeValues"},
        {"Jumper", [](auto& j) { j["values"][0]["jumpDistance"] = 0; j["states"][2]["jumpDuration"] = {{"bound", "EnemySomeTypeValues.jumpDistance"}}; },
         "Jumper.json: states[2].jumpDuration.bound: EnemySomeTypeValues.jumpDistance is 0, outside 0.01..600"},
        {"Walker", [](auto& j) { j["startState"] = "nowhere"; },
         "Walker.json: startState: no state named \"nowhere\" in states"},
        {"Walker", [](auto& j) { j["states"][2]["attackLayerMask"] = {"Nope"}; },
         "Walker.json: states[2].attackLayerMask[0]: no physics layer named \"Nope\""},
        {"Walker", [](auto& j) { j["states"][0]["onEnter"] = {"ChargeBow"}; },
         "Walker.json: states[0].onEnter[0]: ChargeBow needs a \"bow\""},
        {"Walker", [](auto& j) { j["states"][0]["state"] = "Dance"; },
         "Walker.json: states[0].state: no state type named \"Dance\""},
        {"Walker", [](auto& j) { j["figure"] = "Dragon"; }, "Walker.json: figure: no figure named \"Dragon\""},
    };
    for (const Case& c : cases) {
        // Read again for each case, so one edit cannot leak into the next.
        nlohmann::json j = Read(c.kind);
        c.edit(j);
        ContentProblems problems;
        EnemyKindData kind;
        ReadEnemyKind(ContentNode::Root(j, std::string(c.kind) + ".json", problems), kind, nullptr);
        // Only the first problem counts; an edit may cause others after it.
        EXPECT_EQ(problems.First(), c.expected);
    }
}

TEST(EnemyContentTest, ABrokenProjectileFileNamesTheField) {
    RegisterCombatLayers();
    nlohmann::json j = Read(kEnemyProjectilesFile);
    // Zero lies just under the smallest accepted time, 0.01.
    j["arrows"][0]["accelerateTime"] = 0;
    ContentProblems problems;
    EnemyProjectilesData out;
    ReadEnemyProjectiles(ContentNode::Root(j, "Projectiles.json", problems), out);
    EXPECT_EQ(problems.First(), "Projectiles.json: arrows[0].accelerateTime: 0 is out of range 0.01..600");
}

}  // namespace
}  // namespace tl
