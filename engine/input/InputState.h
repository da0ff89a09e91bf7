#pragma once
// The input state of one frame, built from a queue of raw events (from the window or injected).
// Sample() starts a new frame: it clears the per-frame flags and applies the queued events up to
// the next frame barrier. A release that arrives in the same frame as its press is held back to
// the next frame, so every press is seen as down in one frame and up in a later one.
// Positions are screen pixels with the origin at the bottom-left.
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace tl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // since the previous frame
    float deltaTime = 0;       // seconds since the touch last changed (moved or began)
    float startTime = 0;       // real time when it began
};

struct InputEvent {
    enum class Type { MouseMove, MouseButton, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel, Key, FrameBarrier };
    Type type = Type::MouseMove;
    Vec2 position{0, 0};  // mouse/touch position; Wheel: the scroll amount
    int id = 0;           // mouse button (0 left, 1 right, 2 middle), finger id, or key code
    bool down = false;    // MouseButton, Key
};

class InputState {
public:
    static constexpr int kMouseButtons = 3;

    void Push(const InputEvent& e) { queue_.push_back(e); }
    // Applies what is queued for this frame; `now` is the real time (touch timing).
    void Sample(float now);
    // Releases everything held (focus lost): buttons and keys go up, touches are canceled.
    void ReleaseAll();

    // When set, the first finger down also drives mouse button 0 and the mouse position,
    // as phones do, so pointer code written against the mouse works with touch.
    bool simulateMouseWithTouches = true;

    Vec2 mousePosition() const { return mousePos_; }
    Vec2 mouseDelta() const { return mousePos_ - mousePosLastFrame_; }
    Vec2 mouseWheel() const { return wheel_; }
    bool GetMouseButton(int b) const { return Valid(b) && held_[b]; }
    bool GetMouseButtonDown(int b) const { return Valid(b) && down_[b]; }
    bool GetMouseButtonUp(int b) const { return Valid(b) && up_[b]; }

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    bool GetKey(Key k) const { return keysHeld_.count(int(k)) > 0; }
    bool GetKeyDown(Key k) const { return keysDown_.count(int(k)) > 0; }
    bool GetKeyUp(Key k) const { return keysUp_.count(int(k)) > 0; }
    bool anyKeyDown() const { return !keysDown_.empty(); }

    bool HasQueued() const { return !queue_.empty() || !deferred_.empty(); }

private:
    static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
    void Apply(const InputEvent& e, float now);
    void ApplyMouseButton(int b, bool down, Vec2 pos, const InputEvent& e);
    Touch* Find(int fingerId);

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> deferred_;  // releases held back to the next frame
    Vec2 mousePos_{0, 0}, mousePosLastFrame_{0, 0}, wheel_{0, 0};
    bool held_[kMouseButtons] = {}, down_[kMouseButtons] = {}, up_[kMouseButtons] = {};
    std::vector<Touch> touches_;
    std::unordered_map<int, float> lastChange_;  // finger id -> real time of its last change
    int primaryFinger_ = -1;  // the finger that drives the mouse, -1 when none
    std::unordered_set<int> keysHeld_, keysDown_, keysUp_;
};

}  // namespace tl
