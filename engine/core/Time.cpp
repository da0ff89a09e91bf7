#include "engine/core/Time.h"

namespace tl {

Time::State Time::s_;

void Time::SetTimeScale(float scale) {
    // Also catches NaN, which would otherwise poison every clock.
    s_.timeScale = scale > 0 ? scale : 0.f;
}

}  // namespace tl
