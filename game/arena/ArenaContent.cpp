/*
 * Reads both arenas from their content file, checks them and publishes the result for the rest of
 * the game. LoadArenaContent fills a fresh ArenaContent through ReadArenaLayout, while problems
 * gather in the caller's list instead of stopping at the first. Only a read that adds no problem
 * replaces the shared content, so after a failed load Loaded still returns what it did before.
 */
#include "game/arena/ArenaContent.h"

#include "engine/core/ContentReader.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"
#include "game/board/MainBoard.h"

namespace tl {

namespace {

// Holds the published content. A load swaps the pointer and leaves the old object untouched, so
// whoever still holds that one can go on reading it.
std::shared_ptr<const ArenaContent>& Cache() {
    static std::shared_ptr<const ArenaContent> cache;
    return cache;
}

// Floors reach a few tiles of the board at most: fight units, well inside any camera's view.
constexpr Limits<float> kFloorUnits{-40.f, 40.f};

// The second number is a world z although it lands in out.y. An entry without exactly two elements
// leaves out as the caller set it.
void ReadSpot(const ContentNode& n, Vec2& out) {
    const auto e = n.Elements({2, 2});  // [x, z]
    if (e.size() == 2) {
        e[0].Get(out.x, kFloorUnits);
        e[1].Get(out.y, kFloorUnits);
    }
}

std::vector<Vec2> ReadSpots(const ContentNode& j, const char* key, Limits<size_t> count) {
    std::vector<Vec2> out;
    for (const ContentNode& n : j.List(key, count)) {
        Vec2 spot{0, 0};
        ReadSpot(n, spot);
        out.push_back(spot);
    }
    return out;
}

// An entry that cannot be read as a string is dropped, so the result can be shorter than the list,
// unlike ReadSpots, which keeps a place at {0, 0} for each entry.
std::vector<std::string> ReadNames(const ContentNode& j, const char* key, Limits<size_t> count, bool optional) {
    std::vector<std::string> out;
    for (const ContentNode& n : j.List(key, count, optional)) {
        std::string name;
        if (n.Get(name)) out.push_back(name);
    }
    return out;
}

void ReadLook(const ContentNode& j, ArenaLook& out) {
    if (!j.exists()) return;
    j.OptionalColor("grass", out.grass);
    j.OptionalColor("grassDark", out.grassDark);
    j.OptionalColor("cliff", out.cliff);
    j.OptionalColor("cliffDark", out.cliffDark);
    j.OptionalColor("rock", out.rock);
    j.OptionalColor("foliage", out.foliage);
    j.OptionalColor("trunk", out.trunk);
}

void AddTemplates(const ContentNode& j, const char* key, std::vector<TemplateRef>& templates) {
    // Optional and allowed to be empty, because ReadArenaLayout has already judged the list's
    // length and a missing list should not be reported twice.
    for (const ContentNode& n : j.List(key, Limits<size_t>{0, 64}, true)) {
        std::string name;
        if (n.Get(name)) templates.push_back({n.Where(), name});
    }
}

}  // namespace

float ArenaLayout::GraphicsScale() const {
    // The boss board is itself enlarged, so the body takes just the rest: 10 / 1.75 is about 5.71,
    // and 5.71 times 1.75 gives 10 again.
    return boss ? MainBoard::kArenaScale / MainBoard::kBossBoardScale : MainBoard::kArenaScale;
}

std::shared_ptr<const ArenaContent> ArenaContent::Loaded() { return Cache(); }

// The order of reading matters: blockers are checked against floorRadius, enemy spawns against
// playerSpawn, and lootTemplates against lootSpawns. Pass a fresh layout, since blockers are
// appended to what out already holds.
void ReadArenaLayout(const ContentNode& j, ArenaLayout& out) {
    if (!j.IsObject()) return;
    j.Read("template", out.templateName);
    j.Optional("boss", out.boss);
    ReadLook(j.Object("look", true), out.look);
    j.Read("floorRadius", out.floorRadius, Limits{2.f, 40.f});
    j.Read("floorHeight", out.floorHeight, Limits{0.f, 20.f});  // above the arena's origin
    j.Optional("rimStones", out.rimStones, Limits{0, 64});
    for (const ContentNode& b : j.List("blockers", Limits<size_t>{0, 32}, true)) {
        ArenaBlocker blocker;
        std::string kind = "rock";
        b.Optional("kind", kind);
        if (kind == "tree") blocker.kind = ArenaBlocker::Kind::Tree;
        else b.Check(kind == "rock", "kind", "must be \"rock\" or \"tree\", not \"" + Excerpt(kind) + "\"");
        b.Read("position", blocker.position, kFloorUnits);
        b.Read("size", blocker.size, Limits{0.2f, 6.f});  // radius of its foot
        // The whole foot has to fit, not just its centre. On a floor of radius 9 a blocker of size
        // 2 may stand 6 from the middle (8 in all) but not 8 (10 in all).
        b.Check(glm::length(blocker.position) + blocker.size <= out.floorRadius, "position",
                "stands off the floor (radius " + std::to_string(out.floorRadius) + ")");
        out.blockers.push_back(blocker);
    }
    j.Read("playerSpawn", out.playerSpawn, kFloorUnits);
    // The largest fight has 5 enemies, each on a spot of its own.
    // The list is read once: a list of the wrong length is one problem, not one a reading.
    const auto spawnNodes = j.List("enemySpawns", Limits<size_t>{5, 64});
    // Sized to the nodes up front, so index i means the same entry in both lists and a failure
    // below points at the right one.
    out.enemySpawns.assign(spawnNodes.size(), Vec2{0, 0});
    for (size_t i = 0; i < spawnNodes.size(); ++i) ReadSpot(spawnNodes[i], out.enemySpawns[i]);
    for (size_t i = 0; i < out.enemySpawns.size(); ++i) {
        // From a hero at {0, -4}, an enemy at {3, 5} is 9 ahead and about 9.5 away, which passes.
        // One at {0, 8} is exactly 12 away and fails, as the limit itself is excluded.
        const Vec2 d = out.enemySpawns[i] - out.playerSpawn;
        if (d.y <= 0) spawnNodes[i].Fail("must stand in front of (+z from) the playerSpawn");
        if (glm::length(d) >= kArenaReach)
            spawnNodes[i].Fail("must stand within " + std::to_string(static_cast<int>(kArenaReach)) + " of the playerSpawn");
    }
    out.lootSpawns = j.Has("lootSpawns") ? ReadSpots(j, "lootSpawns", Limits<size_t>{3, 32}) : std::vector<Vec2>{};
    ReadCameraPose(j.Object("camera"), out.camera);
    j.Read("playerTemplate", out.playerTemplate);
    out.enemyTemplates = ReadNames(j, "enemyTemplates", Limits<size_t>{1, 64}, false);
    // Crates are needed just when there is somewhere to put them: with loot spawns the list must
    // name at least one, without them it may be empty or absent.
    out.lootTemplates = ReadNames(j, "lootTemplates", Limits<size_t>{out.lootSpawns.empty() ? 0u : 1u, 64}, out.lootSpawns.empty());
}

bool LoadArenaContent(ContentProblems& problems, std::vector<TemplateRef>* templates) {
    // The list may already hold problems from other files, so success is judged by whether it
    // grew, not by whether it is empty.
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath("arena/Arenas.json"), problems);
    auto content = std::make_shared<ArenaContent>();
    const ContentNode root = file.root();
    ReadArenaLayout(root.Object("arena"), content->arena);
    // Set before the read because "boss" is optional there, and GraphicsScale relies on it to pick
    // the boss body's scale.
    content->bossArena.boss = true;
    ReadArenaLayout(root.Object("bossArena"), content->bossArena);
    root.Object("bossArena").Check(content->bossArena.boss, "boss", "the boss arena must say \"boss\": true");
    // Null means the caller does not want the names. They are collected before the result is
    // known, so a load that returns false may still have added some.
    if (templates) {
        for (const char* key : {"arena", "bossArena"}) {
            const ContentNode a = root.Object(key);
            if (!a.exists()) continue;
            templates->push_back({a.Where("playerTemplate"), key == std::string("arena") ? content->arena.playerTemplate
                                                                                      : content->bossArena.playerTemplate});
            AddTemplates(a, "enemyTemplates", *templates);
            AddTemplates(a, "lootTemplates", *templates);
        }
    }
    if (problems.size() != before) return false;
    Cache() = content;
    return true;
}

}  // namespace tl
