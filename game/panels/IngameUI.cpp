/*
 * Shows the hero's weapons with live cooldown fills, and a title that goes away by itself.
 * Activation hides the slots and restarts the title's clock; the slots come back when
 * UpdateInventory fills them from the hero's weapons.
 */
#include "game/panels/IngameUI.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"

namespace tl {

namespace {
// Null when the slot has too few children or the child carries no image, so callers must check.
UiImage* ChildImage(GameObject& slot, int i) {
    if (slot.node().childCount() <= i) return nullptr;
    return slot.node().GetChild(i)->gameObject()->GetComponent<UiImage>();
}
}  // namespace

void IngameUI::OnEnable() {
    for (Ref<GameObject>& s : inventoryWeapons)
        if (s) s->SetActive(false);
    fightTitleShownFor = 0;
    for (Ref<GameObject>& t : fightTitle)
        if (t) t->SetActive(true);
    UI_Panel::OnEnable();
    // The first slot's own background becomes the look of the filled slots; when it gives none,
    // the earlier value stays.
    if (!inventoryWeapons.empty() && inventoryWeapons[0])
        if (SpritePtr bg = WeaponSlots::SlotBackground(*inventoryWeapons[0])) weaponBG = bg;
}

void IngameUI::Update() {
    // Past the limit this returns at once, so the title is hidden a single time per opening: a sum
    // going from 1.59 to 1.61 marks that frame.
    if (fightTitleShownFor > kFightTitleSeconds) return;
    fightTitleShownFor += Time::deltaTime();
    if (fightTitleShownFor <= kFightTitleSeconds) return;
    for (Ref<GameObject>& t : fightTitle)
        if (t) t->SetActive(false);
}

void IngameUI::PanelAnimation(const std::string& trigger) {
    if (AnimationController* controller = GetComponent<AnimationController>()) controller->SetTrigger(trigger);
}

void IngameUI::DisableWeapons() {
    for (Ref<GameObject>& s : inventoryWeapons)
        if (s) s->SetActive(false);
}

void IngameUI::UpdateInventory() {
    weaponPerks = WeaponSlots::HeroWeapons();
    for (size_t i = 0; i < inventoryWeapons.size(); ++i) {
        GameObject* slot = inventoryWeapons[i].get();
        if (!slot) continue;
        UiImage* cooldown = ChildImage(*slot, 1);
        // With 4 slots and 2 weapons, slots 0 and 1 are filled, while 2 and 3 get the locked look
        // and lose their cooldown.
        if (i < weaponPerks.size()) {
            WeaponSlots::Show(*slot, weaponBG, weaponPerks[i].icon, weaponPerks[i].name);
            if (cooldown) {
                cooldown->gameObject()->SetActive(true);
                FillCooldown(cooldown, weaponPerks[i].progress);
            }
        } else {
            WeaponSlots::Show(*slot, lockedBG, lockIcon, "");
            if (cooldown) cooldown->gameObject()->SetActive(false);
        }
        slot->SetActive(true);
    }
}

// Every frame until the panel is deactivated; later calls start new routines that write the
// same value.
void IngameUI::FillCooldown(UiImage* img, std::function<float()> progress) {
    img->fillAmount = 0;
    // The routine outlives this call, so it holds a Ref and checks it each frame. An empty
    // `progress` leaves the fill at 0.
    Ref<UiImage> ref(img);
    StartRoutine([ref, progress] {
        if (UiImage* i = ref.get(); i && progress) i->fillAmount = std::clamp(progress(), 0.f, 1.f);
        return Wait::NextFrame();
    });
}

}  // namespace tl
