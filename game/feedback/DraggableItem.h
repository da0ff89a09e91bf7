#pragma once
// Lets the player pick an object up by tapping it and drag it on a plane: along a plane under
// the finger, or moved by the finger's viewport delta, following smoothly, springily or at once.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneNode.h"

namespace tl {

class DraggableItem : public Component {
public:
    enum class DraggingType : int {
        yPlane = 0, zPlane = 1, xPlane = 2, deltaYplane = 3, deltaZPlane = 4, deltaXPlane = 5, targets = 6,
    };
    enum class InterpolationType : int { Smooth = 0, Spring = 1, None = 2 };

    struct DragSettings {
        float dragPlaneDirectionalOffset = 0;
        float dragPlaneDepth = 0;
        bool planeHeightIsRelativeToItem = true;
        float dragSensitivity = 10;
        Ref<GameObject> dropOffTarget;
        Ref<GameObject> dragStartTarget;
        float followSpeed = 10;
        float springyness = 0.5f;
    };

    struct Plane {
        Vec3 normal{0, 0, 0};
        float distance = 0;
    };

    void OnClicked();
    void OnReleased();
    void OnDragging();
    void UpdateDraggingPosition();
    Plane GetTiltedTargetPlane();

    bool isRigidBody = false;
    DraggingType draggingType = DraggingType::yPlane;
    InterpolationType interpolationType = InterpolationType::Smooth;
    DragSettings dragSettings;
    Event<> onClickedItem;
    Event<> onReleasedItem;
    Vec3 springInterpolation{0, 0, 0};
    Vec3 itemWantedPosition{0, 0, 0};
    float itemPlaneOffsetY = 0, itemPlaneOffsetZ = 0, itemPlaneOffsetX = 0;
    Plane targetTiltPlane;
    bool itemIsPickedUp = false;

protected:
    void Start() override;
    void Update() override;
};

// Present in scenes that hold draggable items; it has no behaviour.
class DragginContoller : public Component {};

}  // namespace tl
