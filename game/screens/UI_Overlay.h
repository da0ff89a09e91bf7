#pragma once
// A bar drawn over the panels (the bottom bar). Overlays always animate when they have an
// animator (the default state names apply), may leave the interaction blocker alone, and run
// only the Close callback when closed: no onCloseAction, no close queue.
#include "game/screens/UI_ElementBase.h"

namespace tl {

class UI_Overlay : public UI_ElementBase {
public:
    using UI_ElementBase::Close;

    bool useInteractionBlocker = true;

    void Close(Callback onComplete) override;
    void OpenAnimationComplete() override;
    void CloseAnimationComplete() override;
    void CloseOtherElements() override;

protected:
    void OnEnable() override;
};

}  // namespace tl
