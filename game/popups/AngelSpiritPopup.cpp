/*
 * Offers a gift perk and a heal side by side and applies the one that is pressed. OnEnable clears
 * the last opening, EnableCard draws the perk and reveals the cards, and either handler waits out
 * the select animation before it pays out and closes. Both handlers share one OneChoice, so only
 * one of them pays per opening.
 */
#include "game/popups/AngelSpiritPopup.h"

#include "engine/anim/AnimationEvents.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/Perks.h"
#include "game/popups/PerkShopPopup.h"

namespace tl {

void AngelSpiritPopup::Awake() {
    UI_Popup::Awake();
    RegisterAnimationEvent(*this, "EnableCard", [this] { EnableCard(); });
}

void AngelSpiritPopup::OnEnable() {
    choice_.Reset();
    cardsShown_ = false;
    perk.reset();
    perkCard.Hide();
    healCard.Hide();
    UI_Popup::OnEnable();
    // A popup that is already open gets its cards here; cardsShown_ turns a later animation event
    // into a no-op.
    if (phase() == Phase::Open) EnableCard();
}

void AngelSpiritPopup::EnableCard() {
    if (cardsShown_) return;
    cardsShown_ = true;
    std::vector<Perk> gift = Perks::GetPerksToGift(1, false);
    if (!gift.empty() && gift.front().asset()) {
        perk = gift.front();
        perkCard.Show(*perk);
        perkCard.Reveal(perk->asset()->perkRarity);
    }
    healCard.Reveal(std::nullopt);
}

void AngelSpiritPopup::GainPerk() {
    // The perk is tested first, so a press without one does not use up the choice and the heal
    // stays available.
    if (!perk || !choice_.Take()) return;
    perkCard.PlaySelect();
    RoutineHelper::DelayedCall(PerkShopPopup::kSelectSeconds,
                               [this, id = perk->perkId] {
                                   Perks::SelectedPerk(id);
                                   Close();
                               },
                               {.unscaledTime = true, .owner = this});
}

void AngelSpiritPopup::RestoreHealth() {
    if (!choice_.Take()) return;
    healCard.PlaySelect();
    RoutineHelper::DelayedCall(PerkShopPopup::kSelectSeconds,
                               [this] {
                                   PlayerHealth::IncreaseHealth(1);
                                   Close();
                               },
                               {.unscaledTime = true, .owner = this});
}

}  // namespace tl
