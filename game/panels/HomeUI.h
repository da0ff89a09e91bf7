#pragma once
// The home panel shown at launch: the play button starts the run on the board, the islands
// button the island mode, the gear opens the settings.
#include <functional>
#include "game/screens/UI_Panel.h"

namespace tl {

class HomeUI : public UI_Panel {
public:
    using UI_ElementBase::Close;

    // The play button: the bar and this panel close, the boss roars, the camera shows the whole
    // board and shakes, the tiles pop up and the main panel opens, then the camera returns.
    void Play();
    // The islands button: the bar and this panel close, the first island is made
    // (`loadFirstIsland`) and the main panel's start-level handler starts the mode.
    void PlayIslands();
    void OpenSettings();

    // Makes the island mode's first island; installed by the game (unset: no island mode, the
    // button does nothing but say so).
    static inline std::function<void()> loadFirstIsland;
};

}  // namespace tl
