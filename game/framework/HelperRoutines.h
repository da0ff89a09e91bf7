#pragma once
// Stand-alone routine builders: the caller starts the returned step on a component of its own.
#include <functional>
#include "engine/scene/Routine.h"

namespace tl {

class HelperRoutines {
public:
    // Waits `secs` of real time, then calls `cb`.
    static RoutineStep WaitFor(float secs, std::function<void()> cb);
    // Progress without clamping: no call at the start, then t = elapsed / duration each step
    // until t >= 1 (then onComplete).
    static RoutineStep AnimateValueChange(std::function<void(float)> onUpdate, float duration = 0.5f,
                                          std::function<void()> onComplete = nullptr, bool fixedUpdate = false);
};

}  // namespace tl
