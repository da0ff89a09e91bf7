#pragma once
// The end of a run: "VICTORY" or "DEFEAT" and the coins the run's pickups brought in; its
// button goes home, which reloads the board.
#include "engine/scene/Object.h"
#include "game/popups/OneChoice.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class GameObject;
class TextLabel;

class GameOverPopup : public UI_Popup {
public:
    // Set by whoever opens the popup; each opening reads it and puts it back to false, so a
    // run that forgets to say it won shows a defeat rather than the last run's victory.
    static inline bool didWin = false;
    // Coins the pickups brought in since the popup last showed them.
    static inline int coinsCollected = 0;

    Ref<TextLabel> bannerTitle, bannerShadow, coinRewardText;
    Ref<GameObject> expReward;
    std::string triggerName;

    void ClickedClaim();

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

}  // namespace tl
