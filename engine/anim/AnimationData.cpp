#include "engine/anim/AnimationData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tl {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

AnimProperty PropertyFromName(const std::string& s) {
    if (s == "position") return AnimProperty::Position;
    if (s == "rotation") return AnimProperty::Rotation;
    if (s == "scale") return AnimProperty::Scale;
    if (s == "material.color") return AnimProperty::MaterialColor;
    if (s == "material.float") return AnimProperty::MaterialFloat;
    if (s == "bound") return AnimProperty::Bound;
    Fail("unknown track property \"" + s + "\"");
}

ConditionMode ModeFromName(const std::string& s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    Fail("unknown condition mode \"" + s + "\"");
}

AnimParamType TypeFromName(const std::string& s) {
    if (s == "float") return AnimParamType::Float;
    if (s == "int") return AnimParamType::Int;
    if (s == "bool") return AnimParamType::Bool;
    if (s == "trigger") return AnimParamType::Trigger;
    Fail("unknown parameter type \"" + s + "\"");
}

// Channel names per property, in channel order.
const std::array<const char*, 4>& ChannelNames(AnimProperty p) {
    static const std::array<const char*, 4> xyz{"x", "y", "z", nullptr};
    static const std::array<const char*, 4> rgba{"r", "g", "b", "a"};
    static const std::array<const char*, 4> value{"value", nullptr, nullptr, nullptr};
    switch (p) {
        case AnimProperty::Position:
        case AnimProperty::Rotation:
        case AnimProperty::Scale: return xyz;
        case AnimProperty::MaterialColor: return rgba;
        default: return value;
    }
}

AnimTrack TrackFromJson(const json& j) {
    AnimTrack t;
    t.path = j.value("path", "");
    t.property = PropertyFromName(j.at("property").get<std::string>());
    t.name = j.value("name", "");
    t.materialIndex = j.value("material", 0);
    t.additive = j.value("additive", false);
    const bool needsName = t.property == AnimProperty::MaterialColor || t.property == AnimProperty::MaterialFloat ||
                           t.property == AnimProperty::Bound;
    if (needsName && t.name.empty()) Fail("track needs a \"name\"");
    if (t.materialIndex < 0) Fail("negative material index");
    bool any = false;
    const auto& names = ChannelNames(t.property);
    for (size_t c = 0; c < names.size(); ++c)
        if (names[c] && j.contains(names[c])) {
            t.channels[c] = CurveFromJson(j.at(names[c]));
            any = true;
        }
    if (!any) Fail("track without a channel");
    return t;
}

AnimCondition ConditionFromJson(const json& j) {
    AnimCondition c;
    c.parameter = j.at("parameter").get<std::string>();
    c.mode = ModeFromName(j.value("mode", "if"));
    c.threshold = j.value("threshold", 0.f);
    return c;
}

AnimTransition TransitionFromJson(const json& j) {
    AnimTransition t;
    t.to = j.at("to").get<std::string>();
    t.hasExitTime = j.contains("exitTime");
    t.exitTime = j.value("exitTime", 1.f);
    t.duration = std::max(0.f, j.value("duration", 0.f));
    t.offset = j.value("offset", 0.f);
    t.canTransitionToSelf = j.value("canTransitionToSelf", false);
    for (const auto& c : j.value("conditions", json::array())) t.conditions.push_back(ConditionFromJson(c));
    return t;
}

AnimState StateFromJson(const json& j) {
    AnimState s;
    s.name = j.at("name").get<std::string>();
    s.length = j.value("length", 1.f);
    if (!(s.length >= 0)) Fail("state \"" + s.name + "\" has a negative length");
    s.loop = j.value("loop", false);
    s.speed = j.value("speed", 1.f);
    s.speedParameter = j.value("speedParameter", "");
    for (const auto& t : j.value("tracks", json::array())) s.tracks.push_back(TrackFromJson(t));
    for (const auto& e : j.value("events", json::array())) {
        AnimEventKey k;
        k.time = e.value("time", 0.f);
        k.function = e.at("function").get<std::string>();
        k.intParameter = e.value("int", 0);
        k.floatParameter = e.value("float", 0.f);
        k.stringParameter = e.value("string", "");
        s.events.push_back(std::move(k));
    }
    for (const auto& t : j.value("transitions", json::array())) s.transitions.push_back(TransitionFromJson(t));
    return s;
}

}  // namespace

int AnimTrack::ChannelCount() const {
    switch (property) {
        case AnimProperty::Position:
        case AnimProperty::Rotation:
        case AnimProperty::Scale: return 3;
        case AnimProperty::MaterialColor: return 4;
        default: return 1;
    }
}

Curve CurveFromJson(const json& j) {
    const json& keys = j.is_object() ? j.at("keys") : j;
    const std::string interp = j.is_object() ? j.value("interp", "linear") : "linear";
    if (interp != "linear" && interp != "auto" && interp != "flat" && interp != "step")
        Fail("unknown curve interp \"" + interp + "\"");
    if (!keys.is_array() || keys.empty()) Fail("a curve needs keys");
    std::vector<Keyframe> ks;
    std::vector<bool> given;
    for (const auto& k : keys) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) Fail("a key is [t, v] or [t, v, in, out]");
        Keyframe f{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() == 4) {
            f.inTangent = k[2].get<float>();
            f.outTangent = k[3].get<float>();
        }
        ks.push_back(f);
        given.push_back(k.size() == 4);
    }
    for (size_t i = 1; i < ks.size(); ++i)
        if (ks[i].time < ks[i - 1].time) Fail("curve keys out of time order");
    auto slope = [&](size_t a, size_t b) {
        const float dt = ks[b].time - ks[a].time;
        return dt > 0 ? (ks[b].value - ks[a].value) / dt : 0.f;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < ks.size(); ++i) {
        if (given[i]) continue;
        const bool first = i == 0, last = i + 1 == ks.size();
        if (interp == "linear") {
            ks[i].inTangent = first ? (last ? 0 : slope(i, i + 1)) : slope(i - 1, i);
            ks[i].outTangent = last ? ks[i].inTangent : slope(i, i + 1);
        } else if (interp == "auto") {
            const float m = (first || last) ? 0.f : slope(i - 1, i + 1);
            ks[i].inTangent = ks[i].outTangent = m;
        } else if (interp == "step") {
            ks[i].inTangent = ks[i].outTangent = inf;
        }  // flat: zero tangents
    }
    return Curve(std::move(ks));
}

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

int AnimationControllerData::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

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
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEventKey& a, const AnimEventKey& b) { return a.time < b.time; });
    }
    if (!defaultState.empty() && FindState(defaultState) < 0) Fail("unknown default state \"" + defaultState + "\"");
}

void from_json(const json& j, AnimationControllerData& out) {
    out = AnimationControllerData{};
    out.defaultState = j.value("defaultState", "");
    out.unscaledTime = j.value("unscaledTime", false);
    for (const auto& p : j.value("parameters", json::array())) {
        AnimParameter a;
        a.name = p.at("name").get<std::string>();
        a.type = TypeFromName(p.value("type", "float"));
        if (p.contains("default")) {
            const json& d = p.at("default");
            a.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.f : 0.f) : d.get<float>();
        }
        out.parameters.push_back(std::move(a));
    }
    for (const auto& s : j.at("states")) {
        AnimState st = StateFromJson(s);
        if (out.FindState(st.name) >= 0) Fail("duplicate state \"" + st.name + "\"");
        out.states.push_back(std::move(st));
    }
    if (out.states.empty()) Fail("a controller needs at least one state");
    for (const auto& t : j.value("anyState", json::array())) out.anyState.push_back(TransitionFromJson(t));
    out.Resolve();
}

}  // namespace tl
