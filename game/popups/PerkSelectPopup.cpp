/*
 * Draws the offers of the two perk shops; the elite flag is cleared only after the draw, because
 * the perk choice passes it in.
 */
#include "game/popups/PerkSelectPopup.h"

#include "game/perks/Perks.h"

namespace tl {

std::vector<Perk> PerkSelectPopup::RollOffer() {
    std::vector<Perk> offer = Perks::GetPerksToPurchase(kOfferCount, Perks::killedElite);
    Perks::killedElite = false;
    return offer;
}

std::vector<Perk> ArmoryPopup::RollOffer() {
    std::vector<Perk> offer = Perks::GetWeaponsPerksToPurchase(kOfferCount, false);
    Perks::killedElite = false;
    return offer;
}

}  // namespace tl
