/*
 * Binds a switch to one saved player setting: Toggle writes the value, and Show passes the current
 * one to onShow. Between OnEnable and OnDisable it also redraws on each player data change.
 */
#include "game/screens/SettingToggle.h"

#include "game/progression/PlayerData.h"

namespace tl {

BoolData& SettingToggle::Value(Setting setting) {
    switch (setting) {
        case Setting::Music: return PlayerData::Settings::MusicEnabled;
        case Setting::Vibrate: return PlayerData::Settings::VibrateEnabled;
        case Setting::Sound: break;
    }
    return PlayerData::Settings::SoundEnabled;
}

bool SettingToggle::IsOn() const { return Value(setting).value(); }

void SettingToggle::Toggle() {
    BoolData& v = Value(setting);
    v.value(!v.value());  // saved at once; the change event redraws every toggle
    // Draws directly as well, since a disabled toggle has no subscription to redraw it.
    Show();
}

void SettingToggle::Show() {
    if (onShow) onShow(IsOn());
}

void SettingToggle::OnEnable() {
    subscription_ = PlayerData::OnValueChanged.Subscribe(LifetimeToken(), [this] { Show(); });
    // Catches up with changes made while the toggle was disabled.
    Show();
}

void SettingToggle::OnDisable() {
    if (subscription_) PlayerData::OnValueChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace tl
