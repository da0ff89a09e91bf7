/*
 * Ties a haptic preset to the clicks of the button on the same object, holding one subscription
 * from enabling to disabling.
 */
#include "game/screens/HapticUIButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace tl {

void HapticUIButton::OnPointerClick() { Haptics::Play(preset); }

void HapticUIButton::OnEnable() {
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Warning("HapticUIButton without a button on " + gameObject()->name());
        return;
    }
    subscription_ = button->onClick.Subscribe(LifetimeToken(), [this] { OnPointerClick(); });
}

void HapticUIButton::OnDisable() {
    if (subscription_)
        if (Button* button = GetComponent<Button>()) button->onClick.Unsubscribe(subscription_);
    // Zero marks "not subscribed", so a disable after an enable that found no button unsubscribes
    // nothing.
    subscription_ = 0;
}

}  // namespace tl
