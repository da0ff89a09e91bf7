#pragma once
// Driving the UI by object path, for the bot and tests. A path is "<object>/<child>/<child>":
// the first name is any object of that name in the loaded scenes (active ones first), the rest
// a child path below it, e.g. "Canvas/Main/RollButton".
#include <string_view>
#include "engine/core/Math.h"

namespace tl {

class Button;
class GameObject;

class UiAutomation {
public:
    static GameObject* Find(std::string_view path);
    static Button* FindButton(std::string_view path);
    // Runs the button's onClick now when it is active and interactable. A missing or
    // unclickable button logs a warning and gives false.
    static bool PressButtonByPath(std::string_view path);
    // Injects a tap at the button's centre on the screen; the click happens over the next two
    // frames and goes through hit testing, so a blocker over the button swallows it.
    static bool TapButtonByPath(std::string_view path);
    static bool IsInteractable(std::string_view path);
    static Vec2 ScreenCenter(const GameObject& go);
};

}  // namespace tl
