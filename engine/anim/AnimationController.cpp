/*
 * Plays animation states on a tree of scene nodes. Each frame Update hands a time step to Advance,
 * which moves the current state (and the incoming one during a fade), may take one transition,
 * writes the blended pose and then fires the events it passed. Tracks reach their targets through
 * slots, which are made at the first step after the data is set and are shared by tracks that
 * drive the same property. A generation counter, raised by Play, by the start of a fade or cut and
 * by a reset, lets event delivery notice a change of state.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>
#include "engine/anim/AnimationBindings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace tl {

// One animated property of one target, whichever states drive it. Sharing the slot is what lets a
// fade blend two states' tracks for the same property.
struct AnimationController::Slot {
    AnimProperty property = AnimProperty::Position;
    std::string path, name;
    int materialIndex = 0;
    Ref<GameObject> target;
    Ref<MeshRenderer> renderer;
    // Points into the registry and is looked up once, when the slot is made.
    const BoundProperty* binding = nullptr;
    // False when the target, material or property was not found. Such a slot stays in the list but
    // is neither sampled nor written.
    bool valid = false;
    Vec4 rest{0, 0, 0, 0};      // the value when bound (additive tracks start from it)
    Vec4 snapshot{0, 0, 0, 0};  // the value when the running cross-fade began

    bool Same(const AnimTrack& t) const {
        return property == t.property && path == t.path && name == t.name && materialIndex == t.materialIndex;
    }
    // Looks the material up through the renderer at each call rather than keeping a pointer, so it
    // follows a later change of the renderer's material list and gives null if that list has
    // become too short.
    Material* CurrentMaterial() const {
        MeshRenderer* r = renderer.get();
        if (!r || materialIndex >= static_cast<int>(r->materials().size())) return nullptr;
        return r->materials()[materialIndex].get();
    }
    bool Live() const { return valid && target.get() != nullptr; }

    // Rotations travel as a quaternion (x, y, z, w) in the Vec4.
    Vec4 Read() const {
        GameObject* go = target.get();
        if (!go) return {0, 0, 0, 0};
        const SceneNode& n = go->node();
        switch (property) {
            case AnimProperty::Position: return Vec4(n.localPosition(), 0);
            case AnimProperty::Scale: return Vec4(n.localScale(), 0);
            case AnimProperty::Rotation: {
                const Quat& q = n.localRotation();
                return {q.x, q.y, q.z, q.w};
            }
            case AnimProperty::MaterialColor: {
                const Material* m = CurrentMaterial();
                return m ? m->GetColor(name).ToVec4() : Vec4(0, 0, 0, 0);
            }
            case AnimProperty::MaterialFloat: {
                const Material* m = CurrentMaterial();
                return Vec4(m ? m->GetFloat(name) : 0.f, 0, 0, 0);
            }
            case AnimProperty::Bound: {
                float v = 0;
                if (binding) binding->get(*go, v);
                return Vec4(v, 0, 0, 0);
            }
        }
        return {0, 0, 0, 0};
    }
    void Write(const Vec4& v) const {
        GameObject* go = target.get();
        if (!go) return;
        SceneNode& n = go->node();
        switch (property) {
            case AnimProperty::Position: n.SetLocalPosition(Vec3(v)); break;
            case AnimProperty::Scale: n.SetLocalScale(Vec3(v)); break;
            // The Quat constructor takes w first, while the Vec4 keeps it last. Normalising
            // removes the rounding error that products and blends leave.
            case AnimProperty::Rotation: n.SetLocalRotation(glm::normalize(Quat(v.w, v.x, v.y, v.z))); break;
            case AnimProperty::MaterialColor:
                if (Material* m = CurrentMaterial()) m->SetColor(name, Color(v.x, v.y, v.z, v.w));
                break;
            case AnimProperty::MaterialFloat:
                if (Material* m = CurrentMaterial()) m->SetFloat(name, v.x);
                break;
            case AnimProperty::Bound:
                if (binding) binding->set(*go, v.x);
                break;
        }
    }
};

namespace {

Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

// State time to curve time: clamped for a one-shot, wrapped for a loop.
float CurveTime(const AnimState& s, float time) {
    // A state without length has just one pose, and fmod by zero would give NaN.
    if (s.length <= 0) return 0;
    if (s.loop) {
        // fmod keeps the sign of the time, so a loop played backwards needs the shift: with length
        // 2, time 5 gives 1 and time -0.5 gives 1.5.
        const float t = std::fmod(time, s.length);
        return t < 0 ? t + s.length : t;
    }
    return std::clamp(time, 0.f, s.length);
}

// A looping state of zero length counts as a one-shot, which keeps the divisions by length in
// CollectEvents away from zero.
bool Loops(const AnimState& s) { return s.loop && s.length > 0; }

// Not clamped: 2.5 is halfway through the third pass. A state without length reads as finished, so
// an exit time of 1 is reached at once.
float Normalized(const AnimState& s, float time) { return s.length > 0 ? time / s.length : 1.f; }

}  // namespace

AnimationController::AnimationController(std::shared_ptr<const AnimationControllerData> data) {
    SetController(std::move(data));
}

AnimationController::AnimationController(const std::string& controllerName) { LoadController(controllerName); }

// Defined here because destroying the slots needs the complete Slot type.
AnimationController::~AnimationController() = default;

// On failure the controller goes on with the data it had.
bool AnimationController::LoadController(const std::string& controllerName) {
    auto data = Resources::Load<AnimationControllerData>("anim/" + controllerName);
    if (!data) {
        Log::Error("Animation controller could not be loaded: " + controllerName);
        return false;
    }
    SetController(std::move(data));
    return true;
}

// Slots and warnings belong to the old data, so both are dropped and the next Advance binds again.
// The reset comes last because it reads parameters and the default state from the new data.
void AnimationController::SetController(std::shared_ptr<const AnimationControllerData> data) {
    data_ = std::move(data);
    useUnscaledTime = data_ && data_->unscaledTime;
    bound_ = false;
    slots_.clear();
    stateSlots_.clear();
    warned_.clear();
    ResetToDefault();
}

// Returns parameters and state to their defaults but writes no pose: the objects keep what they
// show until the next Advance. params_ runs parallel to the data's parameter list, so one index
// serves both. Bindings are kept.
void AnimationController::ResetToDefault() {
    ++generation_;
    params_.clear();
    cur_ = next_ = Playing{};
    fadeElapsed_ = fadeDuration_ = 0;
    if (!data_) return;
    for (const auto& p : data_->parameters) params_.push_back(p.type == AnimParamType::Trigger ? 0.f : p.defaultValue);
    cur_.state = data_->DefaultStateIndex();
}

void AnimationController::OnDisable() {
    if (!keepStateOnDisable) ResetToDefault();
}

void AnimationController::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// ---- playing ------------------------------------------------------------------------------

const AnimState* AnimationController::StateOf(const Playing& p) const {
    // Null means nothing is playing in that place; a negative index in next_ is how the rest of
    // the code knows that no fade is running.
    return data_ && p.state >= 0 ? &data_->states[p.state] : nullptr;
}

// Switches at once and ends a running fade. The start is a share of the state's length: 0.5 in a
// state of 2 seconds starts at 1 second. The pose follows at the next Advance.
void AnimationController::Play(std::string_view state, float normalizedTime) {
    const int i = data_ ? data_->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("Animation state not found: " + std::string(state));
        return;
    }
    ++generation_;
    next_ = Playing{};
    fadeElapsed_ = fadeDuration_ = 0;
    cur_ = Playing{};
    cur_.state = i;
    cur_.time = cur_.prevTime = normalizedTime * data_->states[i].length;
    // Marks a start from the very beginning, so that the first step also takes events lying
    // exactly at time 0.
    cur_.fresh = normalizedTime <= 0;
}

void AnimationController::PlayUnlessCurrent(std::string_view state) {
    // A state that is fading out still counts as current, hence the second test: asking for it
    // again then restarts it.
    if (IsInState(state) && !IsInTransition()) return;
    Play(state, 0);
}

// An unknown state leaves the current one playing. A duration of zero or less is a plain cut
// through Play.
void AnimationController::CrossFade(std::string_view state, float duration, float normalizedOffset) {
    const int i = data_ ? data_->FindState(state) : -1;
    if (i < 0) {
        Log::Warning("Animation state not found: " + std::string(state));
        return;
    }
    if (duration <= 0) {
        Play(state, normalizedOffset);
        return;
    }
    BeginFade(i, duration, normalizedOffset);
}

void AnimationController::BeginFade(int state, float duration, float normalizedOffset) {
    ++generation_;
    // A fade that interrupts another goes on from whichever state weighs more.
    if (next_.state >= 0 && crossFadeWeight() >= 0.5f) cur_ = next_;
    // Properties the outgoing state has no track for blend from the values they have now, so these
    // must be taken before the new fade writes anything. Before binding there are no slots to
    // read; each takes its snapshot when it is made.
    if (bound_) SnapshotSlots();
    next_ = Playing{};
    next_.state = state;
    next_.time = next_.prevTime = normalizedOffset * data_->states[state].length;
    next_.fresh = normalizedOffset <= 0;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
}

// Multiplies the state's speed, the controller's speed and, if one is named and found, a
// parameter: 0.5 * 2 * 3 plays three times as fast.
float AnimationController::StateSpeed(const AnimState& s) const {
    float v = s.speed * speed;
    if (!s.speedParameter.empty()) {
        const int p = data_->FindParameter(s.speedParameter);
        if (p >= 0) v *= params_[p];
    }
    return v;
}

void AnimationController::Step(Playing& p, float delta) {
    const AnimState* s = StateOf(p);
    if (!s) return;
    p.prevTime = p.time;
    p.time += delta * StateSpeed(*s);
    // A one-shot played backwards stops at its start, while a loop may run below zero and is
    // wrapped by CurveTime. There is no upper limit here, so the normalised time of a finished
    // one-shot goes on growing.
    if (!Loops(*s)) p.time = std::max(p.time, 0.f);
    // Playing backwards collects no events. A step of zero length still gets here, and with the
    // fresh mark it collects the events at the starting time.
    if (p.time >= p.prevTime) CollectEvents(p, p.prevTime, p.time, p.fresh);
    p.fresh = false;
}

void AnimationController::CollectEvents(const Playing& p, float from, float to, bool inclusive) {
    const AnimState& s = data_->states[p.state];
    if (s.events.empty()) return;
    // The window leaves out its start and includes its end, so an event exactly on the border of
    // two steps is taken by the first and not again by the second.
    auto due = [&](float t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    if (!Loops(s)) {
        for (const auto& e : s.events)
            if (due(e.time)) pending_.push_back({&e, generation_});
        return;
    }
    // Checks each pass the step touches. With length 1 and a step from 0.9 to 2.2, passes 0 to 2
    // are tried; an event at 0.1 is compared at 0.1, 1.1 and 2.1, and the last two are due.
    const long long first = static_cast<long long>(std::floor(from / s.length));
    // Limits the work when a long step covers very many passes of a short loop; events of the
    // passes beyond the limit are left out.
    const long long last = std::min(static_cast<long long>(std::floor(to / s.length)), first + kMaxLoopsPerStep);
    for (long long k = first; k <= last; ++k)
        for (const auto& e : s.events)
            if (due(static_cast<float>(k) * s.length + e.time)) pending_.push_back({&e, generation_});
}

// The order matters: time moves first, so that transitions see the new time, then the pose is
// written, and events come last because their handlers may change the state or even the controller
// data.
void AnimationController::Advance(float deltaTime) {
    if (!data_ || cur_.state < 0 || !isActiveAndEnabled()) return;
    if (!bound_) Bind();
    pending_.clear();
    // The fade runs on the controller's speed alone, without the states' own speeds: at speed 2 a
    // fade of 0.4 seconds takes 0.2. The absolute value keeps it going forward in reversed play,
    // and speed 0 holds it still.
    const float delta = std::max(0.f, deltaTime) * std::fabs(speed);
    Step(cur_, deltaTime >= 0 ? deltaTime : 0);
    if (next_.state >= 0) {
        Step(next_, deltaTime >= 0 ? deltaTime : 0);
        fadeElapsed_ += delta;
        if (fadeElapsed_ >= fadeDuration_) {
            WritePose();  // the fade lands fully on the next state before it takes over
            cur_ = next_;
            next_ = Playing{};
            fadeElapsed_ = fadeDuration_ = 0;
        }
    }
    // Transitions wait while a fade runs. The step that completes a fade may already start the
    // next one.
    if (next_.state < 0) EvaluateTransitions();
    WritePose();
    FireEvents();
}

// ---- transitions --------------------------------------------------------------------------

bool AnimationController::ConditionsHold(const AnimTransition& t) const {
    // All conditions must hold, so an empty list does at once.
    for (const auto& c : t.conditions) {
        const int p = data_->FindParameter(c.parameter);
        const float v = params_[p];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // An exact comparison, meant for whole numbers, which a float holds exactly up to
            // 16,777,216.
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimationController::ExitTimeReached(const AnimTransition& t) const {
    if (!t.hasExitTime) return true;
    const AnimState& s = data_->states[cur_.state];
    const float now = Normalized(s, cur_.time);
    // Here the exit time counts from the start of the state and stays reached: 2.5 in a loop is
    // halfway through the third pass and holds from then on.
    if (!Loops(s) || t.exitTime >= 1) return now >= t.exitTime;
    // In a loop an exit time below 1 comes round once per pass.
    const float before = Normalized(s, cur_.prevTime);
    // True in the step that crosses the exit time. With exit time 0.75 and a step from 1.7 to 1.8,
    // the floors go from 0 to 1. If the conditions fail in that step, the next chance is one pass
    // later. The equality covers a state that stands exactly on its exit time without having
    // moved.
    return std::floor(now - t.exitTime) > std::floor(before - t.exitTime) || now == t.exitTime;
}

void AnimationController::EvaluateTransitions() {
    // Transitions from any state go before the current state's own, each list in its order, and
    // the first that fits is taken.
    for (const auto& t : data_->anyState) {
        // Without this test, a condition that stays true would restart the state it leads to at
        // every step.
        if (t.toIndex == cur_.state && !t.canTransitionToSelf) continue;
        if (ExitTimeReached(t) && ConditionsHold(t)) return StartTransition(t);
    }
    for (const auto& t : data_->states[cur_.state].transitions)
        if (ExitTimeReached(t) && ConditionsHold(t)) return StartTransition(t);
}

void AnimationController::StartTransition(const AnimTransition& t) {
    // Uses up the triggers this transition asked for. Other triggers stay set until a transition
    // that names them is taken or they are reset.
    for (const auto& c : t.conditions) {
        const int p = data_->FindParameter(c.parameter);
        if (data_->parameters[p].type == AnimParamType::Trigger) params_[p] = 0;
    }
    if (t.duration > 0) {
        BeginFade(t.toIndex, t.duration, t.offset);
        Step(next_, 0);  // events at the start of the new state are due now
    } else {
        WritePose();  // the outgoing state shows its frame for this time (a one-shot its end)
        // The same set-up as in Play, without a fade to clear, since transitions are evaluated
        // when none is running.
        ++generation_;
        cur_ = Playing{};
        cur_.state = t.toIndex;
        cur_.time = cur_.prevTime = t.offset * data_->states[t.toIndex].length;
        cur_.fresh = t.offset <= 0;
        Step(cur_, 0);
    }
}

// ---- pose ---------------------------------------------------------------------------------

int AnimationController::SlotFor(const AnimTrack& track) {
    // Slots are compared by what they drive, not by state, so the same property in two states gets
    // one index.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].Same(track)) return static_cast<int>(i);
    Slot s;
    s.property = track.property;
    s.path = track.path;
    s.name = track.name;
    s.materialIndex = track.materialIndex;
    // An empty path means the controller's own node.
    SceneNode* n = track.path.empty() ? &node() : node().Find(track.path);
    auto warn = [&](const std::string& what) {
        // Each message is given once per controller until other data is set.
        if (warned_.insert(what).second) Log::Warning(what);
    };
    if (!n) {
        warn("Animation target not found: '" + track.path + "' under " + name());
    } else {
        GameObject* go = n->gameObject();
        s.target.Reset(go);
        s.valid = true;
        if (s.property == AnimProperty::MaterialColor || s.property == AnimProperty::MaterialFloat) {
            MeshRenderer* r = go->GetComponent<MeshRenderer>();
            if (!r || track.materialIndex >= static_cast<int>(r->materials().size()) || !r->materials()[track.materialIndex]) {
                warn("Animation target has no material " + std::to_string(track.materialIndex) + ": " + go->name());
                s.valid = false;
            } else {
                s.renderer.Reset(r);
                bool cloned = false;
                // Two properties of one material, such as a colour and a float, make two slots.
                // The second finds the first here and uses the copy already made, as both reach
                // the material through the renderer.
                for (const auto& o : slots_)
                    if (o.renderer.get() == r && o.materialIndex == track.materialIndex) cloned = true;
                if (!cloned) {  // its own copy, so objects sharing the material are not animated too
                    auto mats = r->materials();
                    mats[track.materialIndex] = mats[track.materialIndex]->Clone();
                    r->SetMaterials(std::move(mats));
                }
            }
        } else if (s.property == AnimProperty::Bound) {
            s.binding = AnimationBindings::Find(track.name);
            // The value is thrown away; the call is made to learn whether the object has what the
            // property lives on.
            float probe = 0;
            if (!s.binding) {
                static std::set<std::string, std::less<>> reported;  // once per process, not per object
                if (reported.insert(track.name).second) Log::Warning("Animated property is not registered: " + track.name);
                s.valid = false;
            } else if (!s.binding->get(*go, probe)) {
                warn("Animation target lacks " + track.name + ": " + go->name());
                s.valid = false;
            }
        }
        // The rest value is whatever the object shows at this moment, so binding again in the
        // middle of an animation takes that pose as the new rest.
        if (s.valid) s.rest = s.snapshot = s.Read();
    }
    // A failed slot is stored too, which keeps one index per track and saves looking for the same
    // missing target again for the next state.
    slots_.push_back(std::move(s));
    return static_cast<int>(slots_.size()) - 1;
}

void AnimationController::Bind() {
    slots_.clear();
    // Holds, for each state, the slot index of each of its tracks in track order; WritePose relies
    // on the two orders matching.
    stateSlots_.assign(data_->states.size(), {});
    for (size_t i = 0; i < data_->states.size(); ++i)
        for (const auto& t : data_->states[i].tracks) stateSlots_[i].push_back(SlotFor(t));
    bound_ = true;
}

// Records what is shown now as the starting point of a fade, for the slots the outgoing state does
// not drive.
void AnimationController::SnapshotSlots() {
    for (auto& s : slots_)
        if (s.Live()) s.snapshot = s.Read();
}

Vec4 AnimationController::Sample(const AnimTrack& track, Slot& slot, float stateTime, const AnimState& state) {
    const float t = CurveTime(state, stateTime);
    if (track.property == AnimProperty::Rotation) {
        // Rotation curves hold Euler angles. A channel without a curve keeps the node's present
        // angle, or adds no turn when the track is additive.
        Vec3 e = track.additive ? Vec3(0) : math::EulerAngles(ToQuat(slot.Read()));
        for (int c = 0; c < 3; ++c)
            if (track.channels[c]) e[c] = track.channels[c]->Evaluate(t);
        const Quat q = math::Euler(e);
        // The additive turn is multiplied on the right, so it is applied in the axes of the rest
        // rotation.
        return FromQuat(track.additive ? ToQuat(slot.rest) * q : q);
    }
    const bool scale = track.property == AnimProperty::Scale;
    // The starting value is the one that changes nothing: 1 for an additive scale, 0 for other
    // additive tracks, and the present value otherwise, so channels without a curve are left as
    // they are.
    Vec4 v = track.additive ? Vec4(scale ? 1.f : 0.f) : slot.Read();
    for (int c = 0; c < track.ChannelCount(); ++c)
        if (track.channels[c]) v[c] = track.channels[c]->Evaluate(t);
    // Additive scale multiplies and the rest adds: with a rest of 2 and a curve value of 1.5, a
    // scale becomes 3 and a position 3.5.
    if (track.additive) v = scale ? slot.rest * v : slot.rest + v;
    return v;
}

void AnimationController::WritePose() {
    const size_t n = slots_.size();
    // Turns the per-state lists round, from slot to track, with -1 for no track. The vectors are
    // members so their memory is reused each frame.
    curTrack_.assign(n, -1);
    nextTrack_.assign(n, -1);
    const AnimState* cs = StateOf(cur_);
    const AnimState* ns = StateOf(next_);
    for (size_t i = 0; cs && i < stateSlots_[cur_.state].size(); ++i) curTrack_[stateSlots_[cur_.state][i]] = static_cast<int>(i);
    for (size_t i = 0; ns && i < stateSlots_[next_.state].size(); ++i) nextTrack_[stateSlots_[next_.state][i]] = static_cast<int>(i);
    const float w = crossFadeWeight();
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        // A property that neither state drives keeps its last value and is free for other code to
        // set.
        if (!s.Live() || (curTrack_[i] < 0 && nextTrack_[i] < 0)) continue;
        // Both samples are taken before the slot is written, so channels without a curve read the
        // same present value in both.
        Vec4 v = curTrack_[i] >= 0 ? Sample(cs->tracks[curTrack_[i]], s, cur_.time, *cs) : s.snapshot;
        if (ns) {
            // A property the incoming state does not drive fades back to its rest value, and stays
            // there once the fade has landed.
            const Vec4 b = nextTrack_[i] >= 0 ? Sample(ns->tracks[nextTrack_[i]], s, next_.time, *ns) : s.rest;
            // Rotations turn along the arc; other values blend in a straight line: from 2 to 6 at
            // weight 0.25 gives 3.
            v = s.property == AnimProperty::Rotation ? FromQuat(math::Slerp(ToQuat(v), ToQuat(b), w)) : v + (b - v) * w;
        }
        s.Write(v);
    }
}

void AnimationController::FireEvents() {
    if (pending_.empty()) return;
    auto keep = data_;  // a handler may replace the controller data
    // The list is moved out first, so a handler that calls back into Advance cannot change the
    // list being walked.
    auto events = std::move(pending_);
    pending_.clear();
    GameObject* go = gameObject();
    for (const auto& pe : events) {
        // A handler that plays, fades or resets raises the generation, and one that disables the
        // controller fails the last test; either way the remaining events of the batch are
        // dropped.
        if (pe.generation != generation_ || !go || !isActiveAndEnabled()) break;
        AnimationEventArgs args{pe.key->function, pe.key->intParameter, pe.key->floatParameter, pe.key->stringParameter};
        // Looked up for each event, since an earlier handler may have changed the object's
        // components.
        auto* receiver = go->GetComponent<AnimationEventReceiver>();
        if ((!receiver || !receiver->Dispatch(args)) && warned_.insert("event:" + args.function).second)
            Log::Warning("Animation event has no receiver: " + args.function + " on " + go->name());
    }
}

// ---- parameters and queries ---------------------------------------------------------------

int AnimationController::Param(std::string_view name, bool warn) const {
    // Gives -1 for an unknown name or without data. Setters then do nothing and getters return
    // zero or false.
    const int i = data_ ? data_->FindParameter(name) : -1;
    if (i < 0 && warn) {
        std::string msg = "Animation parameter not found: " + std::string(name);
        if (warned_.insert(msg).second) Log::Warning(msg);
    }
    return i;
}

// The trigger stays set until a transition uses it, so one set during a fade is still there when
// the fade ends.
void AnimationController::SetTrigger(std::string_view name) {
    if (int i = Param(name, true); i >= 0) params_[i] = 1;
}
void AnimationController::ResetTrigger(std::string_view name) {
    if (int i = Param(name, true); i >= 0) params_[i] = 0;
}
void AnimationController::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, true); i >= 0) params_[i] = value;
}
void AnimationController::SetInteger(std::string_view name, int value) {
    // All parameter kinds share one array of floats, which lets conditions and state speeds read
    // them alike.
    if (int i = Param(name, true); i >= 0) params_[i] = static_cast<float>(value);
}
void AnimationController::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, true); i >= 0) params_[i] = value ? 1.f : 0.f;
}
float AnimationController::GetFloat(std::string_view name) const {
    const int i = Param(name, true);
    return i >= 0 ? params_[i] : 0.f;
}
int AnimationController::GetInteger(std::string_view name) const {
    const int i = Param(name, true);
    // The cast cuts towards zero: a parameter set to 2.9 reads as 2.
    return i >= 0 ? static_cast<int>(params_[i]) : 0;
}
bool AnimationController::GetBool(std::string_view name) const {
    const int i = Param(name, true);
    return i >= 0 && params_[i] != 0;
}
bool AnimationController::HasParameter(std::string_view name) const { return Param(name, false) >= 0; }

// During a fade this is still the outgoing state. The reference points into the controller data,
// so copy the name if it must outlive that data.
const std::string& AnimationController::GetCurrentStateName() const {
    static const std::string none;
    const AnimState* s = StateOf(cur_);
    return s ? s->name : none;
}

const std::string& AnimationController::GetNextStateName() const {
    static const std::string none;
    const AnimState* s = StateOf(next_);
    return s ? s->name : none;
}

bool AnimationController::IsInState(std::string_view state) const {
    const AnimState* s = StateOf(cur_);
    return s && s->name == state;
}

bool AnimationController::HasState(std::string_view state) const { return data_ && data_->FindState(state) >= 0; }

// Passes 1 on each further loop, and also when a one-shot has ended, which callers can use to test
// for the end.
float AnimationController::normalizedTime() const {
    const AnimState* s = StateOf(cur_);
    return s ? Normalized(*s, cur_.time) : 0.f;
}

float AnimationController::nextNormalizedTime() const {
    const AnimState* s = StateOf(next_);
    return s ? Normalized(*s, next_.time) : 0.f;
}

// The length in the data, not divided by any playing speed.
float AnimationController::currentStateLength() const {
    const AnimState* s = StateOf(cur_);
    return s ? s->length : 0.f;
}

float AnimationController::GetStateLength(std::string_view state) const {
    const int i = data_ ? data_->FindState(state) : -1;
    // Returns -1 for an unknown state, which tells it apart from a state of zero length.
    return i >= 0 ? data_->states[i].length : -1.f;
}

// The share of the incoming state: 0 without a fade, and 0.25 when 0.1 of 0.4 seconds have passed.
// A fade without duration counts as complete, which avoids dividing by zero.
float AnimationController::crossFadeWeight() const {
    if (next_.state < 0) return 0;
    return fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 1.f;
}

}  // namespace tl
