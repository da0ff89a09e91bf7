/*
 * Implements the colour parsing, interpolation, angle, rotation and noise arithmetic, with glm
 * doing the vector and quaternion work. Nothing here keeps state, so a result depends only on the
 * arguments. The small scalar helpers carry the rest: Clamp01 bounds blend factors, Repeat
 * underlies the angle difference and the ping-pong, and SaturatingInt ends the rounding to int.
 * Rotation builders return a fixed fallback for vectors too short to normalise. Euler and
 * EulerAngles rely on the same axis order, so a change to one needs the matching change in the
 * other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

namespace tl {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Float to int without undefined behaviour: out-of-range values saturate, NaN gives 0.
int SaturatingInt(float v) {
    if (std::isnan(v)) return 0;
    // The literal rounds to 2^31 as a float, one more than INT_MAX. The next float below it is
    // 2147483520, which fits, so the cast further down only sees values an int can hold.
    if (v >= 2147483647.f) return INT_MAX;
    if (v <= -2147483648.f) return INT_MIN;
    return static_cast<int>(v);
}

// fmod keeps the sign of its first argument, so -30 stays -30 and the added turn makes it 330. The
// result is in [0, 360).
float WrapDegrees(float deg) {
    float d = std::fmod(deg, 360.f);
    if (d < 0) d += 360.f;
    if (d >= 360.f) d = 0;  // -tiny + 360 can round up to 360
    return d;
}

}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 1 and is only overwritten by an eight-digit string.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        // Pair i sits at text[1 + 2i], after the '#'. In "#FF8000" the green pair is "80", giving
        // 8 * 16 + 0 = 128 and 128 / 255, about 0.502.
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

namespace math {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) {
    // Avoids 0 / 0 or a division by zero on an empty range. A reversed range still works: a = 20,
    // b = 10, v = 15 gives -5 / -10 = 0.5.
    if (a == b) return 0;
    return Clamp01((v - a) / (b - a));
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

Quat Nlerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation, but blending across a negative dot would take the long way
    // round, so b is flipped into a's half first.
    const Quat target = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1 - t) + target * t);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));  // glm takes the shorter arc
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself, not a sum, means repeated calls arrive exactly and never swing past
    // it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 diff = target - current;
    const float dist = glm::length(diff);
    // The separate zero test matters when maxDelta is negative: the first test then fails for
    // equal points, and diff / dist would divide by zero.
    if (dist <= maxDelta || dist == 0) return target;
    return current + diff / dist * maxDelta;
}

// Turns the step into a slerp fraction: 90 degrees apart with maxDegrees 30 gives t = 1/3. Angle
// measures the shorter arc, the same one slerp follows, so the fraction matches the path.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    const float t = std::min(1.f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

float Angle(const Quat& a, const Quat& b) {
    // atan2 of the relative rotation stays precise near 0, where acos of the dot does not.
    const Quat rel = glm::conjugate(a) * b;
    // The vector part's length is the sine of half the angle and |w| its cosine. Taking |w| makes
    // q and -q measure the same and keeps the doubled result within 180.
    const float s = glm::length(Vec3(rel.x, rel.y, rel.z));
    return 2.f * std::atan2(s, std::fabs(rel.w)) * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN, hence the clamp.
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

float DeltaAngle(float current, float target) {
    // Repeat brings the difference into one turn, and anything over half a turn becomes negative.
    // From 350 to 10: -340 repeats to 20. From 10 to 350: 340 becomes -20. Exactly 180 stays
    // positive.
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

// floor, unlike fmod, rounds down for negative t too: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp absorbs rounding in the division, so the result can equal length itself. length must not
// be zero.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    // Folds t into a there-and-back period of twice the length. With length 3, t = 4 gives 3 - |4
    // - 3| = 2, already on the way back.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently: t = 0.25 becomes
    // 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.f - 2.f * t);
    return from + (to - from) * t;
}

float Round(float v) {
    if (!std::isfinite(v)) return v;
    // Exact for floats: floor(v) and v - floor(v) are representable.
    const float lower = std::floor(v);
    const float frac = v - lower;
    if (frac < 0.5f) return lower;
    if (frac > 0.5f) return lower + 1.f;
    // An exact half goes to the even neighbour. 2.5 has lower 2, which is even, and stays 2; -0.5
    // has lower -1, where fmod gives -1, so it goes up to 0.
    return std::fmod(lower, 2.f) == 0 ? lower : lower + 1.f;
}

int RoundToInt(float v) { return SaturatingInt(Round(v)); }
int FloorToInt(float v) { return SaturatingInt(std::floor(v)); }
int CeilToInt(float v) { return SaturatingInt(std::ceil(v)); }

bool Approximately(float a, float b) {
    // Relative for large magnitudes, a millionth near zero.
    return std::fabs(b - a) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

Quat Euler(float xDeg, float yDeg, float zDeg) {
    const Quat qx = glm::angleAxis(xDeg * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(yDeg * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(zDeg * kDeg2Rad, Vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, so this product order is what sets the order of
    // the axes.
    return qy * qx * qz;
}

Quat Euler(const Vec3& deg) { return Euler(deg.x, deg.y, deg.z); }

Vec3 EulerAngles(const Quat& q) {
    // R = Ry * Rx * Rz; with m(row, col): m(1,2) = -sin x, m(1,0)/m(1,1) give z, m(0,2)/m(2,2) give y.
    // Worked in double: near the poles y and z alone are ill-conditioned in float.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    const double sx = -at(1, 2);
    // This is |cos x|, never negative, so x comes out between -90 and 90 before wrapping. A
    // rotation built with x = 100 therefore returns as different angles for the same rotation.
    const double cx = std::sqrt(at(1, 0) * at(1, 0) + at(1, 1) * at(1, 1));
    const double x = std::atan2(sx, cx);
    double y, z;
    if (cx > 1e-9) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y and z together are defined; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(static_cast<float>(x * kToDeg)), WrapDegrees(static_cast<float>(y * kToDeg)),
            WrapDegrees(static_cast<float>(z * kToDeg))};
}

Quat AngleAxis(float deg, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return Identity();
    return glm::angleAxis(deg * kDeg2Rad, axis / len);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float flen = glm::length(forward);
    // Written as a negated comparison so that a NaN length also takes the fallback.
    if (!(flen > 1e-12f)) return Identity();
    const Vec3 f = forward / flen;
    // The order of this cross product sets the handedness: up +Y and forward +Z give right +X. up
    // need not be unit length or perpendicular to forward, since right is normalised and newUp is
    // rebuilt from it.
    Vec3 right = glm::cross(up, f);
    const float rlen = glm::length(right);
    if (!(rlen > 1e-6f)) return FromToRotation(Forward(), f);  // up is parallel to forward
    right /= rlen;
    const Vec3 newUp = glm::cross(f, right);
    // Columns are where +X, +Y, +Z go.
    return glm::normalize(glm::quat_cast(glm::mat3(right, newUp, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const float la = glm::length(from), lb = glm::length(to);
    if (la < 1e-12f || lb < 1e-12f) return Identity();
    const Vec3 a = from / la, b = to / lb;
    const float d = glm::dot(a, b);
    if (d >= 1.f - 1e-6f) return Identity();
    // For opposite vectors the cross product used below shrinks to nothing and 1 + d to zero, so
    // the axis has to be chosen separately.
    if (d <= -1.f + 1e-6f) {
        // Half turn about any axis perpendicular to `a`.
        Vec3 axis = glm::cross(a, Vec3(1, 0, 0));
        // When a lies almost along X, its cross product with X is too short to normalise, so Y is
        // used instead.
        if (glm::length(axis) < 1e-3f) axis = glm::cross(a, Vec3(0, 1, 0));
        axis = glm::normalize(axis);
        return Quat(0, axis.x, axis.y, axis.z);
    }
    const Vec3 c = glm::cross(a, b);
    // Normalising (1 + cos, cross) gives the half-angle quaternion without trigonometry. From +X
    // to +Y: d = 0 and c = (0, 0, 1), so (1, 0, 0, 1) normalises to a 90 degree turn about Z.
    return glm::normalize(Quat(1.f + d, c.x, c.y, c.z));
}

Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }

Vec3 Normalize(const Vec3& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3(0);
}

float Magnitude(const Vec3& v) { return glm::length(v); }
float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const float sq = glm::dot(normal, normal);
    if (sq < 1e-12f) return v;
    // Dividing by the squared length lets normal have any length. For v = (1, 3, 0) and normal (0,
    // 2, 0) the factor is 6 / 4 = 1.5, leaving (1, 0, 0).
    return v - normal * (glm::dot(v, normal) / sq);
}

namespace {

// Integer lattice hash: no tables, no global state.
uint32_t HashLattice(uint32_t x, uint32_t y) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ 0x9e3779b9u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot of the lattice point's gradient, one of the four diagonals (+-1, +-1), with the offset.
float Gradient(uint32_t x, uint32_t y, float dx, float dy) {
    const uint32_t h = HashLattice(x, y) >> 30;
    return ((h & 1) ? -dx : dx) + ((h & 2) ? -dy : dy);
}

// Goes from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells join
// without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

uint32_t LatticeCoord(double floored) {
    // Wraps far coordinates instead of overflowing.
    const double c = std::clamp(floored, -1e15, 1e15);
    // Going through int64 makes negatives wrap modulo 2^32: -1 becomes 0xFFFFFFFF, and adding 1
    // gives 0, so the lattice continues unbroken across the origin.
    return static_cast<uint32_t>(static_cast<int64_t>(c));
}

}  // namespace

// Blends the gradient values of the four surrounding lattice corners, first along x, then along y.
// At whole-number coordinates the offsets and fades are zero, so the result is exactly 0.5;
// callers need fractional steps to see variation.
float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    const float dx = static_cast<float>(x - fx), dy = static_cast<float>(y - fy);
    const uint32_t ix = LatticeCoord(fx), iy = LatticeCoord(fy);
    const float n00 = Gradient(ix, iy, dx, dy);
    const float n10 = Gradient(ix + 1, iy, dx - 1, dy);
    const float n01 = Gradient(ix, iy + 1, dx, dy - 1);
    const float n11 = Gradient(ix + 1, iy + 1, dx - 1, dy - 1);
    const float u = Fade(dx), v = Fade(dy);
    const float nx0 = n00 + (n10 - n00) * u;
    const float nx1 = n01 + (n11 - n01) * u;
    const float n = nx0 + (nx1 - nx0) * v;  // within [-1, 1] for diagonal gradients
    return Clamp01(0.5f * (n + 1.f));
}

Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s) {
    // A point is scaled first, then rotated, then moved, so s acts along the object's own axes and
    // t is not affected by r or s.
    Mat4 m = glm::translate(Mat4(1.f), t) * glm::mat4_cast(r);
    return glm::scale(m, s);
}

}  // namespace math
}  // namespace tl
