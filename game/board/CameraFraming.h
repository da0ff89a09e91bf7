#pragma once
// Where the board camera stands, worked out from what it must show: for a fixed rotation and
// field of view, the closest position from which a set of points (the board's bounds) lies
// inside a part of the screen, and the box in which the camera may pan with them still inside.
// The poses then fit every screen, from a 9:16 phone to a 9:21 one and a 3:4 tablet.
#include <vector>
#include "engine/core/Math.h"

namespace tl {

// A part of the screen in viewport units (0..1 of its width and height, origin bottom-left).
struct ViewArea {
    float left = 0, bottom = 0, right = 1, top = 1;

    // Smaller by `x` of the width on the left and right and `y` of the height at the bottom and top.
    ViewArea Inset(float x, float y) const { return {left + x, bottom + y, right - x, top - y}; }
    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool operator==(const ViewArea& o) const {
        return left == o.left && bottom == o.bottom && right == o.right && top == o.top;
    }
    bool operator!=(const ViewArea& o) const { return !(*this == o); }
};

// A perspective view without its position; the same projection as Camera.
struct CameraLens {
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 25;  // vertical, degrees
    float aspect = 9.f / 16.f;
};

// The viewport point of `world` seen from `position` (z: depth in front of the camera).
Vec3 ProjectToViewport(const CameraLens& lens, const Vec3& position, const Vec3& world);
// Every point in front of the camera and inside `area`.
bool AllInside(const std::vector<Vec3>& points, const CameraLens& lens, const Vec3& position, const ViewArea& area);

// The closest position from which every point lies inside `area`. One direction of the
// screen is then tight; the room left in the other is shared evenly.
Vec3 FitPosition(const std::vector<Vec3>& points, const CameraLens& lens, const ViewArea& area);

// Camera positions at the height of `rest`, x in [minX, maxX] and z in [minZ, maxZ].
struct PanBox {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    Vec3 Clamp(const Vec3& p) const { return {math::Clamp(p.x, minX, maxX), p.y, math::Clamp(p.z, minZ, maxZ)}; }
};
// The largest box around `rest` (which must show every point inside `area`) from all of whose
// positions every point stays inside `area`; just `rest` when it does not.
PanBox PanRange(const std::vector<Vec3>& points, const CameraLens& lens, const Vec3& rest, const ViewArea& area);

}  // namespace tl
