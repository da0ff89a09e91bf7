#pragma once
// What the weapon slots of the main and in-game panels show, and where it comes from. The run's
// weapon perks and the fighting hero's weapons are plugged in by their owners; until then the
// slots show nothing held.
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace tl {

struct WeaponSlotView {
    SpritePtr icon;
    std::string name;                 ///< the perk id's name
    std::function<float()> progress;  ///< cooldown progress 0..1 (in-game slots); may be empty
};

class WeaponSlots {
public:
    using Source = std::function<std::vector<WeaponSlotView>()>;
    // The weapon perks the player holds (main panel).
    static void SetWeaponPerkSource(Source source);
    static std::vector<WeaponSlotView> WeaponPerks();
    // The fighting hero's weapons (in-game panel).
    static void SetHeroWeaponSource(Source source);
    static std::vector<WeaponSlotView> HeroWeapons();

    // A slot: its own image, child 0 the icon image, a text label among its children.
    static void Show(GameObject& slot, const SpritePtr& background, const SpritePtr& icon, const std::string& text);
    static SpritePtr SlotBackground(GameObject& slot);
};

}  // namespace tl
