#include "game/board/CameraFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tl {

namespace {

constexpr float kNear = 0.5f;     // points closer than this to the camera count as outside
constexpr float kFarthest = 1e4f; // how far back a fit may stand
constexpr int kSteps = 60;        // bisection steps (far below a millimetre)

float TanHalf(const CameraLens& lens) {
    return std::tan(math::Clamp(lens.fieldOfView, 1e-3f, 179.f) * math::kDeg2Rad * 0.5f);
}

// Largest d in [0, limit] with fits(d), given fits(0); fits must hold on an interval from 0.
template <typename F> float Reach(float limit, F&& fits) {
    if (fits(limit)) return limit;
    float lo = 0, hi = limit;
    for (int i = 0; i < kSteps; ++i) {
        const float mid = 0.5f * (lo + hi);
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

Vec3 ProjectToViewport(const CameraLens& lens, const Vec3& position, const Vec3& world) {
    const Vec3 local = math::Rotate(glm::inverse(lens.rotation), world - position);
    const float t = TanHalf(lens);
    const float z = std::max(local.z, 1e-6f);
    return {0.5f + 0.5f * local.x / (z * t * lens.aspect), 0.5f + 0.5f * local.y / (z * t), local.z};
}

bool AllInside(const std::vector<Vec3>& points, const CameraLens& lens, const Vec3& position, const ViewArea& area) {
    for (const Vec3& p : points) {
        const Vec3 v = ProjectToViewport(lens, position, p);
        if (v.z < kNear || !area.Contains({v.x, v.y})) return false;
    }
    return true;
}

Vec3 FitPosition(const std::vector<Vec3>& points, const CameraLens& lens, const ViewArea& area) {
    if (points.empty()) return {0, 0, 0};
    // In the camera's frame around the points' centre the camera moves by t; a point q then sits
    // at q - t, and "inside" is two linear bounds per axis: lo * depth <= q - t <= hi * depth.
    Vec3 centre(0);
    for (const Vec3& p : points) centre += p;
    centre /= static_cast<float>(points.size());
    const Quat toLocal = glm::inverse(lens.rotation);
    std::vector<Vec3> local;
    local.reserve(points.size());
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& p : points) {
        local.push_back(math::Rotate(toLocal, p - centre));
        nearest = std::min(nearest, local.back().z);
    }
    const float th = TanHalf(lens), tw = th * lens.aspect;
    const Vec2 loSlope{(2 * area.left - 1) * tw, (2 * area.bottom - 1) * th};
    const Vec2 hiSlope{(2 * area.right - 1) * tw, (2 * area.top - 1) * th};
    // The camera's sideways and vertical room at depth offset tz: [lo, hi] per axis.
    auto room = [&](float tz, Vec2& lo, Vec2& hi) {
        lo = Vec2(-std::numeric_limits<float>::max());
        hi = Vec2(std::numeric_limits<float>::max());
        for (const Vec3& q : local) {
            const float d = q.z - tz;
            for (int a = 0; a < 2; ++a) {
                lo[a] = std::max(lo[a], q[a] - hiSlope[a] * d);
                hi[a] = std::min(hi[a], q[a] - loSlope[a] * d);
            }
        }
    };
    auto fits = [&](float tz) {
        Vec2 lo, hi;
        room(tz, lo, hi);
        return lo.x <= hi.x && lo.y <= hi.y;
    };
    // Bisect for the closest depth that still fits; moving back only ever widens the room.
    float back = nearest - kFarthest, front = nearest - kNear;
    if (fits(front)) {
        back = front;
    } else {
        for (int i = 0; i < kSteps; ++i) {
            const float mid = 0.5f * (back + front);
            (fits(mid) ? back : front) = mid;
        }
    }
    Vec2 lo, hi;
    room(back, lo, hi);
    const Vec3 t{0.5f * (lo.x + hi.x), 0.5f * (lo.y + hi.y), back};
    return centre + math::Rotate(lens.rotation, t);
}

PanBox PanRange(const std::vector<Vec3>& points, const CameraLens& lens, const Vec3& rest, const ViewArea& area) {
    PanBox box{rest.x, rest.x, rest.z, rest.z};
    if (!AllInside(points, lens, rest, area)) return box;
    constexpr float kLimit = 100.f;
    auto along = [&](Vec3 dir) {
        return Reach(kLimit, [&](float d) { return AllInside(points, lens, rest + dir * d, area); });
    };
    const float right = along({1, 0, 0}), left = along({-1, 0, 0});
    const float ahead = along({0, 0, 1}), behind = along({0, 0, -1});
    // The room along each axis alone; shrink the box towards rest until its corners fit too.
    const float s = Reach(1.f, [&](float k) {
        for (float x : {rest.x - left * k, rest.x + right * k})
            for (float z : {rest.z - behind * k, rest.z + ahead * k})
                if (!AllInside(points, lens, {x, rest.y, z}, area)) return false;
        return true;
    });
    return {rest.x - left * s, rest.x + right * s, rest.z - behind * s, rest.z + ahead * s};
}

}  // namespace tl
