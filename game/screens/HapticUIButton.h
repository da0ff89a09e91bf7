#pragma once
// Plays a haptic preset each time the button on its object is clicked, whatever the player's
// vibration setting says.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/services/Haptics.h"

namespace tl {

class HapticUIButton : public Component {
public:
    HapticPreset preset = HapticPreset::Selection;

    // The click handler.
    void OnPointerClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionId subscription_ = 0;
};

}  // namespace tl
