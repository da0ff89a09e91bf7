/*
 * Maps face indices to the die's local axes, and a rotation back to the face on top.
 */
#include "game/board/DieFace.h"

namespace tl {

Vec3 DieFace::IdxToFaceDir(int faceIdx) {
    switch (faceIdx) {
        case 1: return {1, 0, 0};
        case 2: return {0, 0, -1};
        case 3: return {0, 0, 1};
        case 4: return {-1, 0, 0};
        case 5: return {0, -1, 0};
        default: return {0, 1, 0};
    }
}

Vec3 DieFace::GetFaceDir(const Quat& rotation, int faceIdx) { return math::Rotate(rotation, IdxToFaceDir(faceIdx)); }

int DieFace::GetUpFace(const Quat& rotation) {
    // 0.9 allows about 25 degrees of tilt; faces point at least 90 degrees apart, so at most one
    // passes.
    for (int f = 0; f < 6; ++f)
        if (glm::dot(GetFaceDir(rotation, f), math::Up()) > 0.9f) return f;
    return -1;
}

}  // namespace tl
