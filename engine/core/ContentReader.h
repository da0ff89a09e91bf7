#pragma once
// Reading authored JSON with every field checked where it is read: its kind, and for a number
// the range that makes sense for it, written beside the read so a reader sees the limit next to
// the field it guards:
//
//   ContentProblems problems;
//   ContentNode tuning = ContentNode::Root(json, "content/board/Tuning.json", problems);
//   tuning.Read("jumpHeight", out.jumpHeight, Limits{0.f, 10.f});       // metres over the tile
//   tuning.Optional("passGoCoins", out.passGoCoins, Limits{0, 100000});  // keeps its default if absent
//   for (ContentNode tile : tuning.List("tiles", Limits<size_t>{40, 40})) ...
//
// A problem (a missing field, a value of the wrong kind, a number outside its limits) is noted
// as one line "<file>: <field path>: <what>" and reading goes on, so a check can list every
// problem of a file at once; the field keeps the value it had. Quoted content text is cut to a
// short excerpt. Numbers are checked before they are narrowed: 4294967297 is out of range for
// an int, never 1, and 1e39 is out of range for a float, never infinity.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace tl {

// Inclusive limits of a number field.
template <typename T>
struct Limits {
    T min;
    T max;
};
template <typename T>
Limits(T, T) -> Limits<T>;

// Coordinates and offsets in world units: far beyond any board, well inside float precision.
inline constexpr Limits<float> kWorldUnits{-10000.f, 10000.f};

// Every problem found while reading content, in the order found.
class ContentProblems {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    bool empty() const { return lines_.empty(); }
    size_t size() const { return lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // The first problem (empty when there is none): what a game that stops at start reports.
    std::string First() const { return lines_.empty() ? std::string() : lines_.front(); }

private:
    std::vector<std::string> lines_;
};

// One JSON value inside a content file, with its path for messages. A node for a value that is
// missing or of the wrong kind is empty: reads through it do nothing (the problem was noted once).
class ContentNode {
public:
    using json = nlohmann::json;

    static ContentNode Root(const json& value, std::string file, ContentProblems& problems);

    bool exists() const { return value_ != nullptr; }
    const json* value() const { return value_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    // "<file>: <path>" of this node or of its field `key`.
    std::string Where(const char* key = nullptr) const;
    bool Has(const char* key) const;
    // Problems noted so far in the whole read: checks across fields run only on a sound file.
    size_t ProblemCount() const { return problems_ ? problems_->size() : 0; }

    // Notes a problem with this node (key null) or its field `key`; returns false.
    bool Fail(const char* key, const std::string& what) const;
    bool Fail(const std::string& what) const { return Fail(nullptr, what); }
    // Notes `what` unless `good`; returns `good`.
    bool Check(bool good, const char* key, const std::string& what) const;

    // Required fields: missing is a problem.
    bool Read(const char* key, int& out, Limits<int> limits) const;
    bool Read(const char* key, float& out, Limits<float> limits) const;
    bool Read(const char* key, bool& out) const;
    bool Read(const char* key, std::string& out) const;
    bool Read(const char* key, Vec3& out, Limits<float> each) const;
    bool Read(const char* key, Vec2& out, Limits<float> each) const;
    // "#RRGGBB" or "#RRGGBBAA".
    bool ReadColor(const char* key, Color& out) const;
    // A list of keys [time, value] or [time, value, inTangent, outTangent] in time order.
    bool ReadCurve(const char* key, Curve& out, Limits<float> times, Limits<float> values) const;

    // Optional fields: absent keeps `out` as it is; present is checked as above.
    template <typename T, typename... Rest>
    bool Optional(const char* key, T& out, Rest... rest) const {
        return !Has(key) || Read(key, out, rest...);
    }
    bool OptionalColor(const char* key, Color& out) const { return !Has(key) || ReadColor(key, out); }

    // The object at `key` (required unless `optional`); an empty node when absent or not an object.
    ContentNode Object(const char* key, bool optional = false) const;
    // The elements of the list at `key`, its length within `count`; none when absent (a problem
    // unless `optional`), not a list or of a length outside `count`.
    std::vector<ContentNode> List(const char* key, Limits<size_t> count, bool optional = false) const;
    // The elements of this node, which must be a list.
    std::vector<ContentNode> Elements(Limits<size_t> count) const;

    // This node's own value, for list elements.
    bool Get(int& out, Limits<int> limits) const;
    bool Get(float& out, Limits<float> limits) const;
    bool Get(std::string& out) const;
    // This node must be an object (a problem otherwise).
    bool IsObject() const;

private:
    friend class ContentFile;
    ContentNode(const json* value, std::string path, std::string file, ContentProblems* problems)
        : value_(value), path_(std::move(path)), file_(std::move(file)), problems_(problems) {}
    std::string Child(const char* key) const;
    ContentNode At(const char* key, bool optional) const;  // the field's node, or an empty one

    const json* value_;
    std::string path_;
    std::string file_;
    ContentProblems* problems_;
};

// A content file read from disk and parsed (nesting bounded), ready for reading with nodes. A
// file that is missing, empty or not JSON is one problem, and root() is then an empty node.
class ContentFile {
public:
    ContentFile(std::string path, ContentProblems& problems);
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool parsed() const { return parsed_; }
    ContentNode root() const;
    const nlohmann::json& json() const { return json_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    nlohmann::json json_;
    bool parsed_ = false;
    ContentProblems* problems_;
};

// For a from_json: runs `read` and throws the first problem (Resources::Load names the file).
template <typename T>
void ReadOrThrow(const nlohmann::json& j, T& out, void (*read)(const ContentNode&, T&)) {
    ContentProblems problems;
    read(ContentNode::Root(j, "", problems), out);
    if (!problems.empty()) throw std::runtime_error(problems.First());
}

}  // namespace tl
