/*
 * Walks parsed JSON through ContentNode, a light handle that holds a pointer to a value, the path
 * to it and the shared problem list. Field reads go through At, which finds the field, and then a
 * Get or a kind check; a failure goes to Fail, which notes one line and returns false so that
 * callers can return it directly. A Read or Get on an empty node returns false and notes nothing
 * new. ContentFile owns the JSON its nodes point into, so it must outlive them, and the
 * ContentProblems must outlive both.
 */
#include "engine/core/ContentReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>
#include "engine/core/JsonParse.h"

namespace tl {

namespace {

using json = nlohmann::json;

std::string Number(float v) {
    std::ostringstream s;
    // At the default 6 digits a limit of 1000000 would print as 1e+06; 7 keeps it plain.
    s.precision(7);
    s << v;
    return s.str();
}
std::string Number(long long v) { return std::to_string(v); }

template <typename T>
std::string RangeText(Limits<T> limits) {
    // The cast to long long picks an overload: an int converts equally well to float and to long
    // long, so a bare call would be ambiguous.
    if constexpr (std::is_integral_v<T>)
        return Number(static_cast<long long>(limits.min)) + ".." + Number(static_cast<long long>(limits.max));
    else
        return Number(limits.min) + ".." + Number(limits.max);
}

// The integer in `v`, when it is one and fits in 64 bits.
bool AsInteger(const json& v, long long& out) {
    // Unsigned goes first because is_number_integer is true for it as well, and reading
    // 18446744073709551615 as long long would wrap to -1.
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return true;
}

}  // namespace

ContentNode ContentNode::Root(const json& value, std::string file, ContentProblems& problems) {
    return ContentNode(&value, "", std::move(file), &problems);
}

std::string ContentNode::Child(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

std::string ContentNode::Where(const char* key) const {
    const std::string p = key ? Child(key) : path_;
    const std::string field = p.empty() ? std::string("(top)") : p;
    return file_.empty() ? field : file_ + ": " + field;
}

// A key holding null counts as present, so Optional goes on to read it and notes the wrong kind.
bool ContentNode::Has(const char* key) const { return value_ && value_->is_object() && value_->contains(key); }

// problems_ is null in a node that At made under a value that isn't an object; the parent was
// reported there, so this node stays silent.
bool ContentNode::Fail(const char* key, const std::string& what) const {
    if (problems_) problems_->Add(Where(key) + ": " + what);
    return false;
}

bool ContentNode::Check(bool good, const char* key, const std::string& what) const {
    return good || Fail(key, what);
}

bool ContentNode::IsObject() const {
    if (!value_) return false;
    return value_->is_object() || Fail("expected an object, found " + JsonExcerpt(*value_));
}

// Three ways lead to an empty node: the parent is empty (nothing new to say), the parent isn't an
// object (IsObject notes it) or the key is absent (noted unless optional). The child's path is
// kept even then, so Where still names the field.
ContentNode ContentNode::At(const char* key, bool optional) const {
    if (!value_) return ContentNode(nullptr, Child(key), file_, problems_);
    if (!IsObject()) return ContentNode(nullptr, Child(key), file_, nullptr);
    auto it = value_->find(key);
    if (it == value_->end()) {
        if (!optional) Fail(key, "missing");
        return ContentNode(nullptr, Child(key), file_, problems_);
    }
    return ContentNode(&*it, Child(key), file_, problems_);
}

bool ContentNode::Get(int& out, Limits<int> limits) const {
    if (!value_) return false;
    long long v = 0;
    // Catches whole numbers above the signed 64-bit range, such as 9223372036854775808; without
    // this step they would be reported as not whole.
    if (value_->is_number_unsigned() && !AsInteger(*value_, v))
        return Fail(JsonExcerpt(*value_) + " is out of range " + RangeText(limits));
    if (!AsInteger(*value_, v)) {
        // A whole number too big for 64 bits arrives as a float.
        if (value_->is_number_float() && std::floor(value_->get<double>()) == value_->get<double>())
            return Fail(JsonExcerpt(*value_) + " is out of range " + RangeText(limits));
        return Fail("expected a whole number, found " + JsonExcerpt(*value_));
    }
    if (v < limits.min || v > limits.max) return Fail(JsonExcerpt(*value_) + " is out of range " + RangeText(limits));
    out = static_cast<int>(v);
    return true;
}

bool ContentNode::Get(float& out, Limits<float> limits) const {
    if (!value_) return false;
    if (!value_->is_number()) return Fail("expected a number, found " + JsonExcerpt(*value_));
    const double v = value_->get<double>();
    // Negated so that a NaN, for which both comparisons are false, is refused too.
    if (!(v >= limits.min && v <= limits.max)) return Fail(JsonExcerpt(*value_) + " is out of range " + RangeText(limits));
    out = static_cast<float>(v);
    return true;
}

bool ContentNode::Get(std::string& out) const {
    if (!value_) return false;
    if (!value_->is_string()) return Fail("expected a text, found " + JsonExcerpt(*value_));
    out = value_->get<std::string>();
    return true;
}

bool ContentNode::Read(const char* key, int& out, Limits<int> limits) const { return At(key, false).Get(out, limits); }
bool ContentNode::Read(const char* key, float& out, Limits<float> limits) const { return At(key, false).Get(out, limits); }
bool ContentNode::Read(const char* key, std::string& out) const { return At(key, false).Get(out); }

bool ContentNode::Read(const char* key, bool& out) const {
    const ContentNode n = At(key, false);
    if (!n.value_) return false;
    if (!n.value_->is_boolean()) return n.Fail("expected true or false, found " + JsonExcerpt(*n.value_));
    out = n.value_->get<bool>();
    return true;
}

bool ContentNode::Read(const char* key, Vec3& out, Limits<float> each) const {
    const ContentNode n = At(key, false);
    if (!n.value_) return false;
    // Checked before Elements so that the message shows the expected shape; past this point
    // Elements({3, 3}) can't fail, and e[0] to e[2] exist.
    if (!n.value_->is_array() || n.value_->size() != 3) return n.Fail("expected [x, y, z], found " + JsonExcerpt(*n.value_));
    Vec3 v;
    const auto e = n.Elements({3, 3});
    // Each element is read (no short circuit), so every bad one is reported.
    bool ok = e[0].Get(v.x, each);
    ok = e[1].Get(v.y, each) && ok;
    ok = e[2].Get(v.z, each) && ok;
    // All or nothing: one bad element leaves the whole vector as it was.
    if (ok) out = v;
    return ok;
}

bool ContentNode::Read(const char* key, Vec2& out, Limits<float> each) const {
    const ContentNode n = At(key, false);
    if (!n.value_) return false;
    if (!n.value_->is_array() || n.value_->size() != 2) return n.Fail("expected [x, y], found " + JsonExcerpt(*n.value_));
    Vec2 v;
    const auto e = n.Elements({2, 2});
    bool ok = e[0].Get(v.x, each);
    ok = e[1].Get(v.y, each) && ok;
    if (ok) out = v;
    return ok;
}

bool ContentNode::ReadColor(const char* key, Color& out) const {
    const ContentNode n = At(key, false);
    if (!n.value_) return false;
    Color c;
    // The kind is tested first because nlohmann's get throws when a non-string is read as a
    // string.
    if (!n.value_->is_string() || !Color::FromHex(n.value_->get<std::string>().c_str(), c))
        return n.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + JsonExcerpt(*n.value_));
    out = c;
    return true;
}

bool ContentNode::ReadCurve(const char* key, Curve& out, Limits<float> times, Limits<float> values) const {
    const ContentNode n = At(key, false);
    if (!n.value_) return false;
    if (!n.value_->is_array() || n.value_->empty())
        return n.Fail("expected a list of keys [time, value] or [time, value, inTangent, outTangent]");
    // Tangents are slopes: steep is fine, beyond float precision is not.
    constexpr Limits<float> kSlopes{-1e6f, 1e6f};
    std::vector<Keyframe> keys;
    bool ok = true;
    for (const ContentNode& k : n.Elements({1, 1000})) {
        // Three entries are refused: tangents come as a pair or not at all.
        if (!k.value_->is_array() || (k.value_->size() != 2 && k.value_->size() != 4)) {
            ok = k.Fail("expected [time, value] or [time, value, inTangent, outTangent], found " + JsonExcerpt(*k.value_));
            continue;
        }
        const auto e = k.Elements({2, 4});
        Keyframe f;
        bool good = e[0].Get(f.time, times);
        good = e[1].Get(f.value, values) && good;
        if (e.size() == 4) {
            good = e[2].Get(f.inTangent, kSlopes) && good;
            good = e[3].Get(f.outTangent, kSlopes) && good;
        }
        // Compared with the last accepted key, since a bad one isn't stored. Equal times pass: 0,
        // 0.5, 0.5 is accepted, while 0, 0.5, 0.3 fails at the third key.
        if (good && !keys.empty() && f.time < keys.back().time) good = k.Fail("keys must be in time order");
        ok = ok && good;
        if (good) keys.push_back(f);
    }
    if (ok) out = Curve(std::move(keys));
    return ok;
}

ContentNode ContentNode::Object(const char* key, bool optional) const {
    ContentNode n = At(key, optional);
    // Emptied so that later reads through it stay quiet; optional excuses an absent key, not a
    // value of the wrong kind.
    if (n.value_ && !n.IsObject()) n.value_ = nullptr;
    return n;
}

// An empty result can mean an absent key, a noted problem or, where count.min is 0, an empty list;
// the problem list shows whether something went wrong.
std::vector<ContentNode> ContentNode::List(const char* key, Limits<size_t> count, bool optional) const {
    const ContentNode n = At(key, optional);
    if (!n.value_) return {};
    return n.Elements(count);
}

std::vector<ContentNode> ContentNode::Elements(Limits<size_t> count) const {
    std::vector<ContentNode> out;
    if (!value_) return out;
    if (!value_->is_array()) {
        Fail("expected a list, found " + JsonExcerpt(*value_));
        return out;
    }
    const size_t size = value_->size();
    if (size < count.min || size > count.max) {
        Fail(count.min == count.max ? "expected a list of " + std::to_string(count.min) + ", found " + std::to_string(size)
                                    : "expected a list of " + RangeText(count) + " entries, found " + std::to_string(size));
        return out;
    }
    out.reserve(size);
    // The index goes into the path, so a field of the fourth tile appears as tiles[3].name in
    // messages.
    for (size_t i = 0; i < size; ++i)
        out.push_back(ContentNode(&(*value_)[i], path_ + "[" + std::to_string(i) + "]", file_, problems_));
    return out;
}

// Each early return leaves parsed_ false, which is what makes root() hand out an empty node.
ContentFile::ContentFile(std::string path, ContentProblems& problems) : path_(std::move(path)), problems_(&problems) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        problems_->Add(path_ + ": file not found");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::string error;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        problems_->Add(path_ + ": the file is empty");
        return;
    }
    if (!ParseJsonBounded(text, json_, &error)) {
        problems_->Add(path_ + ": " + error);
        return;
    }
    parsed_ = true;
}

ContentNode ContentFile::root() const {
    return ContentNode(parsed_ ? &json_ : nullptr, "", path_, problems_);
}

}  // namespace tl
