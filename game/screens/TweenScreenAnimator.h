#pragma once
// The screens' own animation controller: each state is a clip of a given length on real time
// that applies a pose at progress t in [0, 1] and fires its end event when it is over. The
// poses (slide, scale, fade) are set by whoever builds the screen's look.
#include <functional>
#include <string>
#include <vector>
#include "game/screens/ScreenAnimator.h"

namespace tl {

class TweenScreenAnimator : public ScreenAnimator {
public:
    struct Clip {
        std::string state;
        float duration = 0.3f;
        std::string endEvent;                 // raised once the clip has played to its end
        std::function<void(float t)> pose;    // may be empty
    };

    void AddClip(Clip clip);
    bool HasState(const std::string& state) const override;
    void Play(const std::string& state) override;
    void Restart(const std::string& state) override;
    const std::string& CurrentState() const override { return current_; }
    // The clip's length in seconds; 0 when there is no such state.
    float Duration(const std::string& state) const;

protected:
    // A deactivated screen stops its animation where it is; nothing fires later.
    void OnDisable() override;

private:
    const Clip* Find(const std::string& state) const;
    void Begin(const Clip& clip);

    std::vector<Clip> clips_;
    std::string current_;
    RoutineHandle routine_;
};

}  // namespace tl
