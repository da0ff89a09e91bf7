#pragma once
// One named, levelled number of a perk (or a talent card): how it grows per level and how the
// cards print the gain of a level.
#include <cstdint>
#include <string>

namespace tl {

struct ValueData {
    enum class IncreaseType : int32_t { Multiply = 0, Power = 1, MultiplyAndPower = 2 };
    enum class DisplayType : int32_t {
        None = -1, Value = 0, Amount = 1, PercentAdded = 2, PercentRemoved = 3, Percent = 4, Time = 5,
        TimeCumulative = 6,
    };

    std::string valueName;    // the key code asks for
    std::string displayName;  // shown after the number on the cards
    float startValue = 0;
    float valueIncreasePrLevel = 0;
    IncreaseType increaseType = IncreaseType::Multiply;
    float valueMultiplierPrLevel = 1;
    float valuePowPrLevel = 1;
    DisplayType displayType = DisplayType::Value;

    // Multiply: start + increase * multiplier * L; Power: start + increase ^ (pow * L), which is
    // start + 1 at level 0; MultiplyAndPower: both terms.
    float GetValueForLevel(int level) const;
    // GetValueForLevel rounded down.
    int GetAmountForLevel(int level) const;
    // The gain of `level` over the level before (TimeCumulative: the total), e.g. "+10%", "+1",
    // "0.5s". Percentages round half to even.
    std::string GetValueForLevelAsString(int level) const;
};

}  // namespace tl
