#pragma once
// The in-game panel shown during arena fights: the hero's weapon slots with cooldown fills.
#include <vector>
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/panels/WeaponSlots.h"
#include "game/screens/UI_Panel.h"

namespace tl {

class AnimationController;
class GameObject;
class UiImage;

class IngameUI : public UI_Panel {
public:
    static constexpr float kExpFullBarDuration = 0.35f;
    // How long the "FIGHT!" title stays up once the panel opens (an island walk, or a fight, then
    // goes on under a clear sky).
    static constexpr float kFightTitleSeconds = 1.6f;

    std::vector<Ref<GameObject>> inventoryWeapons;  ///< child 0 icon, child 1 cooldown fill, a label
    std::vector<Ref<GameObject>> fightTitle;        ///< the title and its shadow
    float fightTitleShownFor = 0;                   ///< game seconds since the panel opened
    SpritePtr lockedBG;
    SpritePtr lockIcon;
    std::vector<WeaponSlotView> weaponPerks;
    SpritePtr weaponBG;
    float currentExpFill = 0, wantedExpFill = 0;
    int currentExpLevel = 0, wantedExpLevel = 0;
    float expFullBarDuration = kExpFullBarDuration;

    bool isLevellingUp() const { return currentExpLevel < wantedExpLevel; }

    // Sets a trigger ("Open", "Close") on the panel's animation controller, if it has one.
    void PanelAnimation(const std::string& trigger);
    void EnableWeapons() { UpdateInventory(); }
    void DisableWeapons();
    void UpdateInventory();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void FillCooldown(UiImage* img, std::function<float()> progress);
};

}  // namespace tl
