#pragma once
// The coin and gem counters: follows every change of the player's saved values.
#include <cstdint>
#include "engine/core/Event.h"
#include "game/screens/TextDataDisplayerBase.h"

namespace tl {

namespace text_data {
enum class Values : int32_t {
    Coins = 0,
    Gems = 1,
    Experience = 2,
    PlayerLevel = 3,
    DiskParts = 4,
    WeaponParts = 5,
    MicroChips = 6,
};
}  // namespace text_data

class TextDataDisplayer : public TextDataDisplayerBase<text_data::Values> {
public:
    using Values = text_data::Values;

    // Coins and gems in plain digits; every other key shows nothing.
    std::string GetValue(Values value) override;
    void SubscribeOnChangeEvent() override;
    void UnsubscribeOnChangeEvent() override;
    std::vector<std::string> GetTextIds() override { return {}; }
    std::string GetLocalizerText(const std::string&) override { return {}; }

private:
    SubscriptionId subscription_ = 0;
};

}  // namespace tl
