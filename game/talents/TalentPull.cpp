/*
 * Joins the price, the draw and the card store into one purchase. PullTalentCard checks that a
 * card is left, pays, draws and stores the raised level in that order, so a refused payment
 * returns before the counter or the store changes.
 */
#include "game/talents/TalentPull.h"

#include "engine/core/Log.h"
#include "game/progression/PlayerData.h"
#include "game/talents/TalentCards.h"

namespace tl {

bool CanPullTalentCard() {
    const TalentCards* cards = TalentCards::Instance();
    return cards && cards->CanPullMoreCards() && cards->GetPullCost().CanAfford();
}

std::optional<TalentPullResult> PullTalentCard() {
    const TalentCards* cards = TalentCards::Instance();
    if (!cards || !cards->CanPullMoreCards()) return std::nullopt;
    // Read before PullNextCard raises the counter, or the player would pay the following pull's
    // price.
    const Cost cost = cards->GetPullCost();
    if (!cost.Purchase()) return std::nullopt;
    TalentPullResult result;
    result.gemsPaid = cost.currencyCost ? cost.currencyCost->front().amount : 0;
    result.talentCardId = cards->PullNextCard();
    auto& store = PlayerData::TalentCards::unlockedTalentCards;
    result.previousLevel = store.GetTalentCardLevel(result.talentCardId);
    // A locked card goes from -1 to 0.
    result.newLevel = result.previousLevel + 1;
    store.SetTalentCardId(result.talentCardId, result.newLevel);
    Log::Info("Talent card pulled: " + result.talentCardId + " level " + std::to_string(result.newLevel) + " for " +
              std::to_string(result.gemsPaid) + " gems");
    return result;
}

}  // namespace tl
