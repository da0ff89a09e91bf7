#pragma once
// Every panel, popup and overlay. It plays the screen's opening and closing animations, the
// "PopupOpen" / "PopupClose" sounds, and runs the callbacks callers hang on the closing.
//
// While an opening or closing animation runs the screen holds one share of the canvas
// controller's AnimationCount (which keeps the interaction blocker up). It never holds more than
// one, and gives it back however the animation ends: at its end event, by a closing that replaces
// an opening, or by a plain deactivation of the screen.
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/screens/ScreenAnimator.h"

namespace tl {

class UI_ElementBase : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kSkipAnimation = "SKIPANIMATION";
    static constexpr const char* kOpenAnimationCompleteEvent = "OpenAnimationComplete";
    static constexpr const char* kCloseAnimationCompleteEvent = "CloseAnimationComplete";

    enum class Phase { Inactive, Opening, Open, Closing };

    std::string animOpenName;
    std::string defaultAnimOpenName = "PopupSlideOpen";
    std::string animCloseName;
    std::string defaultAnimCloseName = "PopupSlideClosed";
    // Each completed closing runs and removes the first entry (the UI queue fills it).
    std::vector<Callback> onCloseQueueAction;
    // Run once when the screen has finished closing, then cleared. Set it before opening.
    Callback onCloseAction;
    Ref<ScreenAnimator> anim;
    // The callback passed to Close; run once when this closing completes.
    Callback onAnimationComplete;

    const std::string& aOpen() const { return animOpenName.empty() ? defaultAnimOpenName : animOpenName; }
    const std::string& aClose() const { return animCloseName.empty() ? defaultAnimCloseName : animCloseName; }

    void Close() { Close(nullptr); }
    // Closing a screen that is already closing only replaces the callback; closing an inactive
    // screen does nothing.
    virtual void Close(Callback onComplete);
    virtual void OpenAnimationComplete();
    virtual void CloseAnimationComplete();
    virtual void CloseOtherElements() = 0;
    // Escape or the phone's back button while this screen is on top: a screen with a close
    // button closes through it and returns true; the others ignore it.
    virtual bool OnBackPressed() { return false; }

    Phase phase() const { return phase_; }

    // While the controller switches screens, a queue entry completed by a plain deactivation
    // waits until the switch is over, so the next queued screen is not swept away by the same
    // switch. Switches nest; the outermost end runs what waited.
    static void BeginScreenSwitch();
    static void EndScreenSwitch();
    bool HoldsAnimationShare() const { return holdsShare_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void LookUpAnimator();
    void TakeAnimationShare();
    void ReleaseAnimationShare();
    // The closing's bookkeeping shared by every kind: share back, deactivate, then the Close
    // callback. Returns false when there was nothing to close.
    bool FinishClosing();

    Phase phase_ = Phase::Inactive;

private:
    void OnAnimatorEvent(const std::string& eventName);

    bool holdsShare_ = false;
    bool closingCompletes_ = false;  // the deactivation under way is a completed closing
};

}  // namespace tl
