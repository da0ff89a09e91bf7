/*
 * Finds the canvas once in Start, then moves the element each frame from Update, which does
 * nothing without a canvas.
 */
#include "game/feedback/UIFollow.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectNode.h"

namespace tl {

void UIFollow::Start() {
    parentCanvas = Canvas::Of(gameObject());
    if (!parentCanvas) Log::Error("UI Element has no canvas parent. Please makesure UI element is child of a Canvas");
}

void UIFollow::Update() {
    if (parentCanvas) FollowMouse();
}

void UIFollow::FollowMouse() {
    Canvas* canvas = parentCanvas.get();
    RectNode* rect = GetComponent<RectNode>();
    if (!canvas || !rect) return;
    const Vec2 pointer = Input::mousePosition();
    Vec2 viewport;
    if (const Camera* cam = Camera::Main()) {
        const Vec3 v = cam->ScreenToViewportPoint({pointer.x, pointer.y, 0});
        viewport = {v.x, v.y};
    } else {
        viewport = pointer / Camera::ScreenSize();
    }
    // With no main camera, a pointer at (480, 270) on a 1920 by 1080 screen gives viewport (0.25,
    // 0.25), which becomes (400, 225) on a 1600 by 900 canvas.
    rect->anchoredPosition = canvas->size() * viewport;
}

void UIFollow::FollowWordPosition(Vec3 /*worldPositionToFollow*/) {
    if (Canvas* canvas = parentCanvas.get()) (void)canvas->size();
}

}  // namespace tl
