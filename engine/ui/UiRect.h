#pragma once
// Rectangles and 2D affine transforms of the UI, in canvas units with y up.
#include <array>
#include <glm/mat3x3.hpp>
#include "engine/core/Math.h"

namespace tl {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at normalised position (0..1, 0..1) of the rect.
    Vec2 PointAt(Vec2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> Corners() const { return {Vec2(x, y), Vec2(x + width, y), Vec2(x + width, y + height), Vec2(x, y + height)}; }
    bool operator==(const UiRect&) const = default;
};

using Affine2 = glm::mat3;  // column-major, acts on (x, y, 1)

inline Vec2 Apply(const Affine2& m, Vec2 p) {
    glm::vec3 r = m * glm::vec3(p, 1.f);
    return {r.x, r.y};
}

// Scale and rotate (degrees, counter-clockwise) about `pivot`.
Affine2 ScaleRotateAbout(Vec2 pivot, Vec2 scale, float degrees);

// Whether p lies in the convex quad a, b, c, d (either winding).
bool QuadContains(const std::array<Vec2, 4>& quad, Vec2 p);

}  // namespace tl
