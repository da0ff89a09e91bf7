// The arenas as authored: the shipped ones hold what a fight needs, and a broken one names
// the file and the field.
#include <gtest/gtest.h>
#include "engine/core/ContentReader.h"
#include "engine/render/Camera.h"
#include "game/arena/ArenaFixture.h"

namespace tl {
namespace {

using test::ArenaTest;

// Builds each shipped arena from its registered template and checks the fields a fight reads from
// the controller, before any Load has run.
TEST_F(ArenaTest, TheShippedArenasHoldWhatAFightNeeds) {
    const auto content = ArenaContent::Loaded();
    for (const ArenaLayout* a : {&content->arena, &content->bossArena}) {
        SCOPED_TRACE(a->templateName);
        GameObject* root = Resources::Instantiate(a->templateName);
        ASSERT_NE(root, nullptr);
        auto* arena = root->GetComponent<ArenaController>();
        ASSERT_NE(arena, nullptr);
        ASSERT_TRUE(arena->playerSpawn && arena->tile && arena->arenaGraphics && arena->arenaCamera && arena->animator);
        // A fresh instance has both its camera and its controller switched off; the controller is
        // on only after a Load, which the load test checks.
        EXPECT_FALSE(arena->arenaCamera->enabled());
        EXPECT_FALSE(arena->enabled());
        // Spots are compared in local space, as authored. The load test compares them again in
        // world space with the graphics at fight scale.
        const Vec3 hero = arena->playerSpawn->node().localPosition();
        // A fight brings up to five enemies and each needs a spot of its own, so fewer than five
        // spots could not hold the largest draw.
        ASSERT_GE(arena->enemySpawns.size(), 5u);
        for (const Ref<GameObject>& s : arena->enemySpawns) {
            const Vec3 d = s->node().localPosition() - hero;
            EXPECT_GT(d.z, 0.f);
            EXPECT_LT(math::Magnitude(d), kArenaReach);
        }
        // A load puts down one to three crates on separate spots, hence at least three.
        EXPECT_GE(arena->lootSpawns.size(), 3u);
        EXPECT_FALSE(arena->enemyTemplates.empty());
        EXPECT_FALSE(arena->lootTemplates.empty());
        // The camera looks at the fight: the hero's spot is in front of it.
        const Vec3 toHero = arena->playerSpawn->node().position() - arena->arenaCamera->node().position();
        // A positive dot product means the hero's spot is less than 90 degrees off the view
        // direction. It does not prove that the spot is inside the field of view.
        EXPECT_GT(glm::dot(toHero, arena->arenaCamera->node().forward()), 0.f);
    }
    EXPECT_TRUE(content->bossArena.boss);
    EXPECT_FALSE(content->arena.boss);
}

// Changes one value at a time in a layout that reads cleanly, so the first problem reported must
// come from that change.
TEST_F(ArenaTest, ABrokenArenaNamesItsFileAndField) {
    const nlohmann::json good = nlohmann::json::parse(R"({
        "template": "Arenas/X", "floorRadius": 9, "floorHeight": 1.8,
        "playerSpawn": [0, -4],
        "enemySpawns": [[0, 1], [1, 2], [2, 3], [-1, 2], [-2, 3]],
        "lootSpawns": [[-5, -5], [5, -5], [0, -7]],
        "camera": {"position": [0, 20, -20], "lookAt": [0, 0, 0], "fieldOfView": 45},
        "playerTemplate": "Hero", "enemyTemplates": ["E"], "lootTemplates": ["L"]})");
    // The pointer says where the value goes and field is text the message must contain. With the
    // hero at [0, -4], the spot [2, -5] lies one unit behind it, and [0, 9] lies 13 units away,
    // past the limit of 12. The good layout has no blockers, so assigning through that pointer
    // adds the key.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    } cases[] = {
        {"/enemySpawns", nlohmann::json::parse("[[0, 1], [1, 2], [2, 3], [-1, 2]]"), "enemySpawns"},
        {"/enemySpawns/2", nlohmann::json::parse("[2, -5]"), "enemySpawns[2]: must stand in front"},
        {"/enemySpawns/3", nlohmann::json::parse("[0, 9]"), "enemySpawns[3]: must stand within 12"},
        {"/lootSpawns", nlohmann::json::parse("[[1, 1]]"), "lootSpawns"},
        {"/enemyTemplates", nlohmann::json::parse("[]"), "enemyTemplates"},
        {"/floorRadius", 0.5, "floorRadius"},
        {"/blockers", nlohmann::json::parse(R"([{"kind": "rock", "position": [8.5, 0], "size": 1}])"), "blockers[0].position"},
        {"/blockers", nlohmann::json::parse(R"([{"kind": "bush", "position": [1, 0], "size": 1}])"), "blockers[0].kind"},
        {"/camera/fieldOfView", 200, "camera.fieldOfView"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one broken value from leaking into the next.
        nlohmann::json j = good;
        j[nlohmann::json::json_pointer(c.pointer)] = c.value;
        ContentProblems problems;
        ArenaLayout layout;
        ReadArenaLayout(ContentNode::Root(j, "content/arena/Arenas.json", problems), layout);
        ASSERT_FALSE(problems.empty()) << c.pointer;
        EXPECT_NE(problems.First().find("content/arena/Arenas.json"), std::string::npos) << problems.First();
        EXPECT_NE(problems.First().find(c.field), std::string::npos) << problems.First();
    }
    // The unchanged layout must read without problems; otherwise the cases above could fail for a
    // reason they all share.
    ContentProblems none;
    ArenaLayout layout;
    ReadArenaLayout(ContentNode::Root(good, "content/arena/Arenas.json", none), layout);
    EXPECT_TRUE(none.empty()) << none.First();
}

}  // namespace
}  // namespace tl
