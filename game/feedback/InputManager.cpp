/*
 * Turns mouse and touch state into taps, drags, joystick values and points on a plane. Update
 * records the drag once per frame, while the other queries read the input when they are called.
 * Positions are mostly kept in viewport units, 0 to 1 across the screen, so results do not depend
 * on resolution. The test for a pointer over the UI is cached per frame and blocks both clicks and
 * plane raycasts. The joystick and double-tap calls store state between calls and need to be
 * called every frame.
 */
#include "game/feedback/InputManager.h"

#include <cmath>
#include <limits>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/Resources.h"
#include "game/feedback/PointerOverUI.h"

namespace tl {

namespace {
constexpr float kParallelEpsilon = 1e-6f;
}

InputManager* InputManager::EnsureInstance() {
    if (InputManager* m = Instance()) return m;
    GameObject* copy = Resources::Instantiate(kTemplateName);
    if (!copy) {
        Log::Error(std::string("Could not find template ") + kTemplateName);
        copy = GameObject::Create(kTemplateName);
        copy->AddComponent<InputManager>();
    }
    // Awake registers the new component, so asking again finds it.
    return Instance();
}

void InputManager::Awake() { RegisterSelf(this); }

void InputManager::Start() { mainCam = Camera::Main(); }

Camera* InputManager::Cam() {
    if (!mainCam) mainCam = Camera::Main();  // used before its first frame
    return mainCam.get();
}

Vec2 InputManager::ViewportPointer() {
    const Vec2 p = Input::mousePosition();
    if (Camera* c = Cam()) {
        const Vec3 v = c->ScreenToViewportPoint(Vec3(p, 0));
        return {v.x, v.y};
    }
    // Without a camera the pixel position is divided by the screen size; a size of zero gives 0
    // instead of a division by zero.
    const Vec2 s = Input::screenSize();
    return {s.x > 0 ? p.x / s.x : 0.f, s.y > 0 ? p.y / s.y : 0.f};
}

void InputManager::RefreshPointerOverUI() {
    // Whoever asks first in a frame runs the test and the rest reuse the answer. Queries made
    // before this component's Update are therefore just as current.
    if (overUIFrame_ == Time::frameCount()) return;
    overUIFrame_ = Time::frameCount();
    mouseOverUI = PointerOverUI::Test();
}

void InputManager::Update() {
    RefreshPointerOverUI();
    const Vec2 now = ViewportPointer();
    // On the press frame the last position is moved to the pointer, so a new touch elsewhere on
    // the screen starts with a zero delta instead of a jump.
    if (Input::GetMouseButtonDown(0)) mousePositionLastFrame = now;
    const Vec2 delta = Input::GetMouseButton(0) ? now - mousePositionLastFrame : Vec2(0, 0);
    mousePositionLastFrame = now;
    // Scaling x by the aspect ratio makes equal finger travel count equally on both axes: at
    // 1920x1080, 192 pixels give about 0.178 either way.
    mouseDragDelta = Vec2(delta.x * GetScreenRatio(), delta.y);
}

// --- taps ------------------------------------------------------------------------------------

bool InputManager::Clicked() {
    RefreshPointerOverUI();
    return Input::GetMouseButtonDown(0) && !mouseOverUI;
}

bool InputManager::Clicked(GameObject* compareObject) {
    EnsureInstance();
    GameObject* hit = nullptr;
    return Clicked(compareObject, hit);
}

bool InputManager::Clicked(GameObject* compareObject, GameObject*& clickedObject) {
    clickedObject = nullptr;
    if (!Clicked()) return false;
    const RayHit hit = ClickedHit();
    // Relies on each body's user data being null or a Component pointer, as the cast cannot check
    // it. The clicked object is the one that owns this component, and it must be compareObject
    // itself; a hit on a child with its own body does not count.
    Component* owner = hit.body ? static_cast<Component*>(hit.body->userData()) : nullptr;
    GameObject* go = owner ? owner->gameObject() : nullptr;
    if (!go || go != compareObject) return false;
    clickedObject = go;
    return true;
}

bool InputManager::Clicked(const std::string& compareObject, GameObject*& clickedObject) {
    clickedObject = nullptr;
    if (!Clicked()) return false;
    const RayHit hit = ClickedHit();
    Component* owner = hit.body ? static_cast<Component*>(hit.body->userData()) : nullptr;
    GameObject* go = owner ? owner->gameObject() : nullptr;
    if (!go || go->name() != compareObject) return false;
    clickedObject = go;
    return true;
}

RayHit InputManager::ClickedHit() {
    RayHit hit;
    if (!Input::GetMouseButtonDown(0)) return hit;
    // Uses the manager's camera if there is a manager and does not create one just for this. The
    // ray is cast in the physics scene that belongs to the camera's scene.
    InputManager* m = Instance();
    Camera* cam = m ? m->Cam() : Camera::Main();
    if (!cam) return hit;
    PhysicsScene* physics = PhysicsModule::For(cam->gameObject()->scene());
    if (!physics) return hit;
    const Ray ray = cam->ScreenPointToRay(Vec3(Input::mousePosition(), 0));
    // A miss returns a fresh RayHit, so the caller sees a null body whatever the failed cast may
    // have written.
    if (!physics->world().Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), &hit))
        return RayHit{};
    return hit;
}

bool InputManager::IsDoubleTap(float doubleTapTime) {
    if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return false;
    if (Time::time() - lastTapTime < doubleTapTime) {
        // Clearing the time stops a third quick tap from making another pair. With a window of 0.3
        // s, taps at 5.0, 5.2 and 5.3 s give false, true, false.
        lastTapTime = 0;
        return true;
    }
    lastTapTime = Time::time();
    return false;
}

bool InputManager::IsLongTap(const Touch& touch, float longTapTime) {
    return (touch.phase == TouchPhase::Stationary || touch.phase == TouchPhase::Moved) && touch.deltaTime > longTapTime;
}

Vec2 InputManager::GetSwipeVelocity(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Ended) return {0, 0};
    // A touch that changed no time ago has no speed to tell (and no division by zero).
    if (touch.deltaTime <= 0) return {0, 0};
    return touch.deltaPosition / touch.deltaTime;
}

float InputManager::GetPinchZoomDelta() {
    if (Input::touchCount() != 2) return 0;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    // Positive when the fingers move together: from 100 apart to 80 gives 20.
    return before - now;
}

float InputManager::GetScreenRatio() {
    const Vec2 s = Input::screenSize();
    return s.y > 0 ? s.x / s.y : 1.f;
}

// --- drag and joysticks ------------------------------------------------------------------------

Vec2 InputManager::GetDeltaViewPortInput() { return GetDeltaViewPortInput(false); }

Vec2 InputManager::GetDeltaViewPortInput(bool reverseY) {
    InputManager* m = EnsureInstance();
    if (!m) return {0, 0};
    // This is the value of the last Update, so code running earlier in the frame sees the previous
    // frame's drag.
    return reverseY ? Vec2(m->mouseDragDelta.x, -m->mouseDragDelta.y) : m->mouseDragDelta;
}

Vec2 InputManager::GetJoyStickMovement() { return GetJoyStickMovement(false); }

Vec2 InputManager::GetJoyStickMovement(bool reverseY) {
    InputManager* m = EnsureInstance();
    if (!m) return {0, 0};
    const Vec2 p = m->ViewportPointer();
    // The origin is taken only on the press frame. A caller that skips that frame measures from an
    // older origin.
    if (Input::GetMouseButtonDown(0)) m->joyStickMousePos = p;
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) return {0, 0};
    const Vec2 d = p - m->joyStickMousePos;
    return reverseY ? Vec2(d.x, -d.y) : d;
}

Vec2 InputManager::GetMoveableJoyStick(float maxSize) {
    InputManager* m = EnsureInstance();
    if (!m) return {0, 0};
    const Vec2 p = m->ViewportPointer();
    if (Input::GetMouseButtonDown(0)) m->moveableJoystickPos = p;
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) return {0, 0};
    const float hx = maxSize;
    // The reach is the same number of pixels on both axes: at 1920x1080 a maxSize of 0.1 is 192
    // pixels, which is 0.1 in x and about 0.178 in y.
    const float hy = GetScreenRatio() * maxSize;
    Vec2& c = m->moveableJoystickPos;
    // The centre is dragged along so that it never lies further than the stick's reach.
    if (p.x - c.x >= hx) c.x = p.x - hx;
    if (c.x - p.x >= hx) c.x = p.x + hx;
    if (p.y - c.y >= hy) c.y = p.y - hy;
    if (c.y - p.y >= hy) c.y = p.y + hy;
    m->moveableJoystickLastFrame = p;
    // Each axis stays within -1 to 1. With reach 0.1 and centre 0.5, a pointer at 0.65 pulls the
    // centre to 0.55 and gives 1; moving back to 0.6 gives 0.5 at once.
    return {hx > 0 ? (p.x - c.x) / hx : 0.f, hy > 0 ? (p.y - c.y) / hy : 0.f};
}

// --- plane raycasts ----------------------------------------------------------------------------

Vec3 InputManager::RaycastYPlane(float h) { return RaycastPlane(math::Up(), h); }
Vec3 InputManager::RaycastZPlane(float h) { return RaycastPlane(math::Forward(), h); }
Vec3 InputManager::RaycastXPlane(float h) { return RaycastPlane(math::Right(), h); }

Vec3 InputManager::RaycastPlane(const Vec3& normal, float planeHeight) {
    InputManager* m = EnsureInstance();
    RefreshPointerOverUI();
    // The zero vector stands for no result here and in the checks below.
    if (!m || !Input::GetMouseButton(0) || mouseOverUI) return {0, 0, 0};
    Camera* cam = m->Cam();
    if (!cam) return {0, 0, 0};
    const Ray ray = cam->ScreenPointToRay(Vec3(Input::mousePosition(), 0));
    const float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < kParallelEpsilon) return {0, 0, 0};
    // Solves for the points whose dot product with normal equals -planeHeight. From y 10 looking
    // straight down, height 0 gives t 10 and a point at y 0, while height 2 gives t 12 and y -2. A
    // negative t lies behind the ray's start.
    const float t = (-planeHeight - glm::dot(ray.origin, normal)) / along;
    if (t < 0) return {0, 0, 0};
    return ray.GetPoint(t);
}

}  // namespace tl
