/*
 * Keeps a scroll offset and a velocity, and writes the offset into the content's anchoredPosition.
 * Update takes a frame in a fixed order: a press inside the viewport halts coasting, a held press
 * past the threshold drags, a release hands the measured velocity to Fling, the wheel adds to that
 * velocity, and Coast moves the content. While a press is held Update returns early, so neither
 * wheel nor coasting competes with the finger.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiModule.h"

namespace tl {

Vec2 ScrollView::MaxOffset() const {
    const RectNode* c = content.get();
    const RectNode* viewport = gameObject()->GetComponent<RectNode>();
    if (!c || !viewport) return {0, 0};
    // Content smaller than the viewport gives negative room, which becomes 0 and pins the offset
    // on that axis.
    const Vec2 room = c->size() - viewport->size();
    return {std::max(room.x, 0.f), std::max(room.y, 0.f)};
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 most = MaxOffset();
    offset_ = Allowed({std::clamp(offset.x, 0.f, most.x), std::clamp(offset.y, 0.f, most.y)});
    velocity_ = {0, 0};
    ApplyOffset();
}

void ScrollView::Fling(Vec2 velocity) {
    velocity_ = params.decelerationRate > 0 ? Allowed(velocity) : Vec2(0, 0);
    const float speed = glm::length(velocity_);
    // Scales the whole vector so the direction survives the cap: (6000, 8000) has length 10000,
    // and a maxSpeed of 8000 makes it (4800, 6400).
    if (speed > params.maxSpeed) velocity_ *= params.maxSpeed / speed;
}

void ScrollView::Coast(float dt) {
    if (velocity_ == Vec2(0, 0) || dt <= 0) return;
    const Vec2 most = MaxOffset();
    offset_ += velocity_ * dt;
    for (int axis = 0; axis < 2; ++axis) {
        // The content stops at its ends instead of sliding past them.
        if (offset_[axis] < 0 || offset_[axis] > most[axis]) velocity_[axis] = 0;
        offset_[axis] = std::clamp(offset_[axis], 0.f, most[axis]);
    }
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, two steps
    // of half a second leave about 0.367 each, together 0.135.
    velocity_ *= std::pow(std::clamp(params.decelerationRate, 0.f, 0.999f), dt);
    if (glm::length(velocity_) < params.stopSpeed) velocity_ = {0, 0};
    ApplyOffset();
}

void ScrollView::ApplyOffset() {
    // The signs differ because y points up: a growing x offset moves the content left, a growing y
    // offset moves it up.
    if (RectNode* c = content.get()) c->anchoredPosition = {-offset_.x, offset_.y};
}

float ScrollView::CanvasUnitsPerPixel() const {
    const Canvas* canvas = gameObject()->GetComponent<RectNode>() ? gameObject()->GetComponent<RectNode>()->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    return scale > 0 ? 1.f / scale : 1.f;
}

bool ScrollView::ContainsScreenPoint(Vec2 p) const {
    const RectNode* viewport = gameObject()->GetComponent<RectNode>();
    if (!viewport) return false;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : viewport->ScreenCorners()) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

void ScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    const Vec2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && ContainsScreenPoint(pointer)) {
        pressing_ = true;
        dragging_ = false;
        pressStart_ = lastPointer_ = pointer;
        velocity_ = {0, 0};  // a finger on coasting content stops it
    }
    if (pressing_ && Input::GetMouseButton(0)) {
        const Vec2 moved = Allowed(pointer - pressStart_);
        if (!dragging_ && glm::length(moved) > params.dragThreshold) {
            dragging_ = true;
            if (UiModule* ui = UiModule::Find()) ui->CancelPress();
            lastPointer_ = pointer;  // scrolling starts here, without a jump over the threshold
        }
        if (dragging_) {
            const Vec2 step = Allowed(pointer - lastPointer_) * CanvasUnitsPerPixel();
            const Vec2 before = offset_;
            const Vec2 most = MaxOffset();
            // The content follows the pointer. Clamping before the speed is measured means that
            // pushing against an end counts as no movement.
            offset_ = {std::clamp(offset_.x - step.x, 0.f, most.x), std::clamp(offset_.y + step.y, 0.f, most.y)};
            // The release speed follows the last frames' movement, smoothed over a few frames.
            if (dt > 0) velocity_ = glm::mix(velocity_, (offset_ - before) / dt, 0.5f);
            ApplyOffset();
        }
        lastPointer_ = pointer;
        return;
    }
    if (pressing_) {
        pressing_ = false;
        if (dragging_) Fling(velocity_);
        dragging_ = false;
    }
    const Vec2 wheel = Input::mouseScrollDelta();
    if (wheel != Vec2(0, 0) && ContainsScreenPoint(pointer)) {
        const Vec2 step = Allowed({-wheel.x, -wheel.y}) * params.wheelStep;
        // Capped as in Coast, since -log(1) is 0 and a notch would add no speed. At 0.135 the
        // factor is about 2, so a step of 120 adds about 240 units per second.
        const float rate = std::min(params.decelerationRate, 0.999f);
        if (rate <= 0) {
            const Vec2 most = MaxOffset();
            offset_ = {std::clamp(offset_.x - step.x, 0.f, most.x), std::clamp(offset_.y + step.y, 0.f, most.y)};
            velocity_ = {0, 0};
            ApplyOffset();
            return;
        }
        // A notch glides: coasting from v slows to nothing over v / -ln(rate), so this speed
        // carries the content one step further; quick notches add up.
        Fling(velocity_ + Vec2(-step.x, step.y) * -std::log(rate));
    }
    Coast(dt);
}

// Forgets the press and the speed so that enabling the view again does not resume an old drag or
// glide; the offset stays.
void ScrollView::OnDisable() {
    pressing_ = dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace tl
