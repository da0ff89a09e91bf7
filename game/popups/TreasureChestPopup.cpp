/*
 * Runs one chest from closed to claimed. OnEnable restores the closed state, OpenChest settles the
 * reward and shows it, and Claim hands it over once and closes after a delay. rewardIsPerk, perk
 * and currencyReward carry the result from opening to claiming.
 */
#include "game/popups/TreasureChestPopup.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/framework/RoutineHelper.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/popups/PerkShopPopup.h"

namespace tl {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

int TreasureChestPopup::CoinReward() {
    const PlayerPerks* p = PlayerPerks::Instance();
    if (!p || !p->extraGoldTiles.hasPerk) return kCoins;
    // A multiplier of 1.25 gives 1.25 * 200 = 250 coins.
    return math::RoundToInt(p->extraGoldTiles.extraGoldMultiplier * static_cast<float>(kCoins));
}

void TreasureChestPopup::OnEnable() {
    choice_.Reset();
    opened_ = false;
    perk.reset();
    UI_Popup::OnEnable();
    Show(chest, true);
    Show(openBtn, true);
    Show(claimBtn, false);
    perkPivot.Hide();
    if (TextLabel* t = currencyText.get()) t->gameObject()->SetActive(false);
}

void TreasureChestPopup::OpenChest() {
    // A second press must not draw a new reward.
    if (opened_) return;
    opened_ = true;
    rewardIsPerk = Random::Value() > 0.5f;
    Show(chest, false);
    Show(openBtn, false);
    Show(claimBtn, true);
    if (rewardIsPerk) {
        std::vector<Perk> gift = Perks::GetPerksToGift(1, false);
        if (!gift.empty() && gift.front().asset()) perk = gift.front();
        else rewardIsPerk = false;  // nothing left to give: the chest holds coins
    }
    // Tested again because the fallback above may have turned the perk into coins; past this point
    // perk holds a value with an asset.
    if (rewardIsPerk) {
        const PerkAsset* asset = perk->asset();
        perkPivot.Show(*perk);
        if (TextLabel* info = perkPivot.info.get()) info->text = asset->description;
        perkPivot.Reveal(asset->perkRarity);
        return;
    }
    currencyReward = Cost{std::vector<CurrencyCost>{{CurrencyType::Coins, CoinReward()}}};
    if (TextLabel* t = currencyText.get()) {
        t->text = currencyReward.ToStringWithIconNewLine(false);
        t->gameObject()->SetActive(true);
    }
}

void TreasureChestPopup::Claim() {
    // The opened test comes first, so an early press does not use up the choice.
    if (!opened_ || !choice_.Take()) return;
    if (rewardIsPerk) {
        perkPivot.PlaySelect();
        // The perk is granted only when the delay ends, and its id is copied so the call does not
        // depend on perk, which OnEnable clears.
        RoutineHelper::DelayedCall(PerkShopPopup::kSelectSeconds,
                                   [this, id = perk->perkId] {
                                       Perks::SelectedPerk(id);
                                       Close();
                                   },
                                   {.unscaledTime = true, .owner = this});
        return;
    }
    // Refund adds the amounts to the player's currencies, which here pays out the reward at once.
    currencyReward.Refund();
    RoutineHelper::DelayedCall(kClaimCloseSeconds, [this] { Close(); }, {.unscaledTime = true, .owner = this});
}

}  // namespace tl
