/*
 * Turns camera settings and the node's pose into view and projection matrices, and converts points
 * between world, viewport and screen space. Screen conversions go through viewport space, so the
 * camera's rect is applied in one place per direction. Enabled cameras sit in a list kept per
 * engine context, filled by OnEnable and emptied by OnDisable or the destructor; Main searches it
 * in that order.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/EngineContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {
// The enabled ones of the current engine.
struct Cameras {
    std::vector<Camera*> all;
};
std::vector<Camera*>& CameraRegistry() { return EngineContext::Current().Get<Cameras>().all; }
void Unregister(Camera* c) {
    auto& all = CameraRegistry();
    all.erase(std::remove(all.begin(), all.end(), c), all.end());
}
}  // namespace

Camera::~Camera() { Unregister(this); }
void Camera::OnEnable() {
    // Removing first keeps a camera listed once even if it is enabled twice; it then moves to the
    // end.
    Unregister(this);
    CameraRegistry().push_back(this);
}
void Camera::OnDisable() { Unregister(this); }
const std::vector<Camera*>& Camera::All() { return CameraRegistry(); }

Camera* Camera::Main() {
    for (Camera* c : CameraRegistry())
        if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

Vec2 Camera::ScreenSize() {
    if (Engine* e = Engine::Current()) return e->platform().ScreenSize();
    return {540, 960};
}

Vec2 Camera::pixelSize() const {
    Vec2 s = ScreenSize();
    // At least one pixel each way, so aspect never divides by zero for an empty rect.
    return {std::max(1.f, s.x * rect.z), std::max(1.f, s.y * rect.w)};
}

Vec2 Camera::pixelOffset() const {
    Vec2 s = ScreenSize();
    return {s.x * rect.x, s.y * rect.y};
}

float Camera::aspect() const {
    Vec2 p = pixelSize();
    return p.x / p.y;
}

Mat4 Camera::viewMatrix() const {
    // Inverse of the camera's rotation and translation (scale ignored), then z flipped so the
    // camera's +Z (forward) becomes GL's -Z.
    const glm::mat3 rt = glm::transpose(glm::mat3_cast(node().rotation()));
    // The inverse of "rotate, then move" moves by the rotated-back negative position. An unrotated
    // camera at (0, 0, -10) gives t = (0, 0, 10), so after the flip below the world origin has eye
    // z = -10, in front.
    const Vec3 t = -(rt * node().position());
    Mat4 v(1.f);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) v[c][r] = rt[c][r];
    v[3] = Vec4(t, 1.f);
    // Runs over all four columns, so the translation set above is flipped too.
    for (int c = 0; c < 4; ++c) v[c][2] = -v[c][2];
    return v;
}

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    const float n = std::max(nearClipPlane, 1e-4f);
    // Far stays above near, since equal planes would divide by zero in the projection.
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.f)), a, n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 eye = viewMatrix() * Vec4(world, 1.f);
    const Vec4 clip = projectionMatrix() * eye;
    // Keeps the sign of w; only a w near zero is replaced, to avoid dividing by it.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const Vec2 off = pixelOffset(), size = pixelSize();
    return {(s.x - off.x) / size.x, (s.y - off.y) / size.y, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const Vec2 off = pixelOffset(), size = pixelSize();
    return {off.x + v.x * size.x, off.y + v.y * size.y, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const float nx = v.x * 2.f - 1.f, ny = v.y * 2.f - 1.f, d = v.z;
    // Half the view height at distance d: a 60 degree field at d = 10 gives tan(30°) * 10, about
    // 5.77.
    float halfH = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * d;
    const Vec3 local{nx * halfH * aspect(), ny * halfH, d};
    return node().position() + math::Rotate(node().rotation(), local);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vec3& v) const {
    const Vec3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel; perspective ones spread from the camera's position.
    if (orthographic) return {origin, math::Normalize(node().forward())};
    return {origin, math::Normalize(origin - node().position())};
}

Ray Camera::ScreenPointToRay(const Vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace tl
