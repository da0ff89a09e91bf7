#pragma once
// The devil deal: a gift perk for a price in maximum health. Accepting gives the perk and then
// "DevilDeal" (a cut of the maximum); rejecting gives nothing. With nothing left to give there
// is no card and accepting just closes.
#include <optional>
#include "game/perks/Perk.h"
#include "game/popups/OneChoice.h"
#include "game/popups/PerkCard.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class DevilDealPopup : public UI_Popup {
public:
    static constexpr const char* kCostText = "-30% Max HP";

    PerkCardView card;
    Ref<TextLabel> costText;
    Ref<TextLabel> emptyText;  // shown instead of the card when there is nothing to offer
    PerkRarity rarity = PerkRarity::Fine;
    std::optional<Perk> perk;

    void AcceptDeal();
    void RejectDeal();
    // Shows the card (the opening animation calls it).
    void EnableCard();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    OneChoice choice_;
    bool cardShown_ = false;
};

}  // namespace tl
