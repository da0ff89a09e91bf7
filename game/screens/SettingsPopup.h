#pragma once
// The settings popup. Its toggles are wired to the player's sound, music and vibration settings
// by the screen's builder.
#include "game/screens/UI_Popup.h"

namespace tl {

class SettingsPopup : public UI_Popup {
public:
    using UI_ElementBase::Close;

    // Button.
    void CloseSettings();
    bool OnBackPressed() override;

protected:
    // A popup with a canvas of its own draws it on the "UI" sorting layer.
    void OnEnable() override;
};

}  // namespace tl
