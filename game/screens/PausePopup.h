#pragma once
// The pause popup: the game stands still (time scale 0) from the popup's enabling until its
// closing has finished; the popup itself animates on real time.
#include <functional>
#include "game/screens/UI_Popup.h"

namespace tl {

class PausePopup : public UI_Popup {
public:
    using UI_ElementBase::Close;

    // Buttons.
    void Resume();
    void GoHome();
    bool OnBackPressed() override;

    // What GoHome does after closing; the game manager plugs its return to the home screen in.
    static void SetGoHomeAction(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tl
