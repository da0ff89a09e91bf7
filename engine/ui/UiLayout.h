#pragma once
// Internal to engine/ui: where a UI object's rect lies. A frame is the object's rect together
// with the transform from its frame to its root canvas's units.
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace tl {

class Canvas;

struct UiFrame {
    Affine2 toCanvas{1.f};
    UiRect rect;
};

// A child's frame inside its parent's (RectNode layout, node scale and rotation, press scale).
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The object's frame in its top-most canvas; false (and a 100x100 frame) under no canvas.
bool ComputeFrame(const GameObject& go, Canvas*& rootCanvas, UiFrame& out);

}  // namespace tl
