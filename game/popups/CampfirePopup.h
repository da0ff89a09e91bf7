#pragma once
// The campsite: rest (30 % of the maximum health back) or spin the wheel of fate, which then
// carries the tile's completion.
#include "engine/scene/Object.h"
#include "game/popups/OneChoice.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class TextLabel;

class CampfirePopup : public UI_Popup {
public:
    static constexpr float kRestHeal = 0.3f;

    Ref<TextLabel> healthText;  // the hero's health, shown when the popup opens

    void ClickedRest();
    // Hands the completion over to the wheel, closes, then opens the wheel. Without a wheel the
    // campfire completes the tile itself.
    void ClickedSpin();

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

}  // namespace tl
