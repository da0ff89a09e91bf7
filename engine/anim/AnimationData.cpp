/*
 * Turns the JSON description of a controller into AnimationControllerData, gathering problems
 * against the offending field instead of stopping at the first one. ReadAnimationController reads
 * parameters, then states with their tracks, events and transitions, then the any-state
 * transitions. Only if that added no problems does CheckNames look up each name used as a
 * reference, after which Resolve turns target names into indices and sorts events. The readers
 * report through the ContentNode, whereas Resolve throws. PreloadAnimationController puts the
 * result in Resources only when the whole read added no problem.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include "engine/core/TextExcerpt.h"
#include "engine/scene/Resources.h"

namespace tl {

using nlohmann::json;

namespace {

// Used by Resolve, which has no ContentNode to report a field on and so stops at the first bad
// name.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Limits of what a controller can sensibly hold.
constexpr Limits<float> kSeconds{0.f, 600.f};           // state lengths, event and key times
// Also bounds the float argument of events and the numeric defaults of parameters.
constexpr Limits<float> kAnimValues{-100000.f, 100000.f};  // keyed values and thresholds
constexpr Limits<size_t> kMany{0, 1024};                // entries of any one list

// Returns nullopt for an unknown name and leaves the reporting to the caller, which knows the
// field. Matching is exact, including case.
std::optional<AnimProperty> PropertyFromName(const std::string& s) {
    if (s == "position") return AnimProperty::Position;
    if (s == "rotation") return AnimProperty::Rotation;
    if (s == "scale") return AnimProperty::Scale;
    if (s == "material.color") return AnimProperty::MaterialColor;
    if (s == "material.float") return AnimProperty::MaterialFloat;
    if (s == "bound") return AnimProperty::Bound;
    return std::nullopt;
}

std::optional<ConditionMode> ModeFromName(const std::string& s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

std::optional<AnimParamType> TypeFromName(const std::string& s) {
    if (s == "float") return AnimParamType::Float;
    if (s == "int") return AnimParamType::Int;
    if (s == "bool") return AnimParamType::Bool;
    if (s == "trigger") return AnimParamType::Trigger;
    return std::nullopt;
}

// Reads the name at `key` (default `fallback` when absent) through `parse`; a problem naming
// the field when it is not one of the known names.
template <typename T>
void ReadName(const ContentNode& j, const char* key, const char* fallback, std::optional<T> (*parse)(const std::string&),
              T& out, const char* what) {
    // When Optional returns false, or the name is unknown, `out` keeps the value it came in with.
    std::string name = fallback;
    if (!j.Optional(key, name)) return;
    if (auto v = parse(name)) out = *v;
    else j.Fail(key, std::string("unknown ") + what + " \"" + Excerpt(name) + "\"");
}

// Channel names per property, in channel order.
const std::array<const char*, 4>& ChannelNames(AnimProperty p) {
    // A null entry marks a channel the property does not have; ReadTrack skips it. The arrays are
    // static because the function returns a reference to them.
    static const std::array<const char*, 4> xyz{"x", "y", "z", nullptr};
    static const std::array<const char*, 4> rgba{"r", "g", "b", "a"};
    static const std::array<const char*, 4> value{"value", nullptr, nullptr, nullptr};
    switch (p) {
        case AnimProperty::Position:
        case AnimProperty::Rotation:
        case AnimProperty::Scale: return xyz;
        case AnimProperty::MaterialColor: return rgba;
        // MaterialFloat and Bound both have a single channel.
        default: return value;
    }
}

// A node that is not an object still yields a default track, and ReadState appends it, so entries
// keep the positions they have in the JSON. ReadTransition and ReadState work the same way.
AnimTrack ReadTrack(const ContentNode& j) {
    AnimTrack t;
    if (!j.IsObject()) return t;
    j.Optional("path", t.path);
    std::string property;
    if (j.Read("property", property)) {
        if (auto p = PropertyFromName(property)) t.property = *p;
        else j.Fail("property", "unknown track property \"" + Excerpt(property) + "\"");
    }
    j.Optional("name", t.name);
    j.Optional("material", t.materialIndex, Limits{0, 16});  // index into the renderer's materials
    j.Optional("additive", t.additive);
    const bool needsName = t.property == AnimProperty::MaterialColor || t.property == AnimProperty::MaterialFloat ||
                           t.property == AnimProperty::Bound;
    // The three transform properties are identified by the property alone; the others need a name
    // to say which value they drive.
    if (needsName && t.name.empty()) j.Fail("name", "this track needs the name of the property it drives");
    bool any = false;
    const auto& names = ChannelNames(t.property);
    // The position in the name list is the channel index: for a color track "b" goes to
    // channels[2]. Channels the JSON leaves out keep their default.
    for (size_t c = 0; c < names.size(); ++c)
        if (names[c] && j.Has(names[c])) {
            Curve curve;
            if (ReadAnimCurve(j, names[c], curve)) t.channels[c] = std::move(curve);
            // Set even when the curve failed to read, so a broken curve is not reported a second
            // time as a missing channel.
            any = true;
        }
    if (!any) j.Fail("a track needs at least one channel");
    return t;
}

AnimTransition ReadTransition(const ContentNode& j) {
    AnimTransition t;
    if (!j.IsObject()) return t;
    j.Read("to", t.to);
    // Presence of the key is what counts: an exitTime of 0 is still an exit time, unlike leaving
    // it out.
    t.hasExitTime = j.Has("exitTime");
    // For example, 1.5 on a source state 2 seconds long means 3 seconds of state time.
    j.Optional("exitTime", t.exitTime, Limits{0.f, 100.f});  // in lengths of the source state
    j.Optional("duration", t.duration, kSeconds);             // of the cross-fade
    j.Optional("offset", t.offset, Limits{0.f, 1.f});         // normalized start in the target
    j.Optional("canTransitionToSelf", t.canTransitionToSelf);
    for (const ContentNode& c : j.List("conditions", kMany, true)) {
        AnimCondition cond;
        if (!c.IsObject()) continue;
        c.Read("parameter", cond.parameter);
        ReadName(c, "mode", "if", ModeFromName, cond.mode, "condition mode");
        c.Optional("threshold", cond.threshold, kAnimValues);
        t.conditions.push_back(std::move(cond));
    }
    return t;
}

AnimState ReadState(const ContentNode& j) {
    AnimState s;
    if (!j.IsObject()) return s;
    j.Read("name", s.name);
    j.Optional("length", s.length, kSeconds);
    j.Optional("loop", s.loop);
    j.Optional("speed", s.speed, Limits{-100.f, 100.f});  // times the normal rate; negative plays backwards
    j.Optional("speedParameter", s.speedParameter);
    for (const ContentNode& t : j.List("tracks", kMany, true)) s.tracks.push_back(ReadTrack(t));
    for (const ContentNode& e : j.List("events", kMany, true)) {
        AnimEventKey k;
        if (!e.IsObject()) continue;
        e.Optional("time", k.time, kSeconds);
        e.Read("function", k.function);
        e.Optional("int", k.intParameter, Limits{-1000000, 1000000});
        e.Optional("float", k.floatParameter, kAnimValues);
        e.Optional("string", k.stringParameter);
        s.events.push_back(std::move(k));
    }
    for (const ContentNode& t : j.List("transitions", kMany, true)) s.transitions.push_back(ReadTransition(t));
    return s;
}

// The names the transitions, conditions and speed parameters refer to must exist.
void CheckNames(const ContentNode& j, const AnimationControllerData& d) {
    auto check = [&](const ContentNode& at, const AnimTransition& t) {
        if (!t.to.empty() && d.FindState(t.to) < 0) at.Fail("to", "transition to unknown state \"" + Excerpt(t.to) + "\"");
        for (const AnimCondition& c : t.conditions)
            if (!c.parameter.empty() && d.FindParameter(c.parameter) < 0)
                at.Fail("conditions", "condition on unknown parameter \"" + Excerpt(c.parameter) + "\"");
    };
    // The lists are fetched again to have a node for each parsed entry, so a problem can name its
    // place. This relies on the readers having appended one entry per node, in order; the double
    // bound keeps the index inside both lists.
    const auto any = j.List("anyState", kMany, true);
    for (size_t i = 0; i < any.size() && i < d.anyState.size(); ++i) check(any[i], d.anyState[i]);
    const auto states = j.List("states", kMany);
    for (size_t i = 0; i < states.size() && i < d.states.size(); ++i) {
        const AnimState& s = d.states[i];
        const auto transitions = states[i].List("transitions", kMany, true);
        for (size_t k = 0; k < transitions.size() && k < s.transitions.size(); ++k) check(transitions[k], s.transitions[k]);
        if (!s.speedParameter.empty() && d.FindParameter(s.speedParameter) < 0)
            states[i].Fail("speedParameter", "unknown parameter \"" + Excerpt(s.speedParameter) + "\"");
    }
    // An empty default is allowed: DefaultStateIndex then takes the first state.
    if (!d.defaultState.empty() && d.FindState(d.defaultState) < 0)
        j.Fail("defaultState", "unknown state \"" + Excerpt(d.defaultState) + "\"");
}

}  // namespace

// Must agree with the number of non-null entries ChannelNames gives for the same property.
int AnimTrack::ChannelCount() const {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Rotation:
        case AnimProperty::Scale: return 3;
        case AnimProperty::MaterialColor: return 4;
        default: return 1;
    }
}

// Accepts either the keys directly, which are then linear, or an object with "keys" and an
// optional "interp". Returns false and leaves `out` untouched when the keys cannot be read. An
// unknown interp is reported as a problem but does not by itself change the return value.
bool ReadAnimCurve(const ContentNode& owner, const char* key, Curve& out) {
    std::string interp = "linear";
    Curve keyed;
    bool ok;
    if (owner.Has(key) && owner.value()->at(key).is_object()) {
        const ContentNode curve = owner.Object(key);
        curve.Optional("interp", interp);
        if (interp != "linear" && interp != "auto" && interp != "flat" && interp != "step")
            curve.Fail("interp", "unknown curve interp \"" + Excerpt(interp) + "\"");
        ok = curve.ReadCurve("keys", keyed, kSeconds, kAnimValues);
    } else {
        ok = owner.ReadCurve(key, keyed, kSeconds, kAnimValues);
    }
    if (!ok) return false;
    // Which keys came with their tangents: those keep them.
    const json& raw = owner.value()->at(key);
    // Reached only after the keys were read successfully, so `at` finds them in either form.
    const json& rawKeys = raw.is_object() ? raw.at("keys") : raw;
    std::vector<Keyframe> ks = keyed.Keys();
    std::vector<bool> given;
    // A key of four elements carries its own two tangents. The flags are matched to `ks` by index,
    // so both must have the same keys in the same order.
    for (const json& k : rawKeys) given.push_back(k.size() == 4);
    auto slope = [&](size_t a, size_t b) {
        const float dt = ks[b].time - ks[a].time;
        // Two keys at the same time give slope 0 rather than a division by zero.
        return dt > 0 ? (ks[b].value - ks[a].value) / dt : 0.f;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < ks.size(); ++i) {
        if (given[i]) continue;
        const bool first = i == 0, last = i + 1 == ks.size();
        // Each side of a key takes the slope of the segment on that side. With keys (0, 0), (1,
        // 2), (3, 2), the middle key gets in 2 and out 0. An end key copies the slope of its one
        // segment to the other side, and a single key gets 0 for both.
        if (interp == "linear") {
            ks[i].inTangent = first ? (last ? 0 : slope(i, i + 1)) : slope(i - 1, i);
            ks[i].outTangent = last ? ks[i].inTangent : slope(i, i + 1);
        } else if (interp == "auto") {
            // Inner keys take the slope between their two neighbours, ignoring their own value;
            // the ends are level. With the keys (0, 0), (1, 2), (3, 2) the middle one gets 2 / 3
            // on both sides.
            const float m = (first || last) ? 0.f : slope(i - 1, i + 1);
            ks[i].inTangent = ks[i].outTangent = m;
        } else if (interp == "step") {
            // An infinite tangent stands for a jump between keys instead of a slope.
            ks[i].inTangent = ks[i].outTangent = inf;
        }  // flat: zero tangents
    }
    out = Curve(std::move(ks));
    return true;
}

// Linear search by exact name; the first match wins, and -1 means not found.
int AnimationControllerData::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationControllerData::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives -1 only when there are no states. An empty or unknown default name falls back to state 0.
int AnimationControllerData::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

// Fills in toIndex for every transition and can be run again after the data changes; the indices
// go stale if states are reordered. It throws at the first unknown name, by which point earlier
// transitions and events have already been updated.
void AnimationControllerData::Resolve() {
    auto resolve = [&](AnimTransition& t) {
        t.toIndex = FindState(t.to);
        if (t.toIndex < 0) Fail("transition to unknown state \"" + t.to + "\"");
        for (const auto& c : t.conditions)
            if (FindParameter(c.parameter) < 0) Fail("condition on unknown parameter \"" + c.parameter + "\"");
    };
    for (auto& t : anyState) resolve(t);
    for (auto& s : states) {
        for (auto& t : s.transitions) resolve(t);
        if (!s.speedParameter.empty() && FindParameter(s.speedParameter) < 0)
            Fail("state \"" + s.name + "\" follows unknown parameter \"" + s.speedParameter + "\"");
        // Stable, so events at the same time keep their written order: times 0.5, 0.2, 0.5 become
        // 0.2 followed by the two at 0.5 as listed.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEventKey& a, const AnimEventKey& b) { return a.time < b.time; });
    }
    if (!defaultState.empty() && FindState(defaultState) < 0) Fail("unknown default state \"" + defaultState + "\"");
}

// Starts by clearing `out`, and may leave it partly filled when there are problems, so callers
// must judge success by the problem count and not by the contents.
void ReadAnimationController(const ContentNode& j, AnimationControllerData& out) {
    out = AnimationControllerData{};
    if (!j.IsObject()) return;
    // The list may already hold problems from earlier reads, so only growth counts as failure
    // here.
    const size_t before = j.ProblemCount();
    j.Optional("defaultState", out.defaultState);
    j.Optional("unscaledTime", out.unscaledTime);
    for (const ContentNode& p : j.List("parameters", kMany, true)) {
        AnimParameter a;
        if (!p.IsObject()) continue;
        p.Read("name", a.name);
        ReadName(p, "type", "float", TypeFromName, a.type, "parameter type");
        // Parameter values are stored as floats, so true becomes 1 and false 0.
        if (p.Has("default") && p.value()->at("default").is_boolean()) {
            bool on = false;
            p.Read("default", on);
            a.defaultValue = on ? 1.f : 0.f;
        } else {
            p.Optional("default", a.defaultValue, kAnimValues);
        }
        out.parameters.push_back(std::move(a));
    }
    const auto states = j.List("states", Limits<size_t>{1, 1024});
    for (size_t i = 0; i < states.size(); ++i) {
        AnimState st = ReadState(states[i]);
        // Looked up before the state is appended, otherwise it would find itself. Names must be
        // unique because FindState only ever returns the first match.
        if (!st.name.empty() && out.FindState(st.name) >= 0) states[i].Fail("name", "duplicate state \"" + Excerpt(st.name) + "\"");
        out.states.push_back(std::move(st));
    }
    for (const ContentNode& t : j.List("anyState", kMany, true)) out.anyState.push_back(ReadTransition(t));
    // Stops before the name checks, since a state that failed to read would also show up as
    // unknown in each transition leading to it. The transitions are then left unresolved.
    if (j.ProblemCount() != before) return;
    CheckNames(j, out);
    // CheckNames only reports, so Resolve still runs after a bad name was found; its exception
    // ends here and the caller learns of the failure from the problem list.
    try {
        out.Resolve();
    } catch (const std::exception&) {
        // Every name Resolve looks up was checked above, with its field.
    }
}

// The hook nlohmann::json looks up for conversions to this type, so they go through the same
// reader.
void from_json(const json& j, AnimationControllerData& out) { ReadOrThrow(j, out, ReadAnimationController); }

// Returns null and stores nothing under `name` if this read added a problem; problems already in
// the list do not count against it.
std::shared_ptr<const AnimationControllerData> PreloadAnimationController(const std::string& name, ContentProblems& problems) {
    const size_t before = problems.size();
    const ContentFile file(Resources::ContentPath(name + ".json"), problems);
    auto data = std::make_shared<AnimationControllerData>();
    ReadAnimationController(file.root(), *data);
    if (problems.size() != before) return nullptr;
    Resources::Put<AnimationControllerData>(name, data);
    return data;
}

}  // namespace tl
