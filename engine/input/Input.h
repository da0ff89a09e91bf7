#pragma once
// Pointer, touch and key input for game code: static queries over the current engine's
// InputModule (added on first use if the engine has none). Positions are screen pixels with the
// origin at the bottom-left, as the Camera conversions use. "Down" and "Up" hold for exactly
// one frame; a press and its release are never reported in the same frame.
//
// Headless runs and tests drive the same state by injection; injected events take effect at
// the next frame's start:
//   Input::InjectTap({270, 480});   // next frame: button 0 / touch 0 down; the frame after: up
#include <vector>
#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/Keys.h"

namespace tl {

class InputModule;

class Input {
public:
    // The current engine's input module, created when missing; null without an engine. Only
    // injection creates it on demand (queries without one read as no input): the engine must
    // not gain a module while it runs its modules, so the app adds InputModule at start-up.
    static InputModule* Module();
    static InputModule* Find();  // the module if there is one

    static Vec2 mousePosition();
    static Vec2 mouseDelta();        // movement since the previous frame
    static Vec2 mouseScrollDelta();  // wheel this frame (y: away from the user is positive)
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame

    static int touchCount();
    static Touch GetTouch(int index);  // index in [0, touchCount()); out of range: a default Touch
    static const std::vector<Touch>& touches();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
    // Escape or the phone's back button went down this frame.
    static bool BackPressed() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }

    static Vec2 screenSize();
    // The first finger drives mouse button 0 (on by default), so mouse code works with touch.
    static void SetSimulateMouseWithTouches(bool on);

    // Injection (tests, bot). A finger id of 0 is the primary pointer.
    static void InjectTap(Vec2 position, int fingerId = 0);
    static void InjectPointerDown(Vec2 position, int fingerId = 0);
    static void InjectPointerMove(Vec2 position, int fingerId = 0);
    static void InjectPointerUp(Vec2 position, int fingerId = 0);
    static void InjectPointerCancel(int fingerId = 0);
    static void InjectMouseMove(Vec2 position);
    static void InjectMouseButton(int button, bool down, Vec2 position);
    static void InjectWheel(Vec2 delta);
    static void InjectKey(Key key, bool down);
    static void InjectKeyPress(Key key);  // down next frame, up the frame after
    // Events injected after this wait for the following frame.
    static void InjectFrameBarrier();
};

}  // namespace tl
