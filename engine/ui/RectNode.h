#pragma once
// The 2D layout of a UI object inside its parent's rect, in canvas units (y up):
//   anchors  where the corners of the rect are pinned, as fractions of the parent's rect
//            (min == max: a point; min != max: the rect stretches with the parent)
//   pivot    the point of the rect (0..1) that anchoredPosition places and that scale and
//            rotation turn about
//   anchoredPosition  the pivot's offset from the anchor point (anchors lerped by the pivot)
//   sizeDelta  the size beyond the anchors' span (the plain size when the anchors meet)
// Scale and rotation come from the object's SceneNode: its local scale (x, y) and its local
// rotation about z, so node tweens animate UI. The node's local position is not used.
// An object under a canvas without a RectNode fills its parent's rect.
#include <array>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace tl {

class Canvas;

class RectNode : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // Shorthands.
    RectNode& SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; return *this; }
    RectNode& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectNode& SetSize(Vec2 size) { sizeDelta = size; return *this; }
    RectNode& SetPosition(Vec2 p) { anchoredPosition = p; return *this; }
    RectNode& SetPivot(Vec2 p) { pivot = p; return *this; }
    // Fills the parent, inset by `left, bottom, right, top`.
    RectNode& Stretch(Vec4 insets = {0, 0, 0, 0});

    // The rect inside `parent` (same frame as the parent's rect), before scale and rotation.
    UiRect Layout(const UiRect& parent) const;

    // Where the object is now (walks up to its canvas; an object under no canvas uses a
    // 100x100 rect at the origin). Screen points are pixels, bottom-left origin.
    std::array<Vec2, 4> ScreenCorners() const;
    Vec2 ScreenCenter() const;
    Vec2 size() const;  // the rect's size in canvas units (before scale)
    Canvas* canvas() const;
};

}  // namespace tl
