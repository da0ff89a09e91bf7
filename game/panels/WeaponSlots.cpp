/*
 * Holds two pluggable callbacks, one for the weapon perks and one for the hero's weapons, and
 * calls the matching one again on each read, so no list is cached here. The slot helpers work on
 * whichever image and label a slot turns out to have.
 */
#include "game/panels/WeaponSlots.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

namespace tl {

namespace {
// Built on first use, so a source can be plugged in even while another file's statics are
// initialising.
WeaponSlots::Source& PerkSource() {
    static WeaponSlots::Source s;
    return s;
}
WeaponSlots::Source& HeroSource() {
    static WeaponSlots::Source s;
    return s;
}
}  // namespace

void WeaponSlots::SetWeaponPerkSource(Source source) { PerkSource() = std::move(source); }
std::vector<WeaponSlotView> WeaponSlots::WeaponPerks() { return PerkSource() ? PerkSource()() : std::vector<WeaponSlotView>{}; }
void WeaponSlots::SetHeroWeaponSource(Source source) { HeroSource() = std::move(source); }
std::vector<WeaponSlotView> WeaponSlots::HeroWeapons() { return HeroSource() ? HeroSource()() : std::vector<WeaponSlotView>{}; }

SpritePtr WeaponSlots::SlotBackground(GameObject& slot) {
    UiImage* img = slot.GetComponent<UiImage>();
    return img ? img->sprite : nullptr;
}

void WeaponSlots::Show(GameObject& slot, const SpritePtr& background, const SpritePtr& icon, const std::string& text) {
    if (UiImage* img = slot.GetComponent<UiImage>()) img->sprite = background;
    // GetChild(0) needs a child to exist, hence the count first.
    if (slot.node().childCount() > 0)
        if (UiImage* iconImg = slot.node().GetChild(0)->gameObject()->GetComponent<UiImage>()) iconImg->sprite = icon;
    if (TextLabel* label = slot.GetComponentInChildren<TextLabel>(true)) label->text = text;
}

}  // namespace tl
