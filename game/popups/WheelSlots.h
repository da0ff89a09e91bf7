#pragma once
// How a reward shows on a wheel slot: its icon, colour and short text.
#include <string>
#include "engine/core/Math.h"
#include "engine/ui/SpriteFactory.h"
#include "game/rewards/Reward.h"

namespace tl {

IconShape WheelSlotIcon(const Reward& r);
Color WheelSlotColor(const Reward& r);
// "<sprite=Coin> 150", "XP 20", "Perk", "Big Perk", "Stat", "?"; icon names, not yet expanded.
std::string WheelSlotText(const Reward& r);

}  // namespace tl
