#pragma once
// What the board's reward popups hold, from content/popups/Rewards.json (checked at start):
// the piggy bank's stored currency and the wheel of fate's six slots, in slot order.
//   { "piggyBank": [ { "currencyType": "Coins", "amount": 120 } ],
//     "wheel": [ { "type": "Currency", "currencyType": "Coins", "amount": 60 },
//                { "type": "PerkStat", "size": "Small" }, ... six in all ] }
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "game/progression/Cost.h"
#include "game/rewards/Reward.h"

namespace tl {

struct PopupRewards {
    static constexpr const char* kFile = "popups/Rewards.json";

    Cost piggyBank;
    std::vector<Reward> wheel;
};

// False with "popups/Rewards.json: wheel: ..." on the first problem.
bool ReadPopupRewards(const nlohmann::json& j, const std::string& file, PopupRewards& out, std::string* error);
// Reads and keeps the file for the popups.
bool LoadPopupRewards(std::string* error);
// What LoadPopupRewards read; empty rewards before.
const PopupRewards& LoadedPopupRewards();

}  // namespace tl
