#pragma once
// How the talent cards screen is opened: from the home panel (the bottom bar's skills button)
// or from the main panel during a run. The screen goes back to the panel that opened it when
// closed, so a run can always go on.
#include "game/screens/CanvasController.h"

namespace tl {

struct TalentCardsLink {
    // The panel the cards screen returns to.
    static inline CanvasController::Panels returnTo = CanvasController::Panels::Home;

    static void Open(CanvasController::Panels from) {
        returnTo = from;
        CanvasController::Open(CanvasController::Panels::TalentCards);
    }
};

}  // namespace tl
