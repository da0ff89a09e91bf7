#include "game/board/BoardContent.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace tl {

namespace {

using nlohmann::json;

// Reads fields of one file and remembers the first problem with its field path.
class Reader {
public:
    Reader(std::string file, std::string* error) : file_(std::move(file)), error_(error) {}
    bool ok() const { return ok_; }

    bool Fail(const std::string& path, const std::string& what) {
        if (ok_ && error_) *error_ = file_ + ": " + path + ": " + what;
        ok_ = false;
        return false;
    }
    const json* Field(const json& obj, const std::string& path, const char* key, bool required) {
        if (!obj.is_object()) {
            Fail(path.empty() ? std::string("(top)") : path, "expected an object");
            return nullptr;
        }
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(Join(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }
    static std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

    void Float(const json& obj, const std::string& path, const char* key, float& out, bool required = true) {
        if (const json* v = Field(obj, path, key, required)) {
            if (!v->is_number()) Fail(Join(path, key), "expected a number");
            else out = v->get<float>();
        }
    }
    void Int(const json& obj, const std::string& path, const char* key, int& out, bool required = true) {
        if (const json* v = Field(obj, path, key, required)) {
            if (!v->is_number_integer()) Fail(Join(path, key), "expected an integer");
            else out = v->get<int>();
        }
    }
    void Bool(const json& obj, const std::string& path, const char* key, bool& out, bool required = true) {
        if (const json* v = Field(obj, path, key, required)) {
            if (!v->is_boolean()) Fail(Join(path, key), "expected true or false");
            else out = v->get<bool>();
        }
    }
    void Vector(const json& obj, const std::string& path, const char* key, Vec3& out, bool required = true) {
        if (const json* v = Field(obj, path, key, required)) {
            if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() ||
                !(*v)[2].is_number())
                Fail(Join(path, key), "expected [x, y, z]");
            else
                out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
        }
    }
    void CurveField(const json& obj, const std::string& path, const char* key, Curve& out) {
        const json* v = Field(obj, path, key, true);
        if (!v) return;
        const std::string p = Join(path, key);
        if (!v->is_array() || v->empty()) {
            Fail(p, "expected a list of keys [time, value, inTangent, outTangent]");
            return;
        }
        std::vector<Keyframe> keys;
        for (size_t i = 0; i < v->size(); ++i) {
            const json& k = (*v)[i];
            const bool good = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                              std::all_of(k.begin(), k.end(), [](const json& x) { return x.is_number(); });
            if (!good) {
                Fail(p + "[" + std::to_string(i) + "]", "expected [time, value] or [time, value, inTangent, outTangent]");
                return;
            }
            Keyframe kf{k[0].get<float>(), k[1].get<float>(), 0, 0};
            if (k.size() == 4) {
                kf.inTangent = k[2].get<float>();
                kf.outTangent = k[3].get<float>();
            }
            keys.push_back(kf);
        }
        out = Curve(std::move(keys));
    }
    void Pose(const json& obj, const std::string& path, const char* key, CameraPose& out) {
        const json* v = Field(obj, path, key, true);
        if (!v) return;
        const std::string p = Join(path, key);
        Vector(*v, p, "position", out.position);
        Vector(*v, p, "lookAt", out.lookAt);
        Float(*v, p, "fieldOfView", out.fieldOfView);
        if (ok_ && !(out.fieldOfView >= 1 && out.fieldOfView <= 179)) Fail(Join(p, "fieldOfView"), "must lie in 1..179");
        if (ok_ && math::Distance(out.position, out.lookAt) < 1e-3f) Fail(Join(p, "lookAt"), "must differ from position");
    }
    void Positive(float v, const std::string& path) {
        if (ok_ && !(v > 0)) Fail(path, "must be above 0");
    }

private:
    std::string file_;
    std::string* error_;
    bool ok_ = true;
};

std::shared_ptr<const BoardContent>& Cached() {
    static std::shared_ptr<const BoardContent> content;
    return content;
}

bool ReadFile(const std::string& name, json& out, std::string* error) { return Resources::ReadJson(name, out, error); }

}  // namespace

Quat CameraPose::Rotation() const { return math::LookRotation(lookAt - position); }

bool ParseBoardLayout(const json& j, const std::string& file, BoardLayout& out, std::string* error) {
    Reader r(file, error);
    r.Float(j, "", "spacing", out.spacing);
    r.Float(j, "", "tileSize", out.tileSize);
    r.Float(j, "", "cornerSize", out.cornerSize);
    r.Positive(out.spacing, "spacing");
    r.Positive(out.tileSize, "tileSize");
    r.Positive(out.cornerSize, "cornerSize");
    const json* tiles = r.Field(j, "", "tiles", true);
    if (!r.ok()) return false;
    if (!tiles->is_array() || tiles->size() != 40) return r.Fail("tiles", "expected a list of 40 tiles");
    out.tiles.clear();
    for (size_t i = 0; i < tiles->size() && r.ok(); ++i) {
        const std::string p = "tiles[" + std::to_string(i) + "]";
        const json& t = (*tiles)[i];
        TileSpec tileEntry;
        if (const json* kind = r.Field(t, p, "tileType", true)) {
            auto parsed = kind->is_string() ? ParseTileType(kind->get<std::string>()) : std::nullopt;
            if (!parsed)
                r.Fail(p + ".tileType", "unknown tile kind " + kind->dump());
            else
                tileEntry.tileType = *parsed;
        }
        r.Bool(t, p, "isCorner", tileEntry.isCorner, false);
        r.Int(t, p, "combatStrength", tileEntry.combatStrength);
        r.Bool(t, p, "flipInitAnimation", tileEntry.flipInitAnimation, false);
        if (!r.ok()) break;
        const bool cornerIndex = i % 10 == 0;
        if (tileEntry.isCorner != cornerIndex)
            r.Fail(p + ".isCorner", cornerIndex ? "a corner index (0, 10, 20, 30) must be a corner"
                                                : "only indexes 0, 10, 20 and 30 are corners");
        else if (tileEntry.combatStrength < 0)
            r.Fail(p + ".combatStrength", "must be 0 or more");
        else if ((i == 0) != (tileEntry.tileType == TileType::Start))
            r.Fail(p + ".tileType", i == 0 ? "tile 0 must be the Start tile" : "only tile 0 may be a Start tile");
        out.tiles.push_back(tileEntry);
    }
    return r.ok();
}

bool ParseBoardTuning(const json& j, const std::string& file, BoardTuning& out, std::string* error) {
    Reader r(file, error);
    r.Float(j, "", "tileThickness", out.tileThickness);
    r.Float(j, "", "playerTimeBetweenTiles", out.playerTimeBetweenTiles);
    r.Float(j, "", "jumpHeight", out.jumpHeight);
    r.CurveField(j, "", "movementCurve", out.movementCurve);
    r.Float(j, "", "prLoopHealthMultiplier", out.prLoopHealthMultiplier, false);
    r.Float(j, "", "prLoopDamageMultiplier", out.prLoopDamageMultiplier, false);
    r.Int(j, "", "totalLoops", out.totalLoops, false);
    r.Int(j, "", "passGoCoins", out.passGoCoins, false);
    r.Positive(out.playerTimeBetweenTiles, "playerTimeBetweenTiles");
    if (r.ok() && out.totalLoops < 1) r.Fail("totalLoops", "must be 1 or more");
    return r.ok();
}

bool ParseBoardCamera(const json& j, const std::string& file, BoardCameraData& out, std::string* error) {
    Reader r(file, error);
    r.Pose(j, "", "game", out.game);
    r.Pose(j, "", "fullBoard", out.fullBoard);
    return r.ok();
}

bool ParseDiceData(const json& j, const std::string& file, DiceData& out, std::string* error) {
    Reader r(file, error);
    r.Float(j, "", "dieSize", out.dieSize);
    r.Positive(out.dieSize, "dieSize");
    r.Vector(j, "", "throwerPosition", out.throwerPosition);
    r.Int(j, "", "maxFrames", out.maxFrames, false);
    if (r.ok() && out.maxFrames < 1) r.Fail("maxFrames", "must be 1 or more");
    if (const json* settle = r.Field(j, "", "settling", true)) {
        r.Float(*settle, "settling", "deactivationTime", out.deactivationTime);
        r.Float(*settle, "settling", "sleepLinear", out.sleepLinear);
        r.Float(*settle, "settling", "sleepAngular", out.sleepAngular);
        r.Float(*settle, "settling", "linearDamping", out.linearDamping);
        r.Float(*settle, "settling", "angularDamping", out.angularDamping);
        r.Float(*settle, "settling", "friction", out.friction);
        r.Float(*settle, "settling", "restitution", out.restitution);
        r.Bool(*settle, "settling", "continuousCollision", out.continuousCollision, false);
    }
    const json* boxes = r.Field(j, "", "boundary", true);
    if (!r.ok()) return false;
    if (!boxes->is_array() || boxes->empty()) return r.Fail("boundary", "expected a list of boxes");
    out.boundary.clear();
    for (size_t i = 0; i < boxes->size() && r.ok(); ++i) {
        const std::string p = "boundary[" + std::to_string(i) + "]";
        DiceBox b;
        r.Vector((*boxes)[i], p, "center", b.center);
        r.Vector((*boxes)[i], p, "halfExtents", b.halfExtents);
        if (r.ok() && !(b.halfExtents.x > 0 && b.halfExtents.y > 0 && b.halfExtents.z > 0))
            r.Fail(p + ".halfExtents", "every extent must be above 0");
        out.boundary.push_back(b);
    }
    return r.ok();
}

bool LoadBoardContent(std::string* error) {
    auto content = std::make_shared<BoardContent>();
    struct Part {
        const char* name;
        std::function<bool(const json&, const std::string&, std::string*)> parse;
    };
    const Part parts[] = {
        {"board/Layout.json", [&](const json& j, const std::string& f, std::string* e) { return ParseBoardLayout(j, f, content->layout, e); }},
        {"board/Tuning.json", [&](const json& j, const std::string& f, std::string* e) { return ParseBoardTuning(j, f, content->tuning, e); }},
        {"board/Camera.json", [&](const json& j, const std::string& f, std::string* e) { return ParseBoardCamera(j, f, content->camera, e); }},
        {"board/Dice.json", [&](const json& j, const std::string& f, std::string* e) { return ParseDiceData(j, f, content->dice, e); }},
    };
    for (const Part& part : parts) {
        json j;
        if (!ReadFile(part.name, j, error)) return false;
        if (!part.parse(j, Resources::ContentDir() + "/" + part.name, error)) return false;
    }
    Cached() = std::move(content);
    return true;
}

std::shared_ptr<const BoardContent> BoardContent::Loaded() { return Cached(); }

std::shared_ptr<const BoardContent> BoardContent::LoadedOrLog() {
    if (!Cached()) {
        std::string error;
        if (!LoadBoardContent(&error)) Log::Error(error);
    }
    return Cached();
}

}  // namespace tl
