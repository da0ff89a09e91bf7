#pragma once
// Plays an AnimationControllerData on its object: one current state, optionally cross-fading
// into a next one; parameters drive transitions and speeds; tracks write local pose, material
// properties and bound properties of the object or its named children; events call handlers
// registered on the same object (AnimationEvents.h).
//
// Each Update advances by the frame's game time (real time with useUnscaledTime), then writes
// the pose. A disabled controller, or one on an inactive object, writes nothing and fires
// nothing. When disabled or deactivated it goes back to its default state and parameter
// defaults (unless keepStateOnDisable), so a Play issued while inactive still stands when the
// object is activated again.
//
// Events fire once per pass over their time, also when a long frame skips past them (every
// loop a frame covers, up to kMaxLoopsPerStep). Play from the start includes events at time 0;
// Play at a later normalized time skips events at that exact time. Going backwards fires none.
//
// A state writes only the properties it has tracks for. In a cross-fade, a property only the
// next state animates starts from the value it had when the fade began, and one only the
// current state animates returns to the value it had when bound (its rest value).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include "engine/anim/AnimationData.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class GameObject;
class Material;
class MeshRenderer;
struct BoundProperty;

class AnimationController : public Component {
public:
    static constexpr int kMaxLoopsPerStep = 64;

    AnimationController() = default;
    explicit AnimationController(std::shared_ptr<const AnimationControllerData> data);
    // Loads content/anim/<controllerName>.json (an error line and no controller on failure).
    explicit AnimationController(const std::string& controllerName);
    ~AnimationController() override;

    // Replaces the controller data: default state at time 0, parameters at their defaults,
    // useUnscaledTime from the data; the targets are bound again on the next step.
    void SetController(std::shared_ptr<const AnimationControllerData> data);
    bool LoadController(const std::string& controllerName);
    const AnimationControllerData* controller() const { return data_.get(); }

    bool useUnscaledTime = false;
    float speed = 1;                  // multiplies every state's speed
    bool keepStateOnDisable = false;

    // Starts the state at a normalized time (0 the start, 1 the end), ending any cross-fade.
    // An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    // Starts the state from its start unless it is already the current state.
    void PlayUnlessCurrent(std::string_view state);
    // Fades from the current pose into the state over `duration` seconds.
    void CrossFade(std::string_view state, float duration, float normalizedOffset = 0);
    // Advances by `deltaTime` seconds and writes the pose; Advance(0) applies it at once.
    void Advance(float deltaTime);
    void ApplyNow() { Advance(0); }
    // Finds the targets again (after the hierarchy under the object changed).
    void Rebind() { bound_ = false; }

    // Parameters. An unknown name logs a warning (once per name) and is ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // triggers too: set and not yet consumed
    bool HasParameter(std::string_view name) const;

    // The current state (the one faded from during a cross-fade).
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view state) const;
    bool HasState(std::string_view state) const;
    // Time in the current state over its length; counts loops (1.5 = half way through the
    // second pass). A zero-length state reads 1.
    float normalizedTime() const;
    float currentStateTime() const { return cur_.time; }  // seconds of state time
    float currentStateLength() const;
    float GetStateLength(std::string_view state) const;   // -1 for an unknown state
    bool IsInTransition() const { return next_.state >= 0; }
    const std::string& GetNextStateName() const;          // empty when not fading
    float nextNormalizedTime() const;
    // Weight of the next state in the cross-fade, 0 when not fading.
    float crossFadeWeight() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;      // seconds of state time, counting loops
        float prevTime = 0;  // before the last step
        bool fresh = true;   // events exactly at `time` are still due
    };
    struct Slot;  // one animated property of one target

    void ResetToDefault();
    void Bind();
    int SlotFor(const AnimTrack& track);
    void Step(Playing& p, float delta);
    void CollectEvents(const Playing& p, float from, float to, bool inclusive);
    bool ConditionsHold(const AnimTransition& t) const;
    bool ExitTimeReached(const AnimTransition& t) const;
    void EvaluateTransitions();
    void StartTransition(const AnimTransition& t);
    void BeginFade(int state, float duration, float normalizedOffset);
    void SnapshotSlots();
    void WritePose();
    Vec4 Sample(const AnimTrack& track, Slot& slot, float stateTime, const AnimState& state);
    void FireEvents();
    float StateSpeed(const AnimState& s) const;
    int Param(std::string_view name, bool warn) const;
    const AnimState* StateOf(const Playing& p) const;

    std::shared_ptr<const AnimationControllerData> data_;
    std::vector<float> params_;
    Playing cur_, next_;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    unsigned generation_ = 0;  // bumped by Play/CrossFade/transitions: stale events are dropped

    bool bound_ = false;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> stateSlots_;  // per state: the slot of each track (-1 unbound)
    std::vector<int> curTrack_, nextTrack_;     // scratch: per slot, the track of each state

    struct PendingEvent { const AnimEventKey* key; unsigned generation; };
    std::vector<PendingEvent> pending_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace tl
