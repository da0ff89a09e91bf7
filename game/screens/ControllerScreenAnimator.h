#pragma once
// Lets a screen run on the engine's animation controller (for example the ready-made "Popup"
// controller): states are played on it, and its "OpenAnimationComplete" /
// "CloseAnimationComplete" events reach the screen. A screen whose object has an animation
// controller and no other animator gets one of these when it first opens.
#include <string>
#include "engine/anim/AnimationController.h"
#include "engine/scene/Object.h"
#include "game/screens/ScreenAnimator.h"

namespace tl {

class ControllerScreenAnimator : public ScreenAnimator {
public:
    bool HasState(const std::string& state) const override;
    void Play(const std::string& state) override;
    void Restart(const std::string& state) override;
    const std::string& CurrentState() const override;

    AnimationController* controller() const;

protected:
    void Awake() override;

private:
    mutable Ref<AnimationController> controller_;
};

}  // namespace tl
