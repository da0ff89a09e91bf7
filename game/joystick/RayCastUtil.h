#pragma once
// Pointer queries of the joystick: the primary pointer is the first mouse button, or the first
// finger (which drives the mouse button too).
namespace tl {

struct RayCastUtil {
    // The pointer is over a UI element, for the mouse and for the first finger alike.
    static bool IsOverUI();
    // The primary button or finger went down this frame, not over UI.
    static bool IsMouseDown();
    // The primary button or finger is held.
    static bool IsMouseHold();
};

}  // namespace tl
