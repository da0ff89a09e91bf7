#pragma once
// The race bonus: reach the start tile within two rolls for a treasure chest. OK starts it.
#include "game/popups/OneChoice.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class RaceBonusPopup : public UI_Popup {
public:
    static constexpr float kCloseSeconds = 0.4f;

    void ClickedOk();

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

// The boss offer: fight it now or keep rolling. Nothing opens it yet; its callbacks are set by
// whoever does.
class FightBossPopup : public UI_Popup {
public:
    static inline std::function<void()> fightBossAction;
    static inline std::function<void()> keepGoingAction;

    void FightBoss();
    void KeepRolling();

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

}  // namespace tl
