#pragma once
// A piece of behaviour on a scene object. The engine calls its hooks:
//   Awake        once, when its object is first active in the hierarchy (also while the
//                component is disabled; for a copied template, inside the copy call)
//   OnEnable     when it becomes enabled and active (not when disabled during its own Awake)
//   Start        once, before its first FixedUpdate/Update, once enabled and active
//   FixedUpdate  every physics step; Update every frame; LateUpdate after the frame's updates
//   OnTrigger*/OnCollision*  from the physics layer after a step
//   OnDisable    when disabled, deactivated, destroyed or unloaded (if it was enabled)
//   OnDestroy    when destroyed, if Awake ran
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace tl {

class GameObject;
class SceneNode;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    SceneNode& node() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // Runs Awake now if it has not run yet (for lookups that find a component before its
    // object was ever active). Does nothing on a second call.
    void EnsureAwake();

    // Routines on this component: the first step runs inside the call. They stop when the
    // component's object is destroyed or deactivated.
    RoutineHandle StartRoutine(RoutineStep step);
    // The same, and the routine also ends (without another step) once `owner` is gone.
    RoutineHandle StartRoutine(RoutineStep step, std::weak_ptr<const void> owner);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <typename T> T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // FixedUpdate, Update and LateUpdate (below, private): override them in any section.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks; `other` is the other object's component that owns the collider.
    virtual void OnTriggerEnter(Component* /*other*/) {}
    virtual void OnTriggerStay(Component* /*other*/) {}
    virtual void OnTriggerExit(Component* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*c*/) {}
    virtual void OnCollisionStay(const Collision& /*c*/) {}
    virtual void OnCollisionExit(const Collision& /*c*/) {}

private:
    friend class GameObject;
    friend class SceneRuntime;
    friend class PhysicsDispatch;

    // The per-frame hooks. These defaults are private, so they run only when a class does not
    // override the hook: then they note it, and the frame's walk of that hook skips this one
    // (an object whose components all lack it leaves that walk's list).
    enum : unsigned char { kLacksFixedUpdate = 1, kLacksUpdate = 2, kLacksLateUpdate = 4 };
    virtual void FixedUpdate() { lacks_ |= kLacksFixedUpdate; }
    virtual void Update() { lacks_ |= kLacksUpdate; }
    virtual void LateUpdate() { lacks_ |= kLacksLateUpdate; }
    unsigned char lacks_ = 0;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;   // OnEnable delivered and OnDisable not yet
    bool inAwake_ = false;
    bool hadRoutines_ = false;  // a routine was started on it: stopping them needs a look
    unsigned walkStamp_ = 0;    // the last per-phase walk that called it, so a move can't repeat it
};

// What a contact callback receives.
struct Collision {
    Component* other = nullptr;  // a component on the other body's object
    Vec3 point{0, 0, 0};         // world contact point
    Vec3 normal{0, 1, 0};        // pointing from the other body towards this one
    float relativeSpeed = 0;
};

}  // namespace tl


// GetComponent's body needs GameObject; including it here keeps Component.h enough on its own.
#include "engine/scene/GameObject.h"
