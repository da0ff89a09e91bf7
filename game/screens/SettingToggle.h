#pragma once
// One switch of the settings popup, bound to one of the player's saved settings. Tapping flips
// and saves it; the look follows the saved value, also when something else changes it.
#include <functional>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tl {

class BoolData;

class SettingToggle : public Component {
public:
    enum class Setting { Sound, Music, Vibrate };

    Setting setting = Setting::Sound;
    // Draws the switch on or off; set by the popup's builder.
    std::function<void(bool on)> onShow;

    bool IsOn() const;
    // The button's handler.
    void Toggle();
    static BoolData& Value(Setting setting);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    SubscriptionId subscription_ = 0;
};

}  // namespace tl
