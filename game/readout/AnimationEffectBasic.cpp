/*
 * Plays an animation on each lend, then leaves the return to the callback given to Init; without
 * one, nothing happens when the delay ends.
 */
#include "game/readout/AnimationEffectBasic.h"

#include "engine/anim/AnimationController.h"
#include "engine/scene/GameObject.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

void AnimationEffectBasic::Awake() {
    if (!anim) anim = gameObject()->GetComponentInChildren<AnimationController>(true);
}

void AnimationEffectBasic::Init(std::function<void()> callback) { returnAction = std::move(callback); }

void AnimationEffectBasic::OnInitPoolObj() {
    PooledObject::OnInitPoolObj();
    if (AnimationController* a = anim.get(); a && !animName.empty()) a->Play(animName, 0);
    // The callback is looked up when the delay ends, so an Init after the lend still counts.
    RoutineHelper::DelayedCall(returnDuration, [this] {
        if (returnAction) returnAction();
    }, {.owner = this});
}

}  // namespace tl
