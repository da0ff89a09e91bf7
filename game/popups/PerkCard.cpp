/*
 * Assembles a perk card from UI nodes, then fills, reveals and hides it through the references
 * kept in PerkCardView. BuildPerkCard makes the nodes with title and info blank; Show or
 * ShowCustom writes the content, ShowPrice the price, and Reveal makes the card visible until
 * Hide. Filling a hidden card does not show it, so content can be set first. The view's methods
 * test each reference before use, since a card built without a price never gets its price parts.
 */
#include "game/popups/PerkCard.h"

#include "engine/anim/AnimationController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/perks/Perks.h"
#include "game/popups/PerkStars.h"
#include "game/progression/Cost.h"
#include "game/progression/CurrencyIcons.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

namespace {

using SB = ScreenBuilder;

constexpr const char* kCardController = "PerkCard";
constexpr Color kCardFace{1.f, 0.98f, 0.94f, 1};
constexpr int kCardRadius = 44;
constexpr int kFrameWidth = 9;

// The rarity is drawn as a border 9 wide around the cream face, so another rarity needs another
// sprite: a tint would colour the face too.
SpritePtr FrameSprite(const Color& rarity) { return SpriteFactory::RoundedRect(kCardRadius, kCardFace, kFrameWidth, rarity); }

}  // namespace

// A value that matches no case gets the ink colour, and RarityLabel gives it an empty text, so a
// new rarity needs a case in both.
Color RarityColor(PerkRarity rarity) {
    switch (rarity) {
        case PerkRarity::Fine: return {0.49f, 0.74f, 0.33f, 1};
        case PerkRarity::Super: return {0.22f, 0.6f, 0.96f, 1};
        case PerkRarity::Epic: return {0.66f, 0.33f, 0.9f, 1};
        case PerkRarity::Legendary: return {1.f, 0.66f, 0.1f, 1};
    }
    return ScreenBuilder::kInk;
}

std::string RarityLabel(PerkRarity rarity) {
    switch (rarity) {
        case PerkRarity::Fine: return "FINE";
        case PerkRarity::Super: return "SUPER";
        case PerkRarity::Epic: return "EPIC";
        case PerkRarity::Legendary: return "LEGENDARY";
    }
    return "";
}

// Fading alone would change only the look, so the buttons on the group's object and below it,
// inactive ones included, are switched as well. With a null group only `perkButton` changes.
void SetPerkInteractable(CanvasGroup* group, Button* perkButton, bool isInteractable) {
    if (group) {
        group->alpha = isInteractable ? 1.f : 0.5f;
        if (Button* own = group->GetComponent<Button>()) own->interactable = isInteractable;
        for (Button* b : group->gameObject()->GetComponentsInChildren<Button>(true)) b->interactable = isInteractable;
    }
    if (perkButton) perkButton->interactable = isInteractable;
}

// A perk without an asset leaves the card as it was. The star row is one longer than maxLevel:
// level 1 with maxLevel 3 fills one star of four, and maxLevel -1 gives no stars.
void PerkCardView::Show(const Perk& perk) const {
    const PerkAsset* asset = perk.asset();
    if (!asset) return;
    const Color rarityColor = RarityColor(asset->perkRarity);
    if (TextLabel* t = title.get()) t->text = asset->displayName;
    SetInfo(asset->GetInfoText(perk.level));
    if (TextLabel* t = rarity.get()) t->text = RarityLabel(asset->perkRarity);
    if (UiImage* i = icon.get()) i->SetSprite(SpriteFactory::Icon(asset->icon, 128)).SetColor(Color::White());
    // The bubble takes the perk's own icon colour; the rarity colours just the frame and,
    // darkened, the label.
    if (UiImage* b = bubble.get()) b->color = asset->iconColor;
    if (TextLabel* t = rarity.get()) t->color = ScreenBuilder::Darker(rarityColor, 0.2f);
    if (UiImage* f = frame.get()) f->sprite = FrameSprite(rarityColor);
    if (PerkStars* s = stars.get()) s->SetStars(perk.level, asset->maxLevel + 1);
}

bool PerkCardView::ShowPrice(const Cost& cost) const {
    // Asked once, so that text, buttons and result agree. A later change of the player's currency
    // shows only after another call.
    const bool affordable = cost.CanAfford();
    if (TextLabel* t = priceText.get()) {
        if (cost.IsFree()) t->text = "FREE";
        else if (affordable) t->text = cost.ToStringWithIconNewLine(false);
        else t->text = CurrencyIcons::AddColor(Color{1, 0, 0, 1}, cost.ToStringWithIconNewLine(false));
    }
    SetPerkInteractable(priceGroup.get(), button.get(), affordable);
    return affordable;
}

void PerkCardView::Hide() const {
    if (GameObject* go = root.get()) go->SetActive(false);
    if (AnimationController* a = anim.get()) {
        // Clears the rarity of the last showing, so that the next Reveal starts from 0 even when
        // it sets the same rarity again.
        a->SetInteger("perkrarity", 0);
        a->Play("PerkRoll_Empty", 0);
        a->ApplyNow();
    }
}

void PerkCardView::Reveal(std::optional<PerkRarity> r) const {
    if (GameObject* go = root.get()) go->SetActive(true);
    AnimationController* a = anim.get();
    if (!a) return;
    if (r) {
        // 0 is what Hide sets for "no rarity", so the enum value moves up by one: a rarity
        // numbered 0 is sent as 1.
        a->SetInteger("perkrarity", static_cast<int>(*r) + 1);
    } else {
        a->Play("Shown", 0);  // no rarity roll-in: shown as it is
        a->ApplyNow();
    }
}

// Overwrites everything Show sets, so a reused card keeps nothing of its last perk; a star count
// of 0 out of 0 removes the stars. The price is left alone.
void PerkCardView::ShowCustom(const std::string& titleText, const std::string& infoText, IconShape iconShape,
                              const Color& color) const {
    if (TextLabel* t = title.get()) t->text = titleText;
    SetInfo(infoText);
    if (TextLabel* t = rarity.get()) t->text.clear();
    if (UiImage* i = icon.get()) i->SetSprite(SpriteFactory::Icon(iconShape, 128)).SetColor(Color::White());
    if (UiImage* b = bubble.get()) b->color = color;
    if (UiImage* f = frame.get()) f->sprite = FrameSprite(color);
    if (PerkStars* s = stars.get()) s->SetStars(0, 0);
}

void PerkCardView::SetInfo(const std::string& text) const {
    TextLabel* t = info.get();
    if (!t) return;
    t->text = text;
    // Starts from full size each time, as an earlier long text may have left the label smaller.
    // The loop then takes off 2 while the text, wrapped to the box width, is too tall; from 36 it
    // ends at 22 after seven steps, even if the text still does not fit.
    t->fontSize = kInfoFontSize;
    while (t->fontSize > kInfoMinFontSize && t->PreferredSize(infoSize.x).y > infoSize.y) t->fontSize -= 2;
}

void PerkCardView::PlaySelect() const {
    if (AnimationController* a = anim.get()) a->SetTrigger("select");
}

PerkCardView BuildPerkCard(SceneNode& parent, const std::string& name, Vec2 position, Vec2 size, bool withPrice) {
    PerkCardView v;
    GameObject* card = SB::Rect(parent, name, {0.5f, 0.5f}, position, size);
    card->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* frame = card->AddComponent<UiImage>();
    frame->SetSprite(FrameSprite(SB::kInk));
    frame->type = UiImage::Type::Sliced;
    v.frame = frame;
    v.button = card->AddComponent<Button>();
    v.button->targetGraphic = frame;
    v.anim = card->AddComponent<AnimationController>(kCardController);
    v.root = card;

    // The bubble sets the columns: on a 920 by 330 card it is 240 wide, so the texts start at 300
    // and get 370 of width beside a price, or 580 without one.
    const float bubbleSize = size.y - 90;
    GameObject* bubbleGo = SB::Rect(card->node(), "Bubble", {0, 0.5f}, {30, 18}, {bubbleSize, bubbleSize});
    auto* bubble = bubbleGo->AddComponent<UiImage>();
    bubble->SetSprite(SpriteFactory::Circle(128, Color::White(), 8, Color::White()));
    bubble->raycastTarget = false;
    v.bubble = bubble;
    const float inset = bubbleSize * 0.2f;
    GameObject* iconGo = SB::Fill(bubbleGo->node(), "Icon", {inset, inset, inset, inset});
    auto* icon = iconGo->AddComponent<UiImage>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    v.icon = icon;
    GameObject* rarityGo = SB::Rect(card->node(), "Rarity", {0, 0}, {30, 14}, {bubbleSize, 50});
    v.rarity = SB::Label(*rarityGo, "", 30, SB::kInk);

    const float left = bubbleSize + 60;
    const float right = withPrice ? 250 : 40;
    // The insets run left, bottom, right, top. On a card 330 tall the title lies 24 to 100 below
    // the top edge, the stars 100 to 150, and the info text starts at 160.
    GameObject* titleGo = SB::Fill(card->node(), "Title", {left, size.y - 100, right, 24});
    TextLabel* title = SB::Label(*titleGo, "", 50, SB::kInk);
    title->hAlign = HorizontalAlign::Left;
    title->wordWrap = false;
    v.title = title;

    GameObject* starsGo = SB::Fill(card->node(), "Stars", {left, size.y - 150, right, 100});
    GameObject* pattern = SB::Rect(starsGo->node(), "StarTemplate", {0, 0.5f}, {22, 0}, {44, 44});
    pattern->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* patternImg = pattern->AddComponent<UiImage>();
    patternImg->color = Color::White();
    patternImg->raycastTarget = false;
    auto* stars = starsGo->AddComponent<PerkStars>();
    stars->alignment = 0;  // under the title, from its left edge
    stars->starFilled = SpriteFactory::Icon(IconShape::Star, 96, {1.f, 0.75f, 0.15f, 1});
    stars->starEmpty = SpriteFactory::Icon(IconShape::Star, 96, {0.8f, 0.77f, 0.84f, 1});
    stars->starTemplate = patternImg;
    v.stars = stars;

    constexpr float kInfoBottom = 24, kInfoTop = 160;  // the stars sit above it
    GameObject* infoGo = SB::Fill(card->node(), "Info", {left, kInfoBottom, right, kInfoTop});
    TextLabel* info = SB::Label(*infoGo, "", PerkCardView::kInfoFontSize, {0.35f, 0.31f, 0.46f, 1});
    info->hAlign = HorizontalAlign::Left;
    v.info = info;
    // SetInfo measures against this size and not the node, so it must follow the insets of the
    // info node above.
    v.infoSize = {size.x - left - right, size.y - kInfoBottom - kInfoTop};

    if (withPrice) {
        Button* price = SB::PillButton(card->node(), "Price", "", IconShape::Count, SB::kGreen, {1, 0.5f}, {-28, 0},
                                       {210, 130});
        v.priceButton = price;
        // The group covers the price button alone, so an unaffordable card fades only there; the
        // card's own button is passed to SetPerkInteractable separately.
        v.priceGroup = price->gameObject()->AddComponent<CanvasGroup>();
        SceneNode* face = price->node().Find("Face");
        GameObject* text = SB::Fill(face ? *face : price->node(), "PriceText", {8, 0, 8, 0});
        v.priceText = SB::Label(*text, "FREE", 44, Color::White());
    }
    return v;
}

}  // namespace tl
