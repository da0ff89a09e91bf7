#include "game/framework/HelperRoutines.h"

#include "engine/core/Time.h"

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
                                               std::function<void()> onComplete, bool fixedUpdate) {
    return [=, started = false, start = 0.f]() mutable {
        const float now = fixedUpdate ? Time::fixedTime() : Time::time();
        const Wait next = fixedUpdate ? Wait::FixedStep() : Wait::EndOfFrame();
        if (!started) {
            started = true;
            start = now;
            return next;
        }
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
