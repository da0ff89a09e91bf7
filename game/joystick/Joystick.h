#pragma once
// A floating virtual joystick as a plain object: the base sits where the finger (or the mouse)
// went down, the stick is the finger's offset from it, at most `maxDistance` pixels long.
// Nothing moves it by itself: its owner calls Update() once per frame. Press, drag and release
// are announced through three static events, so any number of views can follow it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace tl {

class Joystick {
public:
    static inline Event<Vec2, float> OnJoystickPress;         // base position, maxDistance
    static inline Event<Vec2, float, Vec2> OnJoystickUpdate;  // base position, maxDistance, direction
    static inline Event<> OnJoystickRelease;

    // `maxDistance` in pixels (above 0); with `followOverMaxDist` the base is dragged along
    // once the finger goes beyond it.
    Joystick(float maxDistance, bool followOverMaxDist);

    bool IsPressing() const { return isPressing; }
    // direction / maxDistance while pressing (length at most 1), else (0, 0).
    Vec2 NormalizedDirection() const;

    // The per-frame poll of the primary pointer: a press that is not over UI starts the stick,
    // a held one drags it, a let-go ends it.
    void Update();
    void Press(Vec2 pressPosition);
    void UpdateDirection(Vec2 pressPosition);
    void Release();
    // Releases if pressing.
    void Stop();

    bool isPressing = false;
    Vec2 position{0, 0};   // the base, screen pixels
    Vec2 direction{0, 0};  // the finger's offset from the base, pixels
    float maxDistance;
    bool followOverMaxDistance;
};

}  // namespace tl
