#include "engine/ui/UiRect.h"

#include <cmath>

namespace tl {

Affine2 ScaleRotateAbout(Vec2 pivot, Vec2 scale, float degrees) {
    const float r = degrees * math::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // T(pivot) * R * S * T(-pivot)
    Affine2 m(1.f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    const Vec2 moved = Vec2(m[0]) * -pivot.x + Vec2(m[1]) * -pivot.y;
    m[2] = glm::vec3(moved + pivot, 1);
    return m;
}

bool QuadContains(const std::array<Vec2, 4>& q, Vec2 p) {
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q[size_t(i)], b = q[size_t((i + 1) % 4)];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        pos = pos || cross > 0;
        neg = neg || cross < 0;
    }
    // On one side of every edge (or on the edges). A collapsed quad contains nothing.
    const float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
    return !(pos && neg) && std::abs(area) > 1e-9f;
}

}  // namespace tl
