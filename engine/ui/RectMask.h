#pragma once
// Clips what its object's subtree draws to the object's rect on screen: nothing of a child
// outside it is drawn, and no part of a child outside it takes a press. Masks nest (the visible
// area is the intersection). The clip is the rect's screen bounding box, so it is exact for
// rects that are not rotated (scroll views, lists).
#include "engine/scene/Component.h"

namespace tl {

class RectMask : public Component {};

}  // namespace tl
