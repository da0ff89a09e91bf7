/*
 * Plays a screen's animations through the AnimationController on the same object, and raises the
 * open and close completion events when the matching animation events fire. Without a controller,
 * playing does nothing and no state is reported as present.
 */
#include "game/screens/ControllerScreenAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "game/screens/UI_ElementBase.h"

namespace tl {

namespace {
// CurrentState returns a reference, so its fallback must outlive the call.
const std::string kNoState;
}

AnimationController* ControllerScreenAnimator::controller() const {
    // Looked up on first use and again for as long as none is found.
    if (!controller_) controller_ = GetComponent<AnimationController>();
    return controller_.get();
}

void ControllerScreenAnimator::Awake() {
    for (const char* e : {UI_ElementBase::kOpenAnimationCompleteEvent, UI_ElementBase::kCloseAnimationCompleteEvent}) {
        const std::string name = e;
        RegisterAnimationEvent(*this, name, [this, name] { RaiseEvent(name); });
    }
}

bool ControllerScreenAnimator::HasState(const std::string& state) const {
    AnimationController* c = controller();
    return c && c->HasState(state);
}

void ControllerScreenAnimator::Play(const std::string& state) {
    if (AnimationController* c = controller()) c->PlayUnlessCurrent(state);
}

void ControllerScreenAnimator::Restart(const std::string& state) {
    if (AnimationController* c = controller()) {
        // Unlike Play, this starts the state over even when it is already current, and applies it
        // at once.
        c->Play(state, 0);
        c->ApplyNow();
    }
}

const std::string& ControllerScreenAnimator::CurrentState() const {
    AnimationController* c = controller();
    return c ? c->GetCurrentStateName() : kNoState;
}

}  // namespace tl
