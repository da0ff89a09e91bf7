/*
 * Turns anchors, pivots and node transforms into rects and screen points. ComputeFrame climbs from
 * an object to its canvas, then applies ChildFrame back down the chain, each step laying a rect
 * out inside the one above and extending the transform to canvas space. size and ScreenCorners
 * repeat that walk on each call, so they see current values at a cost that grows with depth.
 */
#include "engine/ui/RectNode.h"

#include <vector>
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace tl {

RectNode& RectNode::Stretch(Vec4 insets) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Offsets from the parent's edges: the centre shifts by half the difference.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
    return *this;
}

UiRect RectNode::Layout(const UiRect& parent) const {
    const Vec2 aMin = parent.PointAt(anchorMin), aMax = parent.PointAt(anchorMax);
    const Vec2 size = (aMax - aMin) + sizeDelta;
    // With a parent 200 wide from x = 0, anchors 0 and 1, pivot 0.5 and sizeDelta -40, the size is
    // 160, the pivot lands at 100 and the left edge at 20.
    const Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    const Vec2 min = pivotPos - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Vec2 RectNode::size() const {
    Canvas* c = nullptr;
    UiFrame f;
    ComputeFrame(*gameObject(), c, f);
    return f.rect.size();
}

Canvas* RectNode::canvas() const { return Canvas::Of(gameObject()); }

std::array<Vec2, 4> RectNode::ScreenCorners() const {
    Canvas* c = nullptr;
    UiFrame f;
    ComputeFrame(*gameObject(), c, f);
    std::array<Vec2, 4> out{};
    auto corners = f.rect.Corners();
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 p = Apply(f.toCanvas, corners[i]);
        out[i] = c ? Vec2(c->CanvasToScreen(p)) : p;
    }
    return out;
}

Vec2 RectNode::ScreenCenter() const {
    auto c = ScreenCorners();
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
    UiFrame f;
    const RectNode* rn = child.GetComponent<RectNode>();
    f.rect = rn ? rn->Layout(parent.rect) : parent.rect;
    const Vec2 pivot = f.rect.PointAt(rn ? rn->pivot : Vec2(0.5f, 0.5f));
    Vec2 scale(child.node().localScale());
    if (const Button* b = child.GetComponent<Button>(); b && b->isPressed()) scale *= b->pressedScale;
    const Quat& rotation = child.node().localRotation();
    // An identity rotation skips the Euler conversion, and an unscaled, unrotated child then
    // reuses its parent's transform unchanged.
    const float degrees = rotation == Quat(1, 0, 0, 0) ? 0.f : child.node().localEulerAngles().z;
    if (scale == Vec2(1, 1) && degrees == 0) f.toCanvas = parent.toCanvas;
    else f.toCanvas = parent.toCanvas * ScaleRotateAbout(pivot, scale, degrees);
    return f;
}

bool ComputeFrame(const GameObject& go, Canvas*& rootCanvas, UiFrame& out) {
    std::vector<const GameObject*> chain;
    rootCanvas = nullptr;
    size_t rootIndex = 0;
    for (const SceneNode* n = &go.node(); n; n = n->parent()) {
        chain.push_back(n->gameObject());
        // The climb goes on to the top and later finds overwrite earlier ones, so the outermost
        // enabled canvas wins.
        if (auto* c = n->gameObject()->GetComponent<Canvas>(); c && c->enabled()) {
            rootCanvas = c;
            rootIndex = chain.size() - 1;
        }
    }
    if (!rootCanvas) {
        const RectNode* rn = go.GetComponent<RectNode>();
        out = UiFrame{};
        out.rect = rn ? rn->Layout({-50, -50, 100, 100}) : UiRect{-50, -50, 100, 100};
        return false;
    }
    UiFrame f;
    f.rect = rootCanvas->rootRect();
    // The canvas object's rect is already set, so this starts one below it and ends at chain[0],
    // which is `go`.
    for (size_t i = rootIndex; i-- > 0;) f = ChildFrame(f, *chain[i]);
    out = f;
    return true;
}

}  // namespace tl
