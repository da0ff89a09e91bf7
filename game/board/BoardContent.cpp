/*
 * Turns four board JSON files into one BoardContent, checking ranges and cross-field rules as it
 * reads. The readers record a problem in the list behind the ContentNode and carry on, so one pass
 * can report several, and whoever started the read decides from that list whether the filled
 * struct may be used. The Parse functions run the readers on JSON in memory, while
 * LoadBoardContent runs them on the files and replaces the shared cache only when nothing was
 * reported. The cache hands out shared pointers to const data, so a holder keeps its content even
 * if a later load replaces it.
 */
#include "game/board/BoardContent.h"

#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"

namespace tl {

namespace {

// Returned by reference so that LoadBoardContent can swap the pointer in place; it stays null
// until a load succeeds.
std::shared_ptr<const BoardContent>& Cached() {
    static std::shared_ptr<const BoardContent> content;
    return content;
}

// Runs one reader on an already parsed file, for the Parse* entry points.
template <typename T>
bool ParseWith(void (*read)(const ContentNode&, T&), const nlohmann::json& j, const std::string& file, T& out, std::string* error) {
    // The list starts empty, so any entry came from this read. `out` may be partly filled when the
    // result is false, and `error` is written only on failure.
    ContentProblems problems;
    read(ContentNode::Root(j, file, problems), out);
    if (error && !problems.empty()) *error = problems.First();
    return problems.empty();
}


}  // namespace

void ReadCameraPose(const ContentNode& pose, CameraPose& out) {
    if (!pose.exists()) return;
    pose.Read("position", out.position, kWorldUnits);
    pose.Read("lookAt", out.lookAt, kWorldUnits);
    pose.Read("fieldOfView", out.fieldOfView, Limits{1.f, 179.f});  // vertical, degrees
    // Checked only when both points are given: the defaults are both (0, 0, 0), so an absent pair
    // would otherwise earn a second, misleading message.
    if (pose.Has("position") && pose.Has("lookAt"))
        pose.Check(math::Distance(out.position, out.lookAt) >= 1e-3f, "lookAt", "must differ from position");
}

// Needs the two points apart, which ReadCameraPose checks; a default pose has no direction to look
// along.
Quat CameraPose::Rotation() const { return math::LookRotation(lookAt - position); }

void ReadBoardLayout(const ContentNode& j, BoardLayout& out) {
    if (!j.IsObject()) return;
    j.Read("spacing", out.spacing, Limits{0.01f, 100.f});  // between tile centres, world units
    j.Read("tileSize", out.tileSize, Limits{0.01f, 100.f});
    j.Read("cornerSize", out.cornerSize, Limits{0.01f, 100.f});
    const std::vector<ContentNode> tiles = j.List("tiles", Limits<size_t>{40, 40});
    // Cleared so that reading into a used struct does not append a second ring.
    out.tiles.clear();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const ContentNode& t = tiles[i];
        TileSpec tileEntry;
        if (!t.IsObject()) {
            // A broken entry still takes its slot with default values, so later tiles keep their
            // walking index.
            out.tiles.push_back(tileEntry);
            continue;
        }
        std::string kind;
        if (t.Read("tileType", kind)) {
            if (auto parsed = ParseTileType(kind)) tileEntry.tileType = *parsed;
            else t.Fail("tileType", "unknown tile kind \"" + Excerpt(kind) + "\"");
        }
        t.Optional("isCorner", tileEntry.isCorner);
        t.Read("combatStrength", tileEntry.combatStrength, Limits{0, 1000});  // handed to the arena
        t.Optional("flipInitAnimation", tileEntry.flipInitAnimation);
        const bool cornerIndex = i % 10 == 0;
        // Tested both ways: index 10 without the mark fails, and so does index 12 with it.
        t.Check(tileEntry.isCorner == cornerIndex, "isCorner",
                cornerIndex ? "a corner index (0, 10, 20, 30) must be a corner"
                            : "only indexes 0, 10, 20 and 30 are corners");
        // Skipped for an unknown kind, because tileEntry then still holds the default Combat and
        // tile 0 would be reported twice.
        if (t.Has("tileType") && ParseTileType(kind))
            t.Check((i == 0) == (tileEntry.tileType == TileType::Start), "tileType",
                    i == 0 ? "tile 0 must be the Start tile" : "only tile 0 may be a Start tile");
        out.tiles.push_back(tileEntry);
    }
}

void ReadBoardTuning(const ContentNode& j, BoardTuning& out) {
    if (!j.IsObject()) return;
    j.Read("tileThickness", out.tileThickness, Limits{0.f, 10.f});                    // world units
    // The lower limit keeps a hop's duration above zero.
    j.Read("playerTimeBetweenTiles", out.playerTimeBetweenTiles, Limits{0.01f, 10.f});  // seconds per hop
    j.Read("jumpHeight", out.jumpHeight, Limits{0.f, 10.f});                           // world units
    j.ReadCurve("movementCurve", out.movementCurve, Limits{0.f, 1.f}, Limits{-10.f, 10.f});  // over hop progress
    j.Optional("prLoopHealthMultiplier", out.prLoopHealthMultiplier, Limits{0.f, 10.f});  // added per loop
    j.Optional("prLoopDamageMultiplier", out.prLoopDamageMultiplier, Limits{0.f, 10.f});
    j.Optional("totalLoops", out.totalLoops, Limits{1, 100});
    j.Optional("passGoCoins", out.passGoCoins, Limits{0, 1000000});
    j.Optional("arena", out.arena);
    j.Optional("bossArena", out.bossArena);
}

void ReadBoardCamera(const ContentNode& j, BoardCameraData& out) {
    if (!j.IsObject()) return;
    ReadCameraPose(j.Object("game"), out.game);
    ReadCameraPose(j.Object("fullBoard"), out.fullBoard);
}

void ReadDiceData(const ContentNode& j, DiceData& out) {
    if (!j.IsObject()) return;
    j.Read("dieSize", out.dieSize, Limits{0.05f, 10.f});  // edge length, world units
    j.Read("throwerPosition", out.throwerPosition, kWorldUnits);
    j.Optional("maxFrames", out.maxFrames, Limits{1, 10000});  // recorded physics steps
    if (const ContentNode settle = j.Object("settling"); settle.exists()) {
        settle.Read("deactivationTime", out.deactivationTime, Limits{0.f, 10.f});  // seconds at rest
        settle.Read("sleepLinear", out.sleepLinear, Limits{0.f, 100.f});           // units per second
        settle.Read("sleepAngular", out.sleepAngular, Limits{0.f, 100.f});         // radians per second
        settle.Read("linearDamping", out.linearDamping, Limits{0.f, 1.f});         // fraction lost per second
        settle.Read("angularDamping", out.angularDamping, Limits{0.f, 1.f});
        settle.Read("friction", out.friction, Limits{0.f, 10.f});
        settle.Read("restitution", out.restitution, Limits{0.f, 1.f});
        settle.Optional("continuousCollision", out.continuousCollision);
    }
    out.boundary.clear();
    for (const ContentNode& box : j.List("boundary", Limits<size_t>{1, 64})) {
        DiceBox b;
        // Unlike a tile, a broken box is dropped, since nothing here depends on a box's index.
        if (!box.IsObject()) continue;
        box.Read("center", b.center, kWorldUnits);
        box.Read("halfExtents", b.halfExtents, Limits{0.001f, 1000.f});
        out.boundary.push_back(b);
    }
}

bool ParseBoardLayout(const nlohmann::json& j, const std::string& file, BoardLayout& out, std::string* error) {
    return ParseWith(ReadBoardLayout, j, file, out, error);
}
bool ParseBoardTuning(const nlohmann::json& j, const std::string& file, BoardTuning& out, std::string* error) {
    return ParseWith(ReadBoardTuning, j, file, out, error);
}
bool ParseBoardCamera(const nlohmann::json& j, const std::string& file, BoardCameraData& out, std::string* error) {
    return ParseWith(ReadBoardCamera, j, file, out, error);
}
bool ParseDiceData(const nlohmann::json& j, const std::string& file, DiceData& out, std::string* error) {
    return ParseWith(ReadDiceData, j, file, out, error);
}

bool LoadBoardContent(ContentProblems& problems) {
    auto content = std::make_shared<BoardContent>();
    // The caller's list may already hold problems from other files, so success means that the
    // count did not grow, not that the list is empty.
    const size_t before = problems.size();
    // The ContentFile lives until the reader returns, as the nodes come from it. All four files
    // are read even after one fails, so their problems are gathered together.
    auto read = [&](const char* name, auto reader, auto& out) {
        const ContentFile file(Resources::ContentPath(name), problems);
        reader(file.root(), out);
    };
    read("board/Layout.json", ReadBoardLayout, content->layout);
    read("board/Tuning.json", ReadBoardTuning, content->tuning);
    read("board/Camera.json", ReadBoardCamera, content->camera);
    read("board/Dice.json", ReadDiceData, content->dice);
    if (problems.size() != before) return false;
    Cached() = std::move(content);
    return true;
}

bool LoadBoardContent(std::string* error) {
    ContentProblems problems;
    if (LoadBoardContent(problems)) return true;
    if (error) *error = problems.First();
    return false;
}

std::shared_ptr<const BoardContent> BoardContent::Loaded() { return Cached(); }

std::shared_ptr<const BoardContent> BoardContent::LoadedOrLog() {
    // While the cache is null each call tries the files again and, on failure, logs the first
    // problem again. The result can then be null, so callers have to test it.
    if (!Cached()) {
        std::string error;
        if (!LoadBoardContent(&error)) Log::Error(error);
    }
    return Cached();
}

}  // namespace tl
