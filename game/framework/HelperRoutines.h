#pragma once
// Stand-alone routine builders: the caller starts the returned step on a component of its own.
#include <functional>

#include "engine/scene/Routine.h"
#include "game/framework/RoutineOptions.h"

namespace tl {

class HelperRoutines {
public:
    // Waits `secs` of real time, then calls `cb`.
    static RoutineStep WaitFor(float secs, std::function<void()> cb);
    // Progress without clamping: no call at the start, then t = elapsed / duration each step
    // until t >= 1 (then onComplete). `options` choose the clock and the steps; with an owner the
    // routine ends silently once the owner is gone, even on a host that outlives it.
    static RoutineStep AnimateValueChange(std::function<void(float)> onUpdate, float duration = 0.5f,
                                          std::function<void()> onComplete = nullptr, RoutineOptions options = {});
};

}  // namespace tl
