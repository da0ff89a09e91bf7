/*
 * Turns coin and gem balances into text and, while subscribed, calls DataChanged on each player
 * data change.
 */
#include "game/screens/TextDataDisplayer.h"

#include <string>
#include "game/progression/PlayerData.h"

namespace tl {

std::string TextDataDisplayer::GetValue(Values value) {
    switch (value) {
        case Values::Coins: return std::to_string(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins));
        case Values::Gems: return std::to_string(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems));
        default: return {};
    }
}

void TextDataDisplayer::SubscribeOnChangeEvent() {
    // Dropping the old subscription first makes repeated calls harmless; otherwise its id would be
    // overwritten and DataChanged would run twice per change.
    UnsubscribeOnChangeEvent();
    subscription_ = PlayerData::OnValueChanged.Subscribe(LifetimeToken(), [this] { DataChanged(); });
}

void TextDataDisplayer::UnsubscribeOnChangeEvent() {
    if (subscription_) PlayerData::OnValueChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace tl
