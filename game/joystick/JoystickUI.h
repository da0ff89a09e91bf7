#pragma once
// The on-screen joystick: a ring where the finger went down and a knob under the finger, shown
// only while the stick is pressed. It follows Joystick's three events, so it shows any stick.
// Its images take no touches.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Canvas;
class RectNode;
class SceneNode;

class JoystickUI : public Component {
public:
    static constexpr float kKnobSize = 120;  // canvas units (1080 x 1920 reference)

    // A joystick view on a canvas of its own, drawn under the game's screens (sorting order
    // -1), so popups cover it.
    static JoystickUI* Create(const char* name = "Joystick");

    Ref<RectNode> rt;      // its own rect (the whole screen)
    Ref<RectNode> areaRT;  // the ring, shown while pressed
    Ref<RectNode> knob;
    Ref<Canvas> canvas;

    // A screen point as a point of `parent`'s rect, from its centre, in canvas units.
    Vec2 GetLocalPos(Vec2 screenPos, const RectNode& parent) const;
    void OnPress(Vec2 position, float size);
    void OnUpdate(Vec2 position, float size, Vec2 direction);
    void OnRelease();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowArea(bool shown);
    float CanvasScale() const;  // screen pixels per canvas unit (1 without a canvas)
    ScopedSubscription press_, update_, release_;
};

}  // namespace tl
