#pragma once
// The tuning a content file gave at start, or the type's defaults where it did not read: that
// was reported at start, and the defaults keep a test scene going.
#include <memory>
#include "engine/scene/Resources.h"

namespace tl {

template <typename T>
std::shared_ptr<T> TuningOrDefaults(const char* asset) {
    if (auto t = Resources::Load<T>(asset)) return t;
    return std::make_shared<T>();
}

}  // namespace tl
