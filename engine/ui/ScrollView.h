#pragma once
// Scrolls a content rect inside its object's rect (the viewport) by finger or mouse drag and by
// the mouse wheel, coasting on after a release and slowing down. Pair it with a RectMask on the
// same object so nothing outside the viewport shows. The content should be a child anchored at
// the viewport's top-left with its pivot there (a GridLayout gives it its height).
//
// A wheel notch glides one `wheelStep` on, slowing as a fling does (it jumps the step when
// there is no coasting). A press that travels more than `dragThreshold` pixels becomes a scroll: the button under it
// is let go without a click. The offset never leaves [0, content size - viewport size].
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class RectNode;

struct ScrollParams {
    bool horizontal = false;
    bool vertical = true;
    // Share of the coasting speed left after one second, in [0, 1): 0 stops at the release.
    float decelerationRate = 0.135f;
    float dragThreshold = 12;  // screen pixels, >= 0
    float wheelStep = 120;     // canvas units a wheel notch carries the content, >= 0
    float maxSpeed = 8000;     // canvas units per second, > 0
    float stopSpeed = 5;       // canvas units per second under which coasting ends, >= 0
};

class ScrollView : public Component {
public:
    ScrollParams params;
    Ref<RectNode> content;

    // How far the content is scrolled (canvas units; y grows as the content moves up).
    Vec2 offset() const { return offset_; }
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // The largest offset the content's size allows.
    Vec2 MaxOffset() const;
    void SetOffset(Vec2 offset);  // clamped; stops any coasting
    // Starts coasting at `velocity` (canvas units per second).
    void Fling(Vec2 velocity);
    // One step of coasting: what Update does while nothing holds the content.
    void Coast(float dt);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Vec2 Allowed(Vec2 v) const { return {params.horizontal ? v.x : 0.f, params.vertical ? v.y : 0.f}; }
    void ApplyOffset();
    float CanvasUnitsPerPixel() const;
    bool ContainsScreenPoint(Vec2 p) const;

    Vec2 offset_{0, 0};
    Vec2 velocity_{0, 0};
    bool pressing_ = false, dragging_ = false;
    Vec2 pressStart_{0, 0}, lastPointer_{0, 0};
};

}  // namespace tl
