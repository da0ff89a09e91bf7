/*
 * Tells each kind of screen how to close the others of its kind, and gives overlays their own
 * opening and closing. These follow the same phases as the base class, but accept the default
 * state names, take an animation share only when useInteractionBlocker is set, and end in
 * FinishClosing alone.
 */
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UI_Overlay.h"
#include "game/screens/UI_Panel.h"
#include "game/screens/UI_Popup.h"

namespace tl {

void UI_Panel::CloseOtherElements() { CanvasController::CloseAllPanels(); }

void UI_Popup::CloseOtherElements() { CanvasController::CloseAllPopups(); }

void UI_Overlay::CloseOtherElements() { CanvasController::CloseAllOverlays(); }

void UI_Overlay::OnEnable() {
    LookUpAnimator();
    phase_ = Phase::Opening;
    ScreenAnimator* a = anim.get();
    // Unlike the closing below, the opening does not look at kSkipAnimation.
    if (a && a->HasState(aOpen())) {
        if (useInteractionBlocker) TakeAnimationShare();
        a->Play(aOpen());
    } else {
        OpenAnimationComplete();
    }
    ScreenSounds::Play(ScreenSounds::kPopupOpen);
}

void UI_Overlay::OpenAnimationComplete() {
    if (phase_ != Phase::Opening) return;
    phase_ = Phase::Open;
    // Does nothing when useInteractionBlocker was off, as no share was taken.
    ReleaseAnimationShare();
}

void UI_Overlay::Close(Callback onComplete) {
    if (phase_ == Phase::Inactive) return;
    onAnimationComplete = std::move(onComplete);
    if (phase_ == Phase::Closing) return;
    phase_ = Phase::Closing;
    ScreenAnimator* a = anim.get();
    if (a && aClose() != kSkipAnimation && a->HasState(aClose())) {
        if (useInteractionBlocker) TakeAnimationShare();
        a->Play(aClose());
    } else {
        CloseAnimationComplete();
    }
    ScreenSounds::Play(ScreenSounds::kPopupClose);
}

void UI_Overlay::CloseAnimationComplete() { FinishClosing(); }

}  // namespace tl
