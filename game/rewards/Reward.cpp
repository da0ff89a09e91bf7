/*
 * Pays out a reward along one of two paths. Claim handles plain amounts, currency and experience,
 * while ClaimPerk picks a perk, takes it through Perks and reports it to the caller. A caller must
 * choose the path by `type`, since neither covers the other's types.
 */
#include "game/rewards/Reward.h"

#include "engine/core/Log.h"
#include "game/perks/Perks.h"
#include "game/progression/PlayerData.h"

namespace tl {

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Currency: return "Currency";
        case RewardType::Experience: return "Experience";
        case RewardType::Perk: return "Perk";
        case RewardType::PerkStat: return "PerkStat";
        case RewardType::PerkRegular: return "PerkRegular";
    }
    // A value outside the enum is shown as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

void Reward::Claim() const {
    switch (type) {
        case RewardType::Currency: PlayerData::Currency::ModifyCurrencyAmount(currencyType, amount); return;
        case RewardType::Experience:
            if (collectExperience) collectExperience(amount);
            else Log::Warning("No hero to collect experience: " + std::to_string(amount) + " ignored");
            return;
        default: Log::Error("Caliming unsupported reward type: " + RewardTypeName(type)); return;
    }
}

namespace {

std::optional<Perk> FirstGift() {
    std::vector<Perk> gift = Perks::GetPerksToGift(1, false);
    if (gift.empty()) return std::nullopt;
    return gift.front();
}

}  // namespace

// `perkReward` is overwritten on every path, with a blank Perk when nothing was found. `size`
// matters only to the stat and regular types.
bool Reward::ClaimPerk(Perk& perkReward) const {
    std::optional<Perk> perk;
    const bool big = size == RewardSize::Big, small = size == RewardSize::Small;
    if (type == RewardType::PerkRegular && (big || small))
        perk = big ? Perks::GetRewardPerkBigRegular() : Perks::GetRewardPerkSmallRegular();
    else if (type == RewardType::PerkStat && (big || small))
        perk = big ? Perks::GetRewardPerkBigStat() : Perks::GetRewardPerkSmallStat();
    else if (type == RewardType::Perk)
        perk = FirstGift();
    else {
        // Looks up a gift for display without calling SelectedPerk, so the player gains nothing.
        perkReward = FirstGift().value_or(Perk{});
        return false;
    }
    if (!perk) {
        perkReward = Perk{};
        return false;
    }
    perkReward = *perk;
    Perks::SelectedPerk(perk->perkId);
    return true;
}

}  // namespace tl
