#pragma once
// The home panel shown at launch: the play button starts the run on the board, the gear opens
// the settings.
#include "game/screens/UI_Panel.h"

namespace tl {

class HomeUI : public UI_Panel {
public:
    using UI_ElementBase::Close;

    // The play button: the bar and this panel close, the boss roars, the camera shows the whole
    // board and shakes, the tiles pop up and the main panel opens, then the camera returns.
    void Play();
    void OpenSettings();
};

}  // namespace tl
