/*
 * Plays one clip at a time by applying its pose from a routine, frame by frame, on unscaled time.
 * Play and Restart look the clip up by state name and hand it to Begin, which stops the running
 * routine, applies the pose at 0 and starts a new routine. When progress reaches 1 the routine
 * clears the current state and then raises the clip's end event.
 */
#include "game/screens/TweenScreenAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace tl {

void TweenScreenAnimator::AddClip(Clip clip) {
    for (Clip& c : clips_)
        if (c.state == clip.state) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

const TweenScreenAnimator::Clip* TweenScreenAnimator::Find(const std::string& state) const {
    for (const Clip& c : clips_)
        if (c.state == state) return &c;
    return nullptr;
}

float TweenScreenAnimator::Duration(const std::string& state) const {
    const Clip* clip = Find(state);
    return clip ? clip->duration : 0.f;
}

bool TweenScreenAnimator::HasState(const std::string& state) const { return Find(state) != nullptr; }

void TweenScreenAnimator::Play(const std::string& state) {
    // Asking for the state that is already running leaves it where it is; Restart takes it back to
    // progress 0.
    if (state == current_ && routine_) return;
    Restart(state);
}

void TweenScreenAnimator::Restart(const std::string& state) {
    const Clip* clip = Find(state);
    if (!clip) {
        Log::Warning("Animator has no state: " + state);
        return;
    }
    Begin(*clip);
}

void TweenScreenAnimator::Begin(const Clip& clip) {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    current_ = clip.state;
    if (clip.pose) clip.pose(0.f);
    // Copies, so a clip replaced while playing does not pull the ground from under the routine.
    const float duration = clip.duration;
    const std::string endEvent = clip.endEvent;
    const std::function<void(float)> pose = clip.pose;
    const float start = Time::unscaledTime();
    routine_ = StartRoutine([this, duration, endEvent, pose, start, first = true]() mutable {
        if (first) {
            first = false;
            return Wait::NextFrame();
        }
        // A length of zero or less counts as finished, which also avoids the division. With 0.3 s,
        // a frame 0.15 s after the start gets t = 0.5.
        const float t = duration > 0 ? (Time::unscaledTime() - start) / duration : 1.f;
        if (pose) pose(math::Clamp01(t));
        if (t < 1.f) return Wait::NextFrame();
        // Cleared before the event: a handler may play the next state, and clearing afterwards
        // would wipe out its routine.
        routine_ = {};
        current_.clear();
        if (!endEvent.empty()) RaiseEvent(endEvent);
        return Wait::Done();
    });
}

void TweenScreenAnimator::OnDisable() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    current_.clear();
}

}  // namespace tl
