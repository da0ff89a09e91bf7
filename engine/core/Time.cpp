#include "engine/core/Time.h"

namespace tl {

void Time::SetTimeScale(float scale) {
    // Also catches NaN, which would otherwise poison every clock.
    Mutable().timeScale = scale > 0 ? scale : 0.f;
}

}  // namespace tl
