#pragma once
// The die's faces: face index i shows the value i + 1 and sits on the local axis below;
// opposite faces add up to 7 (the die mesh carries its pips the same way).
//   0 -> 1 up (0, 1, 0)     1 -> 2 right (1, 0, 0)   2 -> 3 back (0, 0, -1)
//   3 -> 4 forward (0, 0, 1) 4 -> 5 left (-1, 0, 0)  5 -> 6 down (0, -1, 0)
#include "engine/core/Math.h"

namespace tl {

struct DieFace {
    // Any index outside 1..5 gives the direction of index 0.
    static Vec3 IdxToFaceDir(int faceIdx);
    // The face's direction in world space for a die turned by `rotation`.
    static Vec3 GetFaceDir(const Quat& rotation, int faceIdx);
    // The first face whose world direction has a dot above 0.9 with up, or -1 (on an edge).
    static int GetUpFace(const Quat& rotation);
};

}  // namespace tl
