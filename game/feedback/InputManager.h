#pragma once
// The pointer (first mouse button or first touch) turned into the queries a casual game needs:
// taps on objects, double and long taps, swipe speed, pinch zoom, a per-frame drag delta in
// viewport units, two virtual joysticks and the point under the pointer on an axis-aligned
// plane. A tap that lands on UI is not a world tap. Static facade over one scene object; the
// calls marked * copy the template "InputManager" when there is none.
#include <string>
#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/framework/Singleton.h"

namespace tl {

class InputManager : public Component, public SelfRegistered<InputManager> {
public:
    static constexpr const char* kTemplateName = "InputManager";

    // The pointer is over a UI element this frame.
    static inline bool mouseOverUI = false;
    // Game time of the last single tap.
    static inline float lastTapTime = 0;

    // The first button went down this frame and the pointer is not over UI.
    static bool Clicked();
    static bool Clicked(GameObject* compareObject);  // *
    static bool Clicked(GameObject* compareObject, GameObject*& clickedObject);
    static bool Clicked(const std::string& compareObject, GameObject*& clickedObject);
    // The physics hit under the pointer on the press frame; an empty hit otherwise.
    static RayHit ClickedHit();
    static bool IsDoubleTap(float doubleTapTime);
    static bool IsLongTap(const Touch& touch, float longTapTime);
    // Pixels per second of a moving or ending touch, else zero.
    static Vec2 GetSwipeVelocity(const Touch& touch);
    // With exactly two touches: previous finger distance - current one (positive pinching in).
    static float GetPinchZoomDelta();
    static float GetScreenRatio();
    static Vec2 GetDeltaViewPortInput();                // *
    static Vec2 GetDeltaViewPortInput(bool reverseY);   // *
    static Vec2 GetJoyStickMovement();                  // *
    static Vec2 GetJoyStickMovement(bool reverseY);     // *
    static Vec2 GetMoveableJoyStick(float maxSize);     // *, each axis in [-1, 1]
    // World point under the held pointer on the plane where y (z, x) = -planeHeight; zero when
    // the button is up, the pointer is over UI, or the ray misses the plane.
    static Vec3 RaycastYPlane(float planeHeight);  // *
    static Vec3 RaycastZPlane(float planeHeight);  // *
    static Vec3 RaycastXPlane(float planeHeight);  // *

    Vec2 mousePositionLastFrame{0, 0};
    Ref<Camera> mainCam;
    Vec2 mouseDragDelta{0, 0};
    Vec2 joyStickMousePos{0, 0};
    Vec2 moveableJoystickPos{0, 0};
    Vec2 moveableJoystickLastFrame{0, 0};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static InputManager* EnsureInstance();
    static Vec3 RaycastPlane(const Vec3& normal, float planeHeight);
    // Brings mouseOverUI up to this frame (once per frame, whoever asks first).
    static void RefreshPointerOverUI();
    Camera* Cam();
    Vec2 ViewportPointer();

    static inline long long overUIFrame_ = -1;
};

}  // namespace tl
