#pragma once
// A view of the scene. The camera looks along its node's +Z with +Y up. Screen points are in
// pixels of the platform's ScreenSize with the origin at the bottom-left; viewport points are
// the same in [0, 1] of the camera's rect. A point's z in these is its distance in front of
// the camera along the view direction (world units).
#include <cstdint>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace tl {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60.f;     // vertical, degrees (perspective)
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;                 // cameras draw in rising depth order
    uint32_t cullingMask = ~0u;      // bit n draws objects on layer n
    Vec4 rect{0, 0, 1, 1};           // x, y, width, height of the screen, normalised

    // The screen the conversions use: the current engine's platform size (540x960 without one).
    static Vec2 ScreenSize();
    Vec2 pixelSize() const;       // the camera's part of the screen, in pixels
    Vec2 pixelOffset() const;     // its bottom-left corner on the screen
    float aspect() const;

    Mat4 viewMatrix() const;        // world to eye (GL convention: eye looks along -Z)
    Mat4 projectionMatrix() const;  // GL clip space
    Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the point (z ignored); unit direction.
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;

    // The first enabled camera tagged "MainCamera" on an active object, else null.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they became so.
    static const std::vector<Camera*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tl
