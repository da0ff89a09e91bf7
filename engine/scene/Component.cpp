/*
 * Keeps a component's enabled and awake state and leaves hook delivery and routines to
 * SceneRuntime. node() needs an owner, while name() copes without one.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneRuntime.h"

namespace tl {

SceneNode& Component::node() const { return owner_->node(); }

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A change made during Awake is not synced here; EnsureAwake syncs once after Awake returns,
    // with the final state.
    if (owner_ && awoken_ && !inAwake_) SceneRuntime::Get().SyncComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return owner_ && enabled_ && owner_->activeInHierarchy();
}

void Component::EnsureAwake() {
    if (awoken_ || !owner_) return;
    // Set before the call, so a nested EnsureAwake from inside Awake returns at once.
    awoken_ = true;
    inAwake_ = true;
    Awake();
    inAwake_ = false;
    if (owner_ && owner_->activeInHierarchy()) SceneRuntime::Get().SyncComponent(this);
}

RoutineHandle Component::StartRoutine(RoutineStep step) {
    return SceneRuntime::Get().StartRoutine(this, std::move(step), {}, false);
}

RoutineHandle Component::StartRoutine(RoutineStep step, std::weak_ptr<const void> owner) {
    // The final true marks the routine as tied to an owner, which an empty weak_ptr alone could
    // not show.
    return SceneRuntime::Get().StartRoutine(this, std::move(step), std::move(owner), true);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) SceneRuntime::Get().StopRoutine(handle.id);
}

void Component::StopAllRoutines() { SceneRuntime::Get().StopRoutinesOf(this); }

}  // namespace tl
