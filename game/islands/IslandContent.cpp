/*
 * Reads the island mode's JSON into an IslandContent, checks it, and keeps the last good result
 * for Loaded. ReadIslandContent goes in a fixed order: looks, hero, camera, islands, then
 * difficulties, which look up islands by name and so must come after them. Problems are collected
 * instead of stopping at the first, so one load can report many. A last pass checks that the sides
 * in ReachableSides have an island to land on. Hero and enemy names are not checked here but
 * handed on through `templates`.
 */
#include "game/islands/IslandContent.h"

#include <algorithm>
#include <cmath>
#include "engine/core/ContentReader.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {

constexpr const char* kFile = "islands/Islands.json";
constexpr Limits<float> kFaceUnits{-kIslandHalfSize, kIslandHalfSize};

// Returned by reference so that LoadIslandContent can swap in new content. Whoever still holds the
// old shared_ptr keeps the old content alive.
std::shared_ptr<const IslandContent>& Cache() {
    static std::shared_ptr<const IslandContent> cache;
    return cache;
}

// On failure `out` keeps its value. ReadTemplate goes on regardless, so its later checks run
// against the default kind, while ReadDifficulty gives up on the entry.
bool ReadKind(const ContentNode& j, const char* key, DiceSideType& out) {
    std::string name;
    if (!j.Read(key, name)) return false;
    const auto kind = ParseDiceSideType(name);
    if (!kind) {
        j.Fail(key, "is not a die side kind (EasyCombat, NormalCombat, HardCombat, EliteCombat, Campfire, "
                    "BossCombat, StartTile): \"" + Excerpt(name) + "\"");
        return false;
    }
    out = *kind;
    return true;
}

void ReadLook(const ContentNode& j, IslandLook& out) {
    if (!j.exists()) return;  // the defaults (or, for altLook, the first look)
    const std::pair<const char*, Color*> colors[] = {
        {"face", &out.face},   {"faceEdge", &out.faceEdge}, {"cliff", &out.cliff},   {"cliffDark", &out.cliffDark},
        {"grass", &out.grass}, {"foliage", &out.foliage},   {"trunk", &out.trunk},   {"rock", &out.rock},
        {"bridge", &out.bridge}, {"gate", &out.gate},       {"pip", &out.pip},       {"elite", &out.elite},
        {"boss", &out.boss},   {"reward", &out.reward},     {"die", &out.die}};
    for (const auto& [key, color] : colors) j.OptionalColor(key, *color);
}

// A solid piece must leave room round every pip (an enemy rises there) and along the middle
// lane from the back to the bridge (the hero walks it).
void CheckFoliageRoom(const ContentNode& n, const IslandFoliage& f) {
    if (!f.Solid()) return;
    // Measured from centre to centre: a tree of size 0.6 must stand at least 1.6 from a pip. The
    // first pip hit ends the check, so a piece gets one message, not several.
    for (int pip = 1; pip <= 9; ++pip) {
        const Vec3 p = PipPosition(pip);
        if (glm::length(f.position - Vec2{p.x, p.z}) < f.size + 1.f) {
            n.Fail("position", "stands on pip " + std::to_string(pip) + ": solid foliage keeps 1 clear of every pip");
            return;
        }
    }
    // The same tree needs |x| of at least 1.3 + 0.6 = 1.9, whatever its z.
    if (std::fabs(f.position.x) < kBridgeHalfWidth + f.size)
        n.Fail("position", "stands in the middle lane (|x| < " + std::to_string(kBridgeHalfWidth) +
                               " + size) that leads to the bridge");
}

void ReadTemplate(const ContentNode& j, IslandTemplate& out) {
    if (!j.IsObject()) return;
    j.Read("template", out.templateName);
    ReadKind(j, "type", out.type);
    j.Read("difficulty", out.islandDifficulty, Limits{0, 9});
    const auto spawnNodes = j.List("spawns", Limits<size_t>{0, 9});
    // A pip out of range or listed twice is dropped, so `spawns` ends up with distinct values from
    // 1 to 9, in file order.
    for (const ContentNode& s : spawnNodes) {
        int pip = 0;
        if (!s.Get(pip, Limits{1, 9})) continue;
        if (std::find(out.spawns.begin(), out.spawns.end(), pip) != out.spawns.end())
            s.Fail("pip " + std::to_string(pip) + " is listed twice");
        else out.spawns.push_back(pip);
    }
    const bool fights = IsCombatSide(out.type);
    if (fights && j.Has("spawns") && spawnNodes.empty()) j.Fail("spawns", "a fighting island needs at least one pip");
    if (out.type == DiceSideType::StartTile && !out.spawns.empty()) j.Fail("spawns", "the start island has no pips");
    for (const ContentNode& n : j.List("foliage", Limits<size_t>{0, 32}, true)) {
        IslandFoliage f;
        // Without a kind it is a bush. An unknown kind is reported and then read on as a bush, so
        // CheckFoliageRoom passes it over.
        std::string kind = "bush";
        n.Optional("kind", kind);
        if (kind == "tree") f.kind = IslandFoliage::Kind::Tree;
        else if (kind == "rock") f.kind = IslandFoliage::Kind::Rock;
        else n.Check(kind == "bush", "kind", "must be \"tree\", \"rock\" or \"bush\", not \"" + Excerpt(kind) + "\"");
        n.Read("position", f.position, kFaceUnits);
        n.Read("size", f.size, Limits{0.2f, 1.5f});
        // Half the size must fit on the face: at size 0.6 neither coordinate may go beyond 4.8 -
        // 0.3 = 4.5.
        n.Check(std::max(std::fabs(f.position.x), std::fabs(f.position.y)) + f.size * 0.5f <= kIslandHalfSize, "position",
                "stands off the island's face");
        CheckFoliageRoom(n, f);
        out.foliage.push_back(f);
    }
    j.Optional("playerSpawn", out.playerSpawn, Limits{-kIslandHalfSize + 0.5f, kIslandHalfSize - 0.5f});
}

// A minimum of 0 also makes the list optional. Names go to `templates` with the place they were
// read from, so that a later check can point there.
std::vector<std::string> ReadNames(const ContentNode& j, const char* key, Limits<size_t> count,
                                   std::vector<TemplateRef>* templates) {
    std::vector<std::string> out;
    for (const ContentNode& n : j.List(key, count, count.min == 0)) {
        std::string name;
        if (!n.Get(name)) continue;
        out.push_back(name);
        if (templates) templates->push_back({n.Where(), name});
    }
    return out;
}

void ReadDifficulty(const ContentNode& j, const IslandContent& content, IslandDifficultyData& out,
                    std::vector<TemplateRef>* templates) {
    if (!j.IsObject()) return;
    if (!ReadKind(j, "diceSide", out.diceSide)) return;
    const auto islandNodes = j.List("islands", Limits<size_t>{1, 32});
    for (const ContentNode& n : islandNodes) {
        std::string name;
        if (!n.Get(name)) continue;
        // A name is kept only if it is known and of this entry's kind. The check of reachable
        // sides relies on that: it compares pip counts and does not look at the kind again.
        const IslandTemplate* t = content.Find(name);
        if (!t) n.Fail("names no island of this file: \"" + Excerpt(name) + "\"");
        else if (t->type != out.diceSide)
            n.Fail("\"" + Excerpt(name) + "\" is a " + DiceSideTypeName(t->type) + " island, not " +
                   DiceSideTypeName(out.diceSide));
        else out.islands.push_back(name);
    }
    const bool fights = IsCombatSide(out.diceSide);
    out.spawnableEnemies = ReadNames(j, "spawnableEnemies", Limits<size_t>{fights ? 1u : 0u, 32}, templates);
}

}  // namespace

// Linear search, first match wins. The pointer goes into `islands`, so adding an island may leave
// it dangling.
const IslandTemplate* IslandContent::Find(const std::string& name) const {
    for (const IslandTemplate& t : islands)
        if (t.templateName == name) return &t;
    return nullptr;
}

std::shared_ptr<const IslandContent> IslandContent::Loaded() { return Cache(); }

// Reads the selected level on each call, so the answer can change between islands. The reference
// lasts no longer than this content.
const IslandLook& IslandContent::CurrentLook() const {
    return PlayerData::Levels::SelectedLevelIdx.value() == 0 ? look : altLook;
}

std::vector<DiceSide> ReachableSides() {
    using T = DiceSideType;
    // Matched by exact kind and count: an easy island with 2 pips does not serve an easy side with
    // 1. If the die's rules change, this list must follow, or the load check misses the new sides.
    return {{T::StartTile, 0},  {T::EasyCombat, 0},  {T::EasyCombat, 1}, {T::EasyCombat, 2},
            {T::NormalCombat, 0}, {T::NormalCombat, 1}, {T::HardCombat, 0}, {T::EliteCombat, 0},
            {T::Campfire, 0},   {T::BossCombat, 1}};
}

void ReadIslandContent(const ContentNode& root, IslandContent& out, std::vector<TemplateRef>* templates) {
    ReadLook(root.Object("look", true), out.look);
    // Copied before altLook is read, so altLook needs to list just the colours that differ.
    out.altLook = out.look;
    ReadLook(root.Object("altLook", true), out.altLook);
    if (root.Read("heroTemplate", out.heroTemplate) && templates) templates->push_back({root.Where("heroTemplate"), out.heroTemplate});
    ReadCameraPose(root.Object("camera"), out.camera);
    const auto islandNodes = root.List("islands", Limits<size_t>{1, 64});
    for (const ContentNode& n : islandNodes) {
        IslandTemplate t;
        ReadTemplate(n, t);
        // Looked up before this island is added, or it would find itself. It is added even with
        // problems, so that difficulty entries naming it do not raise more.
        if (!t.templateName.empty() && out.Find(t.templateName))
            n.Fail("template", "\"" + Excerpt(t.templateName) + "\" is used twice");
        out.islands.push_back(t);
    }
    const auto difficultyNodes = root.List("difficulties", Limits<size_t>{1, 16});
    for (const ContentNode& n : difficultyNodes) {
        IslandDifficultyData d;
        ReadDifficulty(n, out, d, templates);
        out.difficulties.push_back(d);
    }
    if (difficultyNodes.empty()) return;  // already reported
    // Every side the die can show must find an island of its kind and pip count.
    for (const DiceSide& side : ReachableSides()) {
        const auto d = std::find_if(out.difficulties.begin(), out.difficulties.end(),
                                    [&](const IslandDifficultyData& x) { return x.diceSide == side.diceSideType; });
        const std::string what = std::string(DiceSideTypeName(side.diceSideType)) + " with " +
                                 std::to_string(side.eyeCount) + " pips";
        if (d == out.difficulties.end()) {
            root.Fail("difficulties", "has no entry for " + std::string(DiceSideTypeName(side.diceSideType)));
            continue;
        }
        const bool served = std::any_of(d->islands.begin(), d->islands.end(), [&](const std::string& name) {
            const IslandTemplate* t = out.Find(name);
            return t && t->islandDifficulty == side.eyeCount;
        });
        if (!served) root.Fail("difficulties", "no island serves the die side " + what);
    }
}

bool LoadIslandContent(ContentProblems& problems, std::vector<TemplateRef>* templates) {
    // The list may already hold problems from elsewhere, so only growth counts as failure. A
    // failed load leaves the cache as it was, though `templates` may have grown.
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath(kFile), problems);
    auto content = std::make_shared<IslandContent>();
    if (file.parsed()) ReadIslandContent(file.root(), *content, templates);
    if (problems.size() != before) return false;
    Cache() = content;
    return true;
}

}  // namespace tl
