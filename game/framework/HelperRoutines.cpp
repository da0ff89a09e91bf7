/*
 * Builds step functions that keep their progress in captured variables: each call does one stage
 * and returns the wait before the next. Nothing runs until the caller starts the result.
 */
#include "game/framework/HelperRoutines.h"

#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

RoutineStep HelperRoutines::WaitFor(float secs, std::function<void()> cb) {
    return [secs, cb = std::move(cb), waited = false]() mutable {
        if (!waited) {
            waited = true;
            return Wait::ForSeconds(secs, true);
        }
        if (cb) cb();
        return Wait::Done();
    };
}

RoutineStep HelperRoutines::AnimateValueChange(std::function<void(float)> onUpdate, float duration,
                                               std::function<void()> onComplete, RoutineOptions options) {
    const bool owned = options.owner != nullptr;
    // The weak token shows the owner's end without keeping it alive. An empty weak_ptr also counts
    // as expired, so `owned` is needed to let ownerless routines run.
    std::weak_ptr<const void> owner = owned ? options.owner->LifetimeToken() : std::weak_ptr<const void>();
    options.owner = nullptr;  // only the token is read from here on
    return [=, started = false, start = 0.f]() mutable {
        if (owned && owner.expired()) return Wait::Done();
        const float now = RoutineHelper::GetCurrentTime(options);
        const Wait next = options.fixedUpdate ? Wait::FixedStep() : Wait::EndOfFrame();
        if (!started) {
            started = true;
            start = now;
            return next;
        }
        // With a duration of 0.5, a step 0.52 s after the start passes 1.04 to onUpdate and ends
        // the routine.
        const float t = duration > 0 ? (now - start) / duration : 1.f;
        if (onUpdate) onUpdate(t);
        if (t >= 1) {
            if (onComplete) onComplete();
            return Wait::Done();
        }
        return next;
    };
}

}  // namespace tl
