#pragma once
// A screen's animation controller as the screens see it: named states played on real time (a
// popup must animate while the game is paused), and the clips' end events, which the screen on
// the same object turns into OpenAnimationComplete / CloseAnimationComplete.
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/Component.h"

namespace tl {

class ScreenAnimator : public Component {
public:
    // Called with a clip's end event name ("OpenAnimationComplete", "CloseAnimationComplete").
    using EventHandler = std::function<void(const std::string& eventName)>;

    virtual bool HasState(const std::string& state) const = 0;
    // Plays the state; a state that is already playing keeps going.
    virtual void Play(const std::string& state) = 0;
    // Starts the state from its beginning and applies its first frame at once.
    virtual void Restart(const std::string& state) = 0;
    // The state being played, empty when idle.
    virtual const std::string& CurrentState() const = 0;

    void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

protected:
    void RaiseEvent(const std::string& eventName) {
        if (onEvent_) onEvent_(eventName);
    }

private:
    EventHandler onEvent_;
};

}  // namespace tl
