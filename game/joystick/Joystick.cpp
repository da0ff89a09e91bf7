/*
 * Update polls the pointer and calls Press, UpdateDirection or Release. These change the state
 * first and raise their event last, so a listener that reads the stick sees the new values.
 */
#include "game/joystick/Joystick.h"

#include <algorithm>
#include "engine/input/Input.h"
#include "game/joystick/RayCastUtil.h"

namespace tl {

// The floor on the travel keeps the division in NormalizedDirection away from zero.
Joystick::Joystick(float maxDist, bool followOverMaxDist)
    : maxDistance(std::max(maxDist, 1e-3f)), followOverMaxDistance(followOverMaxDist) {}

Vec2 Joystick::NormalizedDirection() const { return isPressing ? direction / maxDistance : Vec2{0, 0}; }

void Joystick::Update() {
    if (RayCastUtil::IsMouseDown()) {
        Press(Input::mousePosition());
    } else if (isPressing) {
        if (!RayCastUtil::IsMouseHold()) Release();
        else UpdateDirection(Input::mousePosition());
    }
}

void Joystick::Press(Vec2 pressPosition) {
    position = pressPosition;
    isPressing = true;
    direction = {0, 0};
    OnJoystickPress.Invoke(pressPosition, maxDistance);
}

void Joystick::UpdateDirection(Vec2 pressPosition) {
    const Vec2 delta = pressPosition - position;
    const float dist = glm::length(delta);
    // With a travel of 50 and the finger 80 away, the base moves 30 towards the finger; the
    // direction is cut to 50 with or without this.
    if (followOverMaxDistance && dist > maxDistance) position += delta / dist * (dist - maxDistance);
    direction = dist * dist > maxDistance * maxDistance ? delta / dist * maxDistance : delta;
    OnJoystickUpdate.Invoke(position, maxDistance, direction);
}

void Joystick::Release() {
    isPressing = false;
    direction = {0, 0};
    OnJoystickRelease.Invoke();
}

void Joystick::Stop() {
    if (isPressing) Release();
}

}  // namespace tl
