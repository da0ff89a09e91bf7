/*
 * Maps a reward to the icon, colour and caption of its wheel slot. The three functions switch on
 * the reward type independently, so a new type needs a case in each of them.
 */
#include "game/popups/WheelSlots.h"

#include "game/screens/ScreenBuilder.h"

namespace tl {

IconShape WheelSlotIcon(const Reward& r) {
    switch (r.type) {
        // Any currency other than gems is shown as a coin.
        case RewardType::Currency: return r.currencyType == CurrencyType::Gems ? IconShape::Gem : IconShape::Coin;
        case RewardType::Experience: return IconShape::Bolt;
        case RewardType::PerkStat: return IconShape::Plus;
        case RewardType::PerkRegular: return IconShape::Star;
        case RewardType::Perk: return IconShape::Circle;
    }
    // Reached only by a value outside the listed types, such as a bad cast. The switch has no
    // default, which lets compilers warn about an unhandled type.
    return IconShape::Circle;
}

Color WheelSlotColor(const Reward& r) {
    switch (r.type) {
        case RewardType::Currency:
            return r.currencyType == CurrencyType::Gems ? Color{0.3f, 0.75f, 0.95f, 1} : Color{1.f, 0.76f, 0.2f, 1};
        case RewardType::Experience: return ScreenBuilder::kGreen;
        case RewardType::PerkStat: return ScreenBuilder::kRed;
        case RewardType::PerkRegular: return ScreenBuilder::kPurple;
        case RewardType::Perk: return ScreenBuilder::kSwitchOff;
    }
    return ScreenBuilder::kInk;
}

std::string WheelSlotText(const Reward& r) {
    // Size matters only to the two perk types that have a "Big" caption; the other types ignore
    // it.
    const bool big = r.size == RewardSize::Big;
    switch (r.type) {
        case RewardType::Currency:
            return std::string(r.currencyType == CurrencyType::Gems ? "<sprite=Gem> " : "<sprite=Coin> ") +
                   std::to_string(r.amount);
        case RewardType::Experience: return "XP " + std::to_string(r.amount);
        case RewardType::PerkStat: return big ? "Big Stat" : "Stat";
        case RewardType::PerkRegular: return big ? "Big Perk" : "Perk";
        case RewardType::Perk: return "?";
    }
    return "?";
}

}  // namespace tl
