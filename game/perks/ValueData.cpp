/*
 * Computes a levelled value from its growth settings and prints what one level adds to the level
 * before.
 */
#include "game/perks/ValueData.h"

#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace tl {

float ValueData::GetValueForLevel(int level) const {
    const float l = static_cast<float>(level);
    const float linear = valueIncreasePrLevel * valueMultiplierPrLevel * l;
    const float power = std::pow(valueIncreasePrLevel, valuePowPrLevel * l);
    switch (increaseType) {
        case IncreaseType::Multiply: return startValue + linear;
        case IncreaseType::Power: return startValue + power;
        case IncreaseType::MultiplyAndPower: return startValue + linear + power;
    }
    return startValue;
}

int ValueData::GetAmountForLevel(int level) const { return math::FloorToInt(GetValueForLevel(level)); }

std::string ValueData::GetValueForLevelAsString(int level) const {
    const float v = GetValueForLevel(level);
    // Level 0 has no level before it, so its gain is measured from 0.
    const float p = level > 0 ? GetValueForLevel(level - 1) : 0.f;
    auto percent = [](float x) { return std::to_string(math::RoundToInt(x)); };
    switch (displayType) {
        case DisplayType::Value: return ToText(v - p);
        case DisplayType::Amount:
            // Each level is rounded down before subtracting, so gains can vary: with start 0 and
            // 1.5 per level, level 1 shows +1 and level 2 shows +2.
            return "+" + std::to_string(GetAmountForLevel(level) - (level > 0 ? GetAmountForLevel(level - 1) : 0));
        // The value is a multiplier: going from 1.1 to 1.2 gives 20 - 10, "+10%". At level 0, 1.1
        // alone gives "+10%".
        case DisplayType::PercentAdded: return "+" + percent(100 * v - 100 - (p > 0 ? 100 * p - 100 : p)) + "%";
        // A shrinking multiplier: 0.9 to 0.8 gives 90 - 80, "-10%"; at level 0 the drop is
        // measured from 1.
        case DisplayType::PercentRemoved: return "-" + percent(p > 0 ? 100 * p - 100 * v : 100 - 100 * v) + "%";
        case DisplayType::Percent: return "+" + percent(100 * v - 100 * p) + "%";
        case DisplayType::Time: return ToText(v - p) + "s";
        case DisplayType::TimeCumulative: return ToText(v) + "s";
        case DisplayType::None: break;
    }
    // Reached by None too, so asking for the text of such a value logs an error.
    Log::Error("Unsupported value displayType! " + displayName + " - " + valueName);
    return "+" + ToText(v);
}

}  // namespace tl
