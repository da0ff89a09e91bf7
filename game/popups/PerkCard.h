#pragma once
// A perk card as the popups show it: a row with the perk's icon on a bubble in its rarity's
// colour, its name, level stars, its info text and, on shop cards, a price button. The card's
// animation controller ("PerkCard") hides it until its rarity is set and plays "select".
#include <optional>
#include <string>
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/SpriteFactory.h"
#include "game/perks/Perk.h"
#include "game/perks/PerkEnums.h"

namespace tl {

class AnimationController;
class Button;
class CanvasGroup;
class GameObject;
class PerkStars;
class SceneNode;
class TextLabel;
class UiImage;
struct Cost;
struct PerkAsset;

struct PerkCardView {
    Ref<GameObject> root;  // carries the card's button and animation controller
    Ref<Button> button;
    Ref<AnimationController> anim;
    Ref<UiImage> frame, bubble, icon;
    Ref<TextLabel> title, info, rarity;
    Ref<PerkStars> stars;
    // Shop cards: the price button's group (faded when unaffordable), its button and text.
    Ref<CanvasGroup> priceGroup;
    Ref<Button> priceButton;
    Ref<TextLabel> priceText;
    Vec2 infoSize;  // the info text's box, canvas units: a long text shrinks to fit it

    static constexpr float kInfoFontSize = 36;
    static constexpr float kInfoMinFontSize = 22;

    // Title, icon, rarity look, info text and stars of the offer.
    void Show(const Perk& perk) const;
    // "FREE" when the whole cost is free, else the price (red when out of reach); the card and
    // its price button are tappable only when affordable. Returns whether it is.
    bool ShowPrice(const Cost& cost) const;
    // Hidden and back to its empty animation state.
    void Hide() const;
    // Visible; with a rarity the card's "perkrarity" (rarity + 1) plays its roll-in.
    void Reveal(std::optional<PerkRarity> rarity) const;
    void PlaySelect() const;
    // The info text, at the largest size up to kInfoFontSize that fits its box.
    void SetInfo(const std::string& text) const;
    // A card that offers something else than a perk (the angel's heal): no rarity, no stars.
    void ShowCustom(const std::string& titleText, const std::string& infoText, IconShape iconShape,
                    const Color& color) const;
};

Color RarityColor(PerkRarity rarity);
std::string RarityLabel(PerkRarity rarity);  // "FINE", "SUPER", ...

// The size every popup shows a perk card at.
constexpr Vec2 kPerkCardSize{920, 330};

// A card of `size` at `position` from the parent's centre.
PerkCardView BuildPerkCard(SceneNode& parent, const std::string& name, Vec2 position, Vec2 size, bool withPrice);

// The card group's alpha is 1 or 0.5; the group's buttons and `perkButton` follow.
void SetPerkInteractable(CanvasGroup* group, Button* perkButton, bool isInteractable);

}  // namespace tl
