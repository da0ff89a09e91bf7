#pragma once
// The perk choice of a perk tile and after every fight: three general perks (stats, regular
// perks, weapon upgrades), rolled high after an elite kill.
#include "game/popups/PerkShopPopup.h"

namespace tl {

class PerkSelectPopup : public PerkShopPopup {
protected:
    // Draws with the elite flag, then clears it: a reroll draws normally.
    std::vector<Perk> RollOffer() override;
    bool RevealsRarity() const override { return true; }
};

// The armory: three weapon perks, never rolled high; it clears the elite flag too.
class ArmoryPopup : public PerkShopPopup {
protected:
    std::vector<Perk> RollOffer() override;
    bool RevealsRarity() const override { return false; }
};

}  // namespace tl
