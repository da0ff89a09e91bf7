/*
 * Drives a screen through the phases Inactive, Opening, Open and Closing. Enabling starts the
 * opening and Close starts the closing; each ends through the animator's end event or, with no
 * animation to play, by a direct call of the completion method. A completed closing deactivates
 * the object, then runs the Close callback, onCloseAction and one close-queue callback, in that
 * order. A deactivation without a closing runs just the queue callback, held back while a screen
 * switch is under way.
 */
#include "game/screens/UI_ElementBase.h"

#include "engine/scene/GameObject.h"
#include "engine/anim/AnimationController.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ControllerScreenAnimator.h"
#include "game/screens/ScreenSounds.h"

namespace tl {

namespace {
int g_switchDepth = 0;
std::vector<UI_ElementBase::Callback>& Waiting() {
    static std::vector<UI_ElementBase::Callback> waiting;
    return waiting;
}
}  // namespace

void UI_ElementBase::BeginScreenSwitch() { ++g_switchDepth; }

void UI_ElementBase::EndScreenSwitch() {
    // An inner end only lowers the depth: with two nested switches, 2 to 1 returns here and 1 to 0
    // runs what waited.
    if (--g_switchDepth > 0) return;
    g_switchDepth = 0;
    while (!Waiting().empty()) {
        // Taken off the list before it runs, because it may open a screen whose own switch adds to
        // this list or drains it. The loop looks at the list afresh on each pass for the same
        // reason.
        Callback next = std::move(Waiting().front());
        Waiting().erase(Waiting().begin());
        if (next) next();
    }
}

void UI_ElementBase::Awake() { LookUpAnimator(); }

// Runs on Awake and again on each enable, so an animator added in between is found and gets the
// event handler. One that is already set is kept.
void UI_ElementBase::LookUpAnimator() {
    if (!anim) anim = GetComponent<ScreenAnimator>();
    if (!anim && GetComponent<AnimationController>()) anim = gameObject()->AddComponent<ControllerScreenAnimator>();
    if (ScreenAnimator* a = anim.get())
        a->SetEventHandler([this](const std::string& e) { OnAnimatorEvent(e); });
}

void UI_ElementBase::OnAnimatorEvent(const std::string& eventName) {
    if (eventName == kOpenAnimationCompleteEvent) OpenAnimationComplete();
    else if (eventName == kCloseAnimationCompleteEvent) CloseAnimationComplete();
}

void UI_ElementBase::TakeAnimationShare() {
    // The flag lets both methods be called repeatedly: the shared count moves by at most one for
    // this screen.
    if (holdsShare_) return;
    holdsShare_ = true;
    CanvasController::SetAnimationCount(CanvasController::AnimationCount() + 1);
}

void UI_ElementBase::ReleaseAnimationShare() {
    if (!holdsShare_) return;
    holdsShare_ = false;
    CanvasController::SetAnimationCount(CanvasController::AnimationCount() - 1);
}

void UI_ElementBase::OnEnable() {
    LookUpAnimator();
    phase_ = Phase::Opening;
    ScreenAnimator* a = anim.get();
    // The closing name is tested here as well, so SKIPANIMATION in animCloseName turns off the
    // opening too. An empty animOpenName also means no animation.
    const bool animated = a && aClose() != kSkipAnimation && !animOpenName.empty() && a->HasState(aOpen());
    if (animated) {
        TakeAnimationShare();
        a->Play(aOpen());
    } else {
        OpenAnimationComplete();
    }
    ScreenSounds::Play(ScreenSounds::kPopupOpen);
}

void UI_ElementBase::OpenAnimationComplete() {
    // An opening's end event that arrives once Close has begun must not turn Closing back into
    // Open or give up the closing's share.
    if (phase_ != Phase::Opening) return;
    phase_ = Phase::Open;
    ReleaseAnimationShare();
}

void UI_ElementBase::Close(Callback onComplete) {
    if (phase_ == Phase::Inactive) return;
    onAnimationComplete = std::move(onComplete);
    if (phase_ == Phase::Closing) return;
    phase_ = Phase::Closing;
    ScreenAnimator* a = anim.get();
    const bool animated = a && aClose() != kSkipAnimation && !animCloseName.empty() && a->HasState(aClose());
    if (animated) {
        TakeAnimationShare();  // a screen still opening hands its opening share over
        a->Restart(aClose());
    } else {
        CloseAnimationComplete();
    }
    ScreenSounds::Play(ScreenSounds::kPopupClose);
}

bool UI_ElementBase::FinishClosing() {
    if (phase_ == Phase::Inactive) return false;
    ReleaseAnimationShare();
    // Taken out before anything runs, so a callback that reopens and closes this screen can set a
    // fresh one.
    Callback done = std::move(onAnimationComplete);
    onAnimationComplete = nullptr;
    // Tells OnDisable that this deactivation ends a closing. Without it OnDisable would run one
    // queue callback and CloseAnimationComplete another.
    closingCompletes_ = true;
    gameObject()->SetActive(false);
    closingCompletes_ = false;
    if (done) done();
    return true;
}

void UI_ElementBase::CloseAnimationComplete() {
    if (!FinishClosing()) return;
    if (onCloseAction) {
        // Cleared before it runs: an action that reopens this screen with a fresh onCloseAction
        // keeps the fresh one.
        Callback action = std::move(onCloseAction);
        onCloseAction = nullptr;
        action();
    }
    if (!onCloseQueueAction.empty()) {
        Callback next = std::move(onCloseQueueAction.front());
        onCloseQueueAction.erase(onCloseQueueAction.begin());
        if (next) next();
    }
}

void UI_ElementBase::OnDisable() {
    ReleaseAnimationShare();
    phase_ = Phase::Inactive;
    if (closingCompletes_) return;
    // Taken away without closing (another screen opened over it): the queue would wait for this
    // screen for good, so its entry counts as closed. Not while the object is being torn down.
    GameObject* go = gameObject();
    const bool tearingDown = IsDestroyRequested() || !go || go->IsDestroyRequested();
    if (!tearingDown && !onCloseQueueAction.empty()) {
        Callback next = std::move(onCloseQueueAction.front());
        onCloseQueueAction.erase(onCloseQueueAction.begin());
        if (g_switchDepth > 0) Waiting().push_back(std::move(next));
        else if (next) next();
    }
}

}  // namespace tl
