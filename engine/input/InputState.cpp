/*
 * Turns queued raw events into the mouse, touch and key state that is read for one frame. Sampling
 * ages the state left from the previous frame, replays the events held back then, and drains the
 * queue until it is empty or a barrier is popped. Held state persists between samples, while down
 * and up flags last for one. An event that would hide a transition already made this frame goes
 * back to the held-back list instead of being applied.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace tl {

const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Skips touches that ended or were canceled this frame, which FindTouch still returns; so a null
// here with a hit there means the finger's old record is still on show.
Touch* InputState::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void InputState::Sample(float now) {
    mousePosLastFrame_ = mousePos_;
    wheel_ = {0, 0};
    for (int b = 0; b < kMouseButtons; ++b) down_[b] = up_[b] = false;
    keysDown_.clear();
    keysUp_.clear();
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        // Measured before this frame's events: a finger that last changed at 2.0 s and is sampled
        // at 2.5 s gets 0.5.
        t.deltaTime = now - lastChange_[t.fingerId];
    }

    // Moved out first because Apply may append to deferred_ again, which would invalidate a loop
    // running over it.
    std::vector<InputEvent> held = std::move(deferred_);
    deferred_.clear();
    for (const InputEvent& e : held) Apply(e, now);
    while (!queue_.empty()) {
        InputEvent e = queue_.front();
        queue_.pop_front();
        if (e.type == InputEvent::Type::FrameBarrier) break;
        Apply(e, now);
    }
}

// Only queues the releases, so nothing changes until a later Sample reaches them, after the events
// already waiting.
void InputState::ReleaseAll() {
    for (int b = 0; b < kMouseButtons; ++b)
        if (held_[b]) Push({InputEvent::Type::MouseButton, mousePos_, b, false});
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            Push({InputEvent::Type::TouchCancel, t.position, t.fingerId, false});
    for (int k : keysHeld_) Push({InputEvent::Type::Key, {0, 0}, k, false});
}

void InputState::ApplyMouseButton(int b, bool down, Vec2 pos, const InputEvent& e) {
    if (!Valid(b)) return;
    mousePos_ = pos;
    if (down) {
        if (!held_[b]) held_[b] = down_[b] = true;
        return;
    }
    if (!held_[b]) return;
    if (down_[b]) {  // pressed this very frame: let the press be seen first
        deferred_.push_back(e);
        return;
    }
    held_[b] = false;
    up_[b] = true;
}

void InputState::Apply(const InputEvent& e, float now) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::MouseMove:
        mousePos_ = e.position;
        break;
    case T::MouseButton:
        ApplyMouseButton(e.id, e.down, e.position, e);
        break;
    case T::Wheel:
        wheel_ += e.position;
        break;
    case T::TouchDown: {
        if (Find(e.id)) break;  // already down
        if (FindTouch(e.id)) {  // the same finger ended this frame: begin it next frame
            deferred_.push_back(e);
            break;
        }
        // Taken before the push; touches that ended this frame still count, so a finger landing
        // beside one does not drive the mouse.
        const bool first = touches_.empty();
        touches_.push_back(Touch{e.id, TouchPhase::Began, e.position, {0, 0}, 0, now});
        lastChange_[e.id] = now;
        if (simulateMouseWithTouches && first && primaryFinger_ < 0) {
            primaryFinger_ = e.id;
            ApplyMouseButton(0, true, e.position, e);
        }
        break;
    }
    case T::TouchMove: {
        Touch* t = Find(e.id);
        if (!t) break;
        // Adds up over several moves in a frame: x going 10, 12, 15 gives 5.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began must survive a move, since the release below checks it to decide whether to wait a
        // frame.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        // deltaTime keeps the time since the previous change (set at the frame start), as a
        // swipe speed needs.
        lastChange_[e.id] = now;
        if (e.id == primaryFinger_) mousePos_ = e.position;
        break;
    }
    case T::TouchUp:
    case T::TouchCancel: {
        Touch* t = Find(e.id);
        if (!t) break;
        if (t->phase == TouchPhase::Began) {  // began this frame: end it next frame
            deferred_.push_back(e);
            break;
        }
        if (e.type == T::TouchUp) {  // a cancel keeps the last known position
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
        }
        t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        lastChange_.erase(e.id);
        if (e.id == primaryFinger_) {
            primaryFinger_ = -1;
            mousePos_ = t->position;
            if (held_[0]) {
                held_[0] = false;
                up_[0] = true;
            }
        }
        break;
    }
    case T::Key:
        if (e.down) {
            // A repeated down for a held key inserts nothing, so it does not count as a new press.
            if (keysHeld_.insert(e.id).second) keysDown_.insert(e.id);
        } else if (keysHeld_.count(e.id)) {
            if (keysDown_.count(e.id)) deferred_.push_back(e);
            else {
                keysHeld_.erase(e.id);
                keysUp_.insert(e.id);
            }
        }
        break;
    case T::FrameBarrier:
        break;
    }
}

}  // namespace tl
