/*
 * Turns pointer input into item movement. Start connects the item's own click and release events
 * to its handlers, and Update raises those events. While the item is held, each frame computes a
 * wanted position, moves the node according to it and refreshes the tilt plane. The dragging type
 * decides how the wanted position is found, the interpolation type how the node follows it.
 */
#include "game/feedback/DraggableItem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/feedback/InputManager.h"

namespace tl {

void DraggableItem::Start() {
    onClickedItem.Subscribe(LifetimeToken(), [this] { OnClicked(); });
    onReleasedItem.Subscribe(LifetimeToken(), [this] { OnReleased(); });
    // The offsets are taken once, from the item's starting position. Without this setting they
    // stay 0 and the plane depends on the directional offset alone.
    if (dragSettings.planeHeightIsRelativeToItem) {
        const Vec3 p = node().position();
        itemPlaneOffsetX = p.x;
        itemPlaneOffsetY = p.y;
        itemPlaneOffsetZ = p.z;
    }
}

void DraggableItem::Update() {
    if (InputManager::Clicked(gameObject())) onClickedItem.Invoke();
    // Raised on every release of button 0, whether or not this item is held, so subscribers must
    // cope with releases that do not concern it.
    if (Input::GetMouseButtonUp(0)) onReleasedItem.Invoke();
    if (itemIsPickedUp) {
        OnDragging();
        UpdateDraggingPosition();
        targetTiltPlane = GetTiltedTargetPlane();
    }
}

void DraggableItem::OnClicked() {
    itemIsPickedUp = true;
    // The delta drag types add to this value, so it has to start at the item's current place or
    // the item would jump when picked up.
    itemWantedPosition = node().position();
    Log::Info("Click");
}

void DraggableItem::OnReleased() { itemIsPickedUp = false; }

void DraggableItem::OnDragging() {
    const float o = dragSettings.dragPlaneDirectionalOffset;
    const float s = dragSettings.dragSensitivity;
    Vec3& w = itemWantedPosition;
    switch (draggingType) {
        case DraggingType::yPlane: w = InputManager::RaycastYPlane(-o - itemPlaneOffsetY); break;
        case DraggingType::zPlane: w = InputManager::RaycastZPlane(-o - itemPlaneOffsetZ); break;
        case DraggingType::xPlane: w = InputManager::RaycastXPlane(-o - itemPlaneOffsetX); break;
        case DraggingType::deltaYplane: {
            // Vertical finger movement drives z here, while y stays pinned to the plane. With
            // sensitivity 10, a delta of 0.1 moves the target by 1 unit.
            const Vec2 d = InputManager::GetDeltaViewPortInput();
            w.x += d.x * s;
            w.z += d.y * s;
            w.y = o + itemPlaneOffsetY;
            break;
        }
        case DraggingType::deltaZPlane: {
            const Vec2 d = InputManager::GetDeltaViewPortInput();
            w.x += d.x * s;
            w.y += d.y * s;
            w.z = o + itemPlaneOffsetZ;
            break;
        }
        case DraggingType::deltaXPlane: {
            const Vec2 d = InputManager::GetDeltaViewPortInput();
            w.y += d.y * s;
            w.z += d.x * s;
            w.x = o + itemPlaneOffsetX;
            break;
        }
        case DraggingType::targets: break;
    }
}

void DraggableItem::UpdateDraggingPosition() {
    const float dt = Time::deltaTime();
    const float f = dragSettings.followSpeed;
    const Vec3 p = node().position();
    switch (interpolationType) {
        // Covers dt * f of the remaining distance: at 0.02 s and speed 10 that is a fifth per
        // frame.
        case InterpolationType::Smooth: node().SetPosition(p + dt * (itemWantedPosition - p) * f); break;
        case InterpolationType::Spring: {
            const float c = math::Clamp01(2.f * dt * f);
            // The step is kept between frames and only blended towards the new pull, which gives
            // the item momentum.
            springInterpolation = math::Lerp(springInterpolation, (itemWantedPosition - p) * dragSettings.springyness, c);
            node().SetPosition(p + springInterpolation);
            break;
        }
        case InterpolationType::None: node().SetPosition(itemWantedPosition); break;
    }
}

DraggableItem::Plane DraggableItem::GetTiltedTargetPlane() {
    GameObject* startGo = dragSettings.dragStartTarget.get();
    GameObject* dropGo = dragSettings.dropOffTarget.get();
    if (!startGo || !dropGo) return {};  // no targets set: nothing to tilt towards
    SceneNode& start = startGo->node();
    const Vec3 drop = dropGo->node().position();
    // This rotates the start target itself, because its up vector then serves as the plane normal.
    start.LookAt(drop);
    return {math::Normalize(start.up()), start.position().y - drop.y};
}

}  // namespace tl
