#pragma once
// Vector, rotation and colour types under the game's names, over glm.
// Conventions: +X right, +Y up, +Z forward. A look rotation turns +Z onto the look direction.
// Euler angles (degrees) apply Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    // Parses "#RRGGBB" or "#RRGGBBAA"; returns false and leaves out untouched on bad text.
    static bool FromHex(const char* text, Color& out);
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;
constexpr float kEpsilon = 1e-5f;

inline constexpr Vec3 Forward() { return {0, 0, 1}; }
inline constexpr Vec3 Up() { return {0, 1, 0}; }
inline constexpr Vec3 Right() { return {1, 0, 0}; }
inline Quat Identity() { return Quat(1, 0, 0, 0); }

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t);           // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);    // clamped; 0 when a == b
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  // t clamped
Color Lerp(const Color& a, const Color& b, float t);  // t clamped
Quat Nlerp(const Quat& a, const Quat& b, float t);     // normalised linear, shortest path, t clamped
Quat Slerp(const Quat& a, const Quat& b, float t);     // t clamped
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Turns `from` towards `to` by at most maxDegrees.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);       // degrees in [0, 180]
float Angle(const Vec3& a, const Vec3& b);       // degrees in [0, 180]
float DeltaAngle(float current, float target);   // shortest signed difference in degrees, (-180, 180]
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
// Round half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
int RoundToInt(float v);
float Round(float v);
int FloorToInt(float v);
int CeilToInt(float v);
bool Approximately(float a, float b);              // within 1e-6, relative for large values

// Rotation from Euler angles in degrees: Z first, then X, then Y.
Quat Euler(float xDeg, float yDeg, float zDeg);
Quat Euler(const Vec3& deg);
Vec3 EulerAngles(const Quat& q);                 // degrees, each in [0, 360)
Quat AngleAxis(float deg, const Vec3& axis);
// A rotation that turns +Z onto `forward` and keeps `up` as near +Y as it can.
// A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
Quat FromToRotation(const Vec3& from, const Vec3& to);
Vec3 Rotate(const Quat& q, const Vec3& v);
Vec3 Normalize(const Vec3& v);                   // shorter than kEpsilon gives zero
float Magnitude(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
// Classic 2D Perlin noise mapped into [0, 1].
float PerlinNoise(float x, float y);

Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);

}  // namespace math
}  // namespace tl
