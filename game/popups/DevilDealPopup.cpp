/*
 * Offers one gift perk in exchange for maximum health. OnEnable draws the perk and fills the
 * labels, EnableCard reveals the card, and AcceptDeal or RejectDeal settles the offer through a
 * shared OneChoice. Whether perk holds a value decides everywhere if there is a deal at all.
 */
#include "game/popups/DevilDealPopup.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/framework/RoutineHelper.h"
#include "game/perks/Perks.h"
#include "game/popups/PerkShopPopup.h"

namespace tl {

void DevilDealPopup::Awake() {
    UI_Popup::Awake();
    RegisterAnimationEvent(*this, "EnableCard", [this] { EnableCard(); });
}

void DevilDealPopup::OnEnable() {
    choice_.Reset();
    cardShown_ = false;
    perk.reset();
    card.Hide();
    UI_Popup::OnEnable();
    std::vector<Perk> gift = Perks::GetPerksToGift(1, false);
    if (!gift.empty()) perk = gift.front();
    const PerkAsset* asset = perk ? perk->asset() : nullptr;
    if (asset) {
        rarity = asset->perkRarity;
        card.Show(*perk);
        if (TextLabel* info = card.info.get()) info->text = asset->description;
    } else {
        // A perk without an asset counts as no offer, so the later checks need only look at perk.
        perk.reset();
    }
    if (TextLabel* t = costText.get()) {
        t->text = kCostText;
        t->gameObject()->SetActive(perk.has_value());
    }
    if (TextLabel* t = emptyText.get()) t->gameObject()->SetActive(!perk);
    // This has to follow the draw, because EnableCard does nothing while perk is empty.
    if (phase() == Phase::Open) EnableCard();
}

void DevilDealPopup::EnableCard() {
    if (!perk || cardShown_) return;
    cardShown_ = true;
    card.Reveal(rarity);
}

void DevilDealPopup::AcceptDeal() {
    if (!choice_.Take()) return;
    if (!perk) {
        Close();  // nothing was offered: nothing to pay either
        return;
    }
    card.PlaySelect();
    // The id is copied into the call, so the payout does not depend on what perk holds after the
    // wait.
    RoutineHelper::DelayedCall(PerkShopPopup::kSelectSeconds,
                               [this, id = perk->perkId] {
                                   Perks::SelectedPerk(id);
                                   Perks::SelectedPerk(PerkIds::DevilDeal);
                                   Close();
                               },
                               {.unscaledTime = true, .owner = this});
}

void DevilDealPopup::RejectDeal() {
    if (choice_.Take()) Close();
}

}  // namespace tl
