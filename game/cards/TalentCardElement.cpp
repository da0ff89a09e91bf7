/*
 * Builds a talent card's nodes and drives their look. BuildTalentCardElement creates the tree,
 * fills the references the methods work through and leaves the card face down; Setup then puts one
 * card's data on it and can be called again for another. Flip, shadow and glow each have a routine
 * slot, and a new change stops what still runs in its slot before taking over. Every turn,
 * animated or immediate, ends in SetFlipAngle, which decides whether the face or the back is
 * visible.
 */
#include "game/cards/TalentCardElement.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/cards/CardArt.h"
#include "game/panels/UiKit.h"

namespace tl {

using namespace ui_kit;

namespace {
constexpr float kFlipSeconds = 0.25f;
constexpr float kShadowSeconds = 0.35f;
constexpr float kGlowUpSeconds = 0.35f, kGlowDownSeconds = 0.15f;
// The step is smaller than the star, so neighbouring pictures overlap by 4 units.
constexpr float kStarSize = 50, kStarStep = 46, kStarsY = 150;

UiImage* Picture(SceneNode& parent, const std::string& name, const SpritePtr& sprite, Vec2 position, Vec2 size) {
    GameObject* go = CentredRect(parent, name, {0.5f, 0.5f}, position, size);
    auto* img = go->AddComponent<UiImage>();
    img->SetSprite(sprite);
    // Pictures ignore taps by default so that decoration does not intercept them; the builder
    // turns this on again for the face.
    img->raycastTarget = false;
    return img;
}
}  // namespace

RectNode& TalentCardElement::rect() const { return *gameObject()->GetComponent<RectNode>(); }

void TalentCardElement::Setup(const TalentCard& card) {
    talentCard = card;
    // The asset can be null. The card then shows its id as the title, the Health icon and the
    // common face.
    const TalentCardAsset* asset = card.asset();
    if (TextLabel* t = title.get()) t->text = asset ? asset->displayName : card.talentCardId;
    if (UiImage* i = icon.get()) i->SetSprite(card_art::StatIcon(asset ? asset->icon : TalentStat::Health));
    SpritePtr face = commonCard;
    const TalentCardRarity rarity = asset ? asset->rarity : TalentCardRarity::Common;
    switch (rarity) {
    case TalentCardRarity::Common: face = commonCard; break;
    case TalentCardRarity::Rare: face = superCard; break;
    case TalentCardRarity::Epic: face = epicCard; break;
    default: Log::Error(std::string("Unsupported skillType! ") + TalentCardRarityName(rarity)); break;
    }
    if (UiImage* b = bg.get()) b->SetSprite(face);
    // Levels count from 0, so a level 0 card shows one star and level -1 shows none.
    SetStars(card.level + 1);
    if (Button* b = btn.get()) {
        // Without clearing first, each further Setup would add a handler and one tap would call
        // onClicked several times. The handler reads onClicked when tapped, so it may be assigned
        // after Setup.
        b->onClick.Clear();
        b->onClick.Subscribe([this] {
            if (onClicked) onClicked(*this);
        });
    }
}

void TalentCardElement::SetStars(int count) {
    count = std::max(count, 0);
    UiImage* tmpl = starTemplate.get();
    if (!tmpl) return;
    // The template itself is never shown as a star; its parent tells where the stars belong.
    SceneNode& row = *tmpl->node().parent();
    while (static_cast<int>(stars.size()) < count) {
        UiImage* star = Picture(row, "Star" + std::to_string(stars.size()), regularStars, {0, 0}, {kStarSize, kStarSize});
        stars.push_back(star);
    }
    while (static_cast<int>(stars.size()) > count) {
        if (UiImage* s = stars.back().get()) GameObject::Destroy(s->gameObject());
        stars.pop_back();
    }
    // Centres the row on its parent: three stars give first = -46 and positions -46, 0 and 46,
    // while a single star sits at 0.
    const float first = -0.5f * kStarStep * static_cast<float>(count - 1);
    for (size_t i = 0; i < stars.size(); ++i) {
        UiImage* s = stars[i].get();
        s->SetSprite(regularStars);
        s->GetComponent<RectNode>()->SetPosition({first + kStarStep * static_cast<float>(i), 0});
        s->gameObject()->SetActive(true);
    }
}

int TalentCardElement::StarsShown() const { return static_cast<int>(stars.size()); }

// A clear image is switched off: the renderer would still fill its quad.
void TalentCardElement::SetAlpha(UiImage* img, float a) {
    if (!img) return;
    img->color.a = a;
    img->gameObject()->SetActive(a > 0.001f);
}

DelayedRoutine TalentCardElement::FadeTo(UiImage* img, float to, float seconds, DelayedRoutine& slot) {
    RoutineHelper::StopRoutine(slot);
    if (!img) return slot = {};
    // Starting from the present alpha lets a fade that interrupts another continue without a jump.
    // The image is held through a Ref and looked up at each step, and SetAlpha ignores null.
    const float from = img->color.a;
    Ref<UiImage> ref = img;
    slot = RoutineHelper::Lerp(
        seconds, [this, ref, from, to](float t) { SetAlpha(ref.get(), from + (to - from) * t); },
        nullptr, {.unscaledTime = true, .owner = gameObject()});
    return slot;
}

void TalentCardElement::SetFlipAngle(float degrees) {
    flipAngle_ = std::clamp(degrees, 0.f, 180.f);
    if (GameObject* b = body.get()) {
        // The width follows the cosine: 1 at 0 degrees, 0.5 at 60 and 1 again at 180. The floor of
        // 0.02 keeps the scale from reaching zero when the card is edge-on.
        const float squeeze = std::max(std::abs(std::cos(flipAngle_ * 3.14159265f / 180.f)), 0.02f);
        b->node().SetLocalScale({squeeze, 1, 1});
    }
    // Face down, only the back is drawn: the face under it would cost its fill for nothing.
    const bool backShown = flipAngle_ > 90.f;
    if (GameObject* back = backSide.get()) back->SetActive(backShown);
    // The back was set just above, and the tag is left out because turning the face up would
    // otherwise show "NEW" on every card.
    if (GameObject* b = body.get())
        for (SceneNode* child : b->node().children())
            if (child->gameObject() != backSide.get() && child->gameObject() != newTag.get())
                child->gameObject()->SetActive(!backShown);
    // The tag is hidden with the face but not restored when the card turns up again, so whoever
    // wants it must switch it on after the angle has come back to 90 or less.
    if (backShown)
        if (GameObject* tag = newTag.get()) tag->SetActive(false);
}

void TalentCardElement::SetCardShowing() {
    // Running tweens are stopped before the state is set, as their next step would overwrite it.
    RoutineHelper::StopRoutine(flipTween_);
    RoutineHelper::StopRoutine(shadowTween_);
    SetAlpha(dropShadow.get(), 1);
    isFlipped = false;
    gameObject()->node().SetLocalRotation(math::Identity());
    SetFlipAngle(0);
}

void TalentCardElement::SetCardFlipped() {
    RoutineHelper::StopRoutine(flipTween_);
    RoutineHelper::StopRoutine(shadowTween_);
    SetAlpha(dropShadow.get(), 0);
    isFlipped = true;
    SetFlipAngle(180);
    if (GameObject* tag = newTag.get()) tag->SetActive(false);
}

void TalentCardElement::FlipCard(std::function<void()> onComplete) {
    // The flag changes when the turn starts, not when it ends, so isFlipped is already false while
    // the back is still in view.
    isFlipped = false;
    RoutineHelper::StopRoutine(flipTween_);
    flipTween_ = RoutineHelper::Lerp(
        kFlipSeconds, [this](float t) {
            const float k = flipCardCurve.Evaluate(t);
            // The turn always starts from face down, whatever the current angle. Curve values
            // below 0 stay at 180 degrees and those above 1 stop at 0; 0.25 gives 135 with the
            // back in view, and 0.5 gives 90, where the face takes over.
            SetFlipAngle(k < 0 ? 180.f : 180.f - 180.f * std::min(k, 1.f));
        },
        std::move(onComplete), {.unscaledTime = true, .owner = gameObject()});
}

// A forced change must stop the slot's tween itself, or that tween would go on overwriting the
// alpha; FadeTo does its own stopping.
void TalentCardElement::SetShown(UiImage* img, float alpha, bool force, float seconds, DelayedRoutine& slot) {
    if (force) {
        RoutineHelper::StopRoutine(slot);
        SetAlpha(img, alpha);
    } else {
        FadeTo(img, alpha, seconds, slot);
    }
}

void TalentCardElement::ShowDropShadow(bool force) { SetShown(dropShadow.get(), 1, force, kShadowSeconds, shadowTween_); }
void TalentCardElement::HideDropShadow(bool force) { SetShown(dropShadow.get(), 0, force, kShadowSeconds, shadowTween_); }

void TalentCardElement::ShowGlow(bool force) {
    SetShown(glow.get(), glowAlpha, force, kGlowUpSeconds, glowTween_);
}
void TalentCardElement::HideGlow(bool force) { SetShown(glow.get(), 0, force, kGlowDownSeconds, glowTween_); }

TalentCardElement* BuildTalentCardElement(SceneNode& parent, const std::string& name) {
    GameObject* go = CentredRect(parent, name, {0.5f, 0.5f}, {0, 0}, TalentCardElement::kSize);
    auto* e = go->AddComponent<TalentCardElement>();
    e->commonCard = card_art::CardFace(TalentCardRarity::Common);
    e->superCard = card_art::CardFace(TalentCardRarity::Rare);
    e->epicCard = card_art::CardFace(TalentCardRarity::Epic);
    e->regularStars = card_art::LevelStar();
    const Vec2 size = TalentCardElement::kSize;

    // At this size the texture's solid middle of 160 by 224 pixels becomes about 280 by 399 units,
    // roughly the card itself, so the fading part lies around the card's edge.
    e->glow = Picture(go->node(), "Glow", card_art::Glow(), {0, 0}, {size.x * 1.6f, size.y * 1.5f});
    e->glow->color.a = 0;
    GameObject* shadow = CentredRect(go->node(), "DropShadow", {0.5f, 0.5f}, {0, -14}, size);
    e->dropShadow = RoundedImage(*shadow, {0.05f, 0.03f, 0.14f, 0.45f}, 40);
    e->dropShadow->raycastTarget = false;

    // Everything that turns sits under the body, whose scale SetFlipAngle squeezes; the glow and
    // shadow are its siblings and keep their width.
    GameObject* body = Fill(go->node(), "Body");
    e->body = body;
    UiImage* face = Picture(body->node(), "Face", e->commonCard, {0, 0}, size);
    face->raycastTarget = true;  // the card's tap area
    e->bg = face;
    e->icon = Picture(body->node(), "Icon", card_art::StatIcon(TalentStat::Health), {0, 34}, {170, 170});
    // The face picture is drawn at 1.5 pixels per unit. Its ribbon is centred at y = 128 of 570,
    // which is (128 - 285) / 1.5, about -104 from the middle, so moving the ribbon means moving
    // this label.
    GameObject* titleGo = CentredRect(body->node(), "Title", {0.5f, 0.5f}, {0, -104}, {250, 56});
    TextLabel* title = Label(*titleGo, "", 32);
    title->wordWrap = false;
    title->outlineWidth = 2.5f;
    title->outlineColor = {0.16f, 0.12f, 0.28f, 1};
    e->title = title;
    GameObject* starRow = CentredRect(body->node(), "Stars", {0.5f, 0.5f}, {0, kStarsY}, {size.x, kStarSize});
    UiImage* tmpl = Picture(starRow->node(), "StarTemplate", e->regularStars, {0, 0}, {kStarSize, kStarSize});
    tmpl->gameObject()->SetActive(false);
    e->starTemplate = tmpl;

    GameObject* tag = CentredRect(body->node(), "NewTag", {1, 1}, {-6, -6}, {120, 56});
    tag->node().SetLocalEulerAngles({0, 0, -14});
    RoundedImage(*tag, Palette::kRed, 26, 4, Palette::kWhite)->raycastTarget = false;
    Label(*Fill(tag->node(), "Text"), "NEW", 30);
    tag->SetActive(false);
    e->newTag = tag;

    UiImage* back = Picture(body->node(), "BackSide", card_art::CardBack(), {0, 0}, size);
    e->backSide = back->gameObject();

    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedScale = 0.97f;
    e->btn = button;
    // This comes last because it works through the body, back, tag and shadow references and
    // silently skips those not yet set.
    e->SetCardFlipped();
    return e;
}

}  // namespace tl
