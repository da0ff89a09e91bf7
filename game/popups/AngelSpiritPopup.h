#pragma once
// The angel spirit: a gift perk or a full heal. The perk is drawn when the cards appear; with
// nothing left to give only the heal card shows.
#include <optional>
#include "game/perks/Perk.h"
#include "game/popups/OneChoice.h"
#include "game/popups/PerkCard.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class AngelSpiritPopup : public UI_Popup {
public:
    PerkCardView perkCard;  // card 0
    PerkCardView healCard;  // card 1
    std::optional<Perk> perk;

    void GainPerk();
    void RestoreHealth();
    // Shows both cards and draws the perk (the opening animation calls it).
    void EnableCard();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    OneChoice choice_;
    bool cardsShown_ = false;
};

}  // namespace tl
