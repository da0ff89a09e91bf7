#pragma once
// Moves a UI element with the pointer: every frame its anchored position becomes the pointer's
// place on its canvas (the pointer's viewport point times the canvas's size), so an element
// anchored at the canvas's bottom-left corner sits under the pointer.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace tl {

class UIFollow : public Component {
public:
    bool followMouse = false;      // kept for the designers; the element always follows
    Ref<GameObject> followTarget;  // kept for the designers; nothing follows it
    Ref<Canvas> parentCanvas;      // found among the parents when it first runs

    void FollowMouse();
    // Reads the canvas's size; following a world position is not done.
    void FollowWordPosition(Vec3 worldPositionToFollow);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tl
