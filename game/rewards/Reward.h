#pragma once
// One reward a fight, a wheel slot or a chest hands out: experience, currency or a perk.
#include <cstdint>
#include <functional>
#include <string>
#include "game/perks/Perk.h"
#include "game/progression/CurrencyType.h"

namespace tl {

enum class RewardType : int32_t { Currency = 0, Experience = 1, Perk = 2, PerkStat = 3, PerkRegular = 4 };
enum class RewardSize : int32_t { Small = 0, Big = 1 };

std::string RewardTypeName(RewardType type);

struct Reward {
    RewardType type = RewardType::Currency;
    CurrencyType currencyType = CurrencyType::Coins;
    int32_t amount = 0;  // experience points or currency
    RewardSize size = RewardSize::Small;  // for PerkStat and PerkRegular

    // Currency: added to the player's balance. Experience: to the fighting hero; with no hero
    // (a wheel on the board) it is logged and ignored. Other types are logged and give nothing.
    void Claim() const;
    // Picks and takes the perk of a perk reward; false, with no perk taken, when the type gives
    // no perk or nothing can be given. For a type that is not a perk reward `perkReward` shows
    // what a gift would be.
    bool ClaimPerk(Perk& perkReward) const;

    // The fighting hero's experience, while a hero exists (installed by the arena's hero).
    static inline std::function<void(int)> collectExperience;
};

}  // namespace tl
