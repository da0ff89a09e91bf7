#pragma once
#include "engine/core/Math.h"

namespace tl {

// A half line; `direction` is unit length when made by a camera.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tl
