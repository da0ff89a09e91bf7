/*
 * Runs the talent cards screen: it fills the grid from the stored cards, and on a draw plays the
 * reveal. The drawn card flies to the reveal point and flips, then either takes a new grid slot or
 * merges with the copy already there. The steps are tweens chained by completion callbacks, with
 * revealing_ set from draw to end. Two lists track the cards: elements for the grid by slot index,
 * revealCards_ for those on the reveal layer. EndReveal finishes a reveal that runs through;
 * StopReveal cuts one short and drops the grid, so Setup must run before the next showing.
 */
#include "game/cards/TalentCardsUI.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "game/cards/TalentCardElement.h"
#include "game/cards/TalentCardsOverlay.h"
#include "game/panels/BottomBarUI.h"
#include "game/panels/TalentCardsLink.h"
#include "game/progression/CurrencyIcons.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "game/talents/TalentPull.h"

namespace tl {

namespace {

// Where an object's rect centre lies on the canvas.
Vec2 CanvasCenter(const GameObject& go) {
    Canvas* root = nullptr;
    UiFrame f;
    ComputeFrame(go, root, f);
    return Apply(f.toCanvas, f.rect.center());
}

// Puts a child anchored at its parent's centre so that its centre lies at `canvasPoint`.
void PlaceAt(RectNode& child, Vec2 canvasPoint) {
    SceneNode* parent = child.node().parent();
    if (!parent) return;
    Canvas* root = nullptr;
    UiFrame f;
    ComputeFrame(*parent->gameObject(), root, f);
    // The canvas point is taken into the parent's own space, then measured from the middle of its
    // rect, where the child is anchored. A local point (170, -200) in a parent centred on (150,
    // -200) gives (20, 0). The parent must not be scaled to zero, as its frame could not be
    // inverted.
    const Vec2 local = Apply(glm::inverse(f.toCanvas), canvasPoint);
    child.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f});
    child.anchoredPosition = local - f.rect.center();
}

// Moves an element under `parent` keeping where it shows.
void MoveKeepingPlace(TalentCardElement& e, SceneNode& parent) {
    // Measured before the parent changes. Only the centre is carried over; scale and rotation are
    // not adjusted to the new parent.
    const Vec2 at = CanvasCenter(*e.gameObject());
    e.node().SetParent(&parent, false);
    PlaceAt(e.rect(), at);
}

void PutInto(TalentCardElement& e, SceneNode& slot) {
    e.node().SetParent(&slot, false);
    e.rect().SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0, 0});
}

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

// Gives the grid order: higher rarity first, then by id within a rarity, so rarities 1, 3, 3 with
// ids b, c, a come out as a, c, b. Setup and InsertCard both rely on it, so a card's index here is
// its slot. Cards without an asset are left out before the sort, which reads each asset.
std::vector<TalentCard> TalentCardsUI::OrderedUnlockedCards() {
    std::vector<TalentCard> cards;
    for (const UnlockedTalentCard& u : PlayerData::TalentCards::unlockedTalentCards.value()) {
        TalentCard c{u.talentCardId, u.level};
        if (c.asset()) cards.push_back(c);  // a card this build does not know stays stored, unseen
    }
    std::stable_sort(cards.begin(), cards.end(), [](const TalentCard& a, const TalentCard& b) {
        if (a.asset()->rarity != b.asset()->rarity) return a.asset()->rarity > b.asset()->rarity;
        return a.talentCardId < b.talentCardId;
    });
    return cards;
}

bool TalentCardsUI::CanUpgrade() { return CanPullTalentCard(); }

TalentCardsMerge* TalentCardsUI::merge() const {
    TalentCardsOverlay* o = talentCardsOverlay.get();
    return o ? o->talentCardsMerge.get() : nullptr;
}

int TalentCardsUI::FaceUpCount() const {
    int n = 0;
    for (const auto& e : elements)
        if (e && !e->isFlipped) ++n;
    return n;
}

// The caller must put the result into elements or revealCards_, as StopReveal and EndReveal
// destroy cards by these lists. The serial number gives each card its own name. A tap on a card,
// in the grid or on the reveal layer, ends the stats being shown.
TalentCardElement* TalentCardsUI::NewElement(SceneNode& parent) {
    TalentCardElement* e = BuildTalentCardElement(parent, "TalentCard" + std::to_string(elementSerial_++));
    e->onClicked = [this](TalentCardElement& clicked) { ShowStats(clicked); };
    return e;
}

// Runs on real time and records the handle in routines_, so that StopReveal can stop it. The curve
// is kept as a pointer and must outlive the tween. Its value is clamped to 0 to 1, so a curve that
// overshoots to 1.1 holds at 1.
DelayedRoutine TalentCardsUI::Tween(float seconds, std::function<void(float)> onUpdate, std::function<void()> onComplete,
                                    const Curve* curve) {
    auto step = [onUpdate = std::move(onUpdate), curve](float t) {
        onUpdate(curve ? std::clamp(curve->Evaluate(t), 0.f, 1.f) : t);
    };
    DelayedRoutine r =
        RoutineHelper::Lerp(seconds, step, std::move(onComplete), {.unscaledTime = true, .owner = gameObject()});
    routines_.push_back(r);
    return r;
}

void TalentCardsUI::OnEnable() {
    UI_Panel::OnEnable();
    if (TalentCardsOverlay* o = talentCardsOverlay.get()) {
        o->gameObject()->SetActive(true);
        if (Button* skip = o->skipButton.get()) {
            skip->gameObject()->SetActive(false);
            // Listeners from an earlier opening are cleared, or one tap would call SkipStats once
            // for each time the screen was opened.
            skip->onClick.Clear();
            skip->onClick.Subscribe([this] { SkipStats(); });
        }
    }
    Setup();
    if (TalentCardsOverlay* o = talentCardsOverlay.get())
        if (TextLabel* s = o->stats.get()) s->gameObject()->SetActive(false);
}

void TalentCardsUI::OpenAnimationComplete() {
    UI_Panel::OpenAnimationComplete();
    Engine* engine = Engine::Current();
    Renderer* renderer = engine ? engine->GetModule<Renderer>() : nullptr;
    // The world is covered only once the fade-in has ended, when the panel hides it, and only if
    // the panel is still open: a cover taken while closing would blank the board behind the fading
    // screen.
    if (renderer && phase() == Phase::Open) worldCover_ = renderer->CoverWorld();
}

void TalentCardsUI::Close(Callback onComplete) {
    worldCover_.Release();  // the board shows through again as the screen fades out
    UI_Panel::Close(std::move(onComplete));
}

void TalentCardsUI::OnDisable() {
    worldCover_.Release();
    StopReveal();
    if (TalentCardsOverlay* o = talentCardsOverlay.get()) o->gameObject()->SetActive(false);
    UI_Panel::OnDisable();
}

bool TalentCardsUI::OnBackPressed() {
    ClickedClose();
    return true;
}

void TalentCardsUI::ClickedClose() {
    StopReveal();
    if (TalentCardsLink::returnTo == CanvasController::Panels::Home) {
        CanvasController::Open(CanvasController::Panels::Home);
        if (BottomBarUI* bar = CanvasController::GetOverlay<BottomBarUI>())
            bar->SetSelectedButton(BottomBarUI::Buttons::Level);
        return;
    }
    // Copied, as the callback runs after the closing fade, when the static returnTo may already
    // hold another value.
    const CanvasController::Panels back = TalentCardsLink::returnTo;
    Close([back] { CanvasController::Open(back); });
}

// A reveal cut short: its routines stop, its cards go. The level was stored at the draw, so
// the grid built on the next opening shows it.
void TalentCardsUI::StopReveal() {
    for (const DelayedRoutine& r : routines_) RoutineHelper::StopRoutine(r);
    routines_.clear();
    RoutineHelper::StopRoutine(showingStatsRoutine);
    showingStatsRoutine = {};
    // The callback is dropped, not called: it would carry the chain on to the next step.
    showingStatsCallback = nullptr;
    if (TalentCardsMerge* m = merge()) {
        m->ResetAnim();
        m->gameObject()->SetActive(false);
    }
    if (TalentCardsOverlay* o = talentCardsOverlay.get()) {
        for (const auto& f : o->fanOutCardsAnimators)
            if (f) f->Stop();
        if (Button* skip = o->skipButton.get()) skip->gameObject()->SetActive(false);
        if (TextLabel* s = o->stats.get()) s->gameObject()->SetActive(false);
    }
    SetFadeAlpha(0);
    // With no reveal under way the grid is whole and stays. ClickedClose and OnDisable both come
    // here, so the second call of a closing usually stops at this line.
    if (!revealing_) return;
    revealing_ = false;
    // The grid's cards may be half moved; the next Setup makes them all again.
    for (const auto& e : revealCards_)
        if (e) GameObject::Destroy(e->gameObject());
    revealCards_.clear();
    for (const auto& e : elements)
        if (e) GameObject::Destroy(e->gameObject());
    elements.clear();
}

void TalentCardsUI::Setup() {
    const TalentCards* catalogue = TalentCards::Instance();
    totalSkillsCount = catalogue ? catalogue->GetTotalTalentCardCount() : 0;
    const std::vector<TalentCard> unlocked = OrderedUnlockedCards();
    if (TalentCardsOverlay* o = talentCardsOverlay.get())
        for (const auto& f : o->fanOutCardsAnimators)
            if (f) f->Stop();
    elements.erase(std::remove_if(elements.begin(), elements.end(), [](const auto& e) { return !e; }), elements.end());
    while (static_cast<int>(elements.size()) > totalSkillsCount) {
        GameObject::Destroy(elements.back()->gameObject());
        elements.pop_back();
    }
    for (int i = 0; i < totalSkillsCount; ++i) {
        RectNode* slot = i < static_cast<int>(elementAreas.size()) ? elementAreas[size_t(i)].get() : nullptr;
        if (!slot) continue;
        if (i >= static_cast<int>(elements.size())) elements.push_back(NewElement(slot->node()));
        TalentCardElement& e = *elements[size_t(i)];
        PutInto(e, slot->node());
        e.node().SetLocalRotation(math::Identity());
        // Unlocked cards fill the first slots in their order and the rest lie face down: with 9
        // cards and 4 unlocked, slots 0 to 3 show cards and 4 to 8 show backs.
        if (i < static_cast<int>(unlocked.size())) {
            e.SetCardShowing();
            e.HideGlow(true);
            e.Setup(unlocked[size_t(i)]);
            e.node().SetLocalScale(showCardScale);
        } else {
            e.SetCardFlipped();
            e.HideGlow(true);
            e.talentCard = {};
            e.node().SetLocalScale(flippedCardScale);
        }
    }
    SetFadeAlpha(0);
    if (TalentCardsMerge* m = merge()) m->gameObject()->SetActive(false);
    if (ScrollView* s = scrollRect.get()) s->SetOffset({0, 0});
    UpdatePullButton();
    UpdateCounter();
}

// Has three outcomes: with cards left to draw the button shows, with none left the note takes its
// place, and without a catalogue both are hidden.
void TalentCardsUI::UpdatePullButton() {
    const TalentCards* catalogue = TalentCards::Instance();
    const bool more = catalogue && catalogue->CanPullMoreCards();
    if (GameObject* note = allPulledNote.get()) note->SetActive(!more && catalogue);
    Button* b = pullCardButton.get();
    if (!b) return;
    b->gameObject()->SetActive(more);
    if (!more) return;
    const Cost cost = catalogue->GetPullCost();
    const bool affordable = cost.CanAfford();
    // Off during a reveal, so this method must run again whenever revealing_ changes, as it does
    // from PullNewCard, EndReveal and, after a cut reveal, Setup.
    b->interactable = affordable && !revealing_;
    std::string price;
    if (cost.currencyCost)
        for (const CurrencyCost& c : *cost.currencyCost) price += c.GetStringWithIcon();
    const std::string text = CurrencyIcons::AddColor(affordable ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1), price) + " DRAW";
    // Only the first label gets the colour, red when the price cannot be paid; the other is its
    // shadow and gets the plain text.
    for (size_t i = 0; i < pullCardButtontext.size(); ++i)
        if (TextLabel* l = pullCardButtontext[i].get()) l->text = i == 0 ? text : price + " DRAW";
}

void TalentCardsUI::UpdateCounter() {
    if (TextLabel* t = cardsUnlockedText.get())
        t->text = "Cards unlocked: " + std::to_string(FaceUpCount()) + "/" + std::to_string(totalSkillsCount);
}

// The argument is a share of fadeMaxAlpha, 0 to 1, not the alpha itself. Near zero the object is
// switched off, as an invisible fade would still catch taps meant for the grid.
void TalentCardsUI::SetFadeAlpha(float a) {
    TalentCardsOverlay* o = talentCardsOverlay.get();
    UiImage* fade = o ? o->fade.get() : nullptr;
    if (!fade) return;
    fade->color.a = fadeMaxAlpha * a;
    fade->gameObject()->SetActive(a > 0.001f);
}

void TalentCardsUI::Fade(float from, float to) {
    Tween(kFadeSeconds, [this, from, to](float t) { SetFadeAlpha(from + (to - from) * t); }, nullptr);
}

void TalentCardsUI::PullNewCard() {
    if (revealing_) return;
    TalentCardsOverlay* o = talentCardsOverlay.get();
    RectNode* layer = o ? o->cardAnimLayer.get() : nullptr;
    if (!layer || !o->spawnCardPos) return;
    // From here the draw is stored, so the parts the reveal needs are checked above. An empty
    // result means nothing was drawn, and only the button is brought up to date.
    const std::optional<TalentPullResult> pull = PullTalentCard();
    if (!pull) {
        UpdatePullButton();
        return;
    }
    revealing_ = true;
    SetFadeAlpha(0);
    TalentCardElement* card = NewElement(layer->node());
    revealCards_.push_back(card);
    const Vec2 from = CanvasCenter(*o->spawnCardPos->gameObject());
    const Vec2 to = CanvasCenter(*layer->gameObject());
    PlaceAt(card->rect(), from);
    card->node().SetLocalScale({1, 1, 1});
    card->Setup({pull->talentCardId, 0});
    card->SetCardFlipped();
    card->HideGlow(true);
    Fade(0, 1);
    DelayedRoutine fan = RoutineHelper::DelayedCall(
        kFanOutDelay, [this] {
            if (TalentCardsOverlay* ov = talentCardsOverlay.get())
                for (const auto& f : ov->fanOutCardsAnimators)
                    if (f) f->Play();
        },
        {.unscaledTime = true, .owner = gameObject()});
    routines_.push_back(fan);
    Ref<TalentCardElement> ref = card;
    Tween(
        kSpawnSeconds, [this, ref, from, to](float t) {
            TalentCardElement* c = ref.get();
            if (!c) return;
            PlaceAt(c->rect(), Mix(from, to, t));
            c->node().SetLocalScale(Mix(Vec3(1), zoomedCardScale, t));
        },
        [this, ref] {
            TalentCardElement* c = ref.get();
            if (!c) return;
            c->FlipCard([this, ref] {
                TalentCardElement* flipped = ref.get();
                // The flip's handle is not kept in routines_, so its callback may still come after
                // StopReveal; revealing_ tells whether the reveal goes on.
                if (!flipped || !revealing_) return;
                // Asked of the grid and not of the stored cards, since the store already holds the
                // new draw and would answer yes each time.
                const bool owned = std::any_of(elements.begin(), elements.end(), [&](const auto& e) {
                    return e && !e->isFlipped && e->talentCard.talentCardId == flipped->talentCard.talentCardId;
                });
                if (owned) MergeCards(flipped);
                else InsertCard(flipped);
            });
        },
        &spawnCardCurve);
    UpdatePullButton();
}

void TalentCardsUI::ShowStats(TalentCardElement&) { SkipStats(); }

// Ends the stats early by running the same callback the tween would run at its end. The routine is
// stopped and the callback moved out before the call, so it runs once and may itself start other
// stats. Returns false when no stats are shown.
bool TalentCardsUI::SkipStats() {
    if (!showingStatsCallback) return false;
    RoutineHelper::StopRoutine(showingStatsRoutine);
    showingStatsRoutine = {};
    auto done = std::move(showingStatsCallback);
    showingStatsCallback = nullptr;
    done();
    return true;
}

void TalentCardsUI::ShowStats(TalentCardElement* card, const TalentCard& talentCard, std::function<void()> onComplete) {
    TalentCardsOverlay* o = talentCardsOverlay.get();
    Button* skip = o ? o->skipButton.get() : nullptr;
    TextLabel* stats = o ? o->stats.get() : nullptr;
    showingStatsCallback = [this, skip, stats, onComplete = std::move(onComplete)] {
        if (skip) skip->gameObject()->SetActive(false);
        showingStatsRoutine = {};
        if (stats) stats->gameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    if (skip) skip->gameObject()->SetActive(true);
    if (stats) {
        const TalentCardAsset* asset = talentCard.asset();
        stats->text = asset ? asset->GetStatsText(talentCard.level) : "";
        stats->gameObject()->SetActive(true);
    }
    const Vec2 p = card->rect().anchoredPosition;
    Ref<TalentCardElement> ref = card;
    showingStatsRoutine = RoutineHelper::Lerp(
        kStatsSeconds, [ref, p](float t) {
            TalentCardElement* c = ref.get();
            if (!c) return;
            // The card bobs between 0 and 40 units above p: at t = 0 the sine is -1 and the lift
            // 0, at t = 0.21 it is 1 and the lift 40. The tilt stays within one degree. The motion
            // does not end at rest, being about 35 units up at t = 1, so later moves start from
            // where the card is seen.
            c->rect().anchoredPosition = p + Vec2(0, 20.f * (std::sin(15.f * t - 1.5707963f) + 1.f));
            c->node().SetLocalEulerAngles({0, 0, -std::sin(5.f * t)});
        },
        [this] {
            showingStatsRoutine = {};
            if (auto done = std::move(showingStatsCallback)) {
                showingStatsCallback = nullptr;
                done();
            }
        },
        {.unscaledTime = true, .owner = card->gameObject()});
}

void TalentCardsUI::InsertCard(TalentCardElement* newCard) {
    newCard->ShowGlow(false);
    Ref<TalentCardElement> ref = newCard;
    ShowStats(newCard, newCard->talentCard, [this, ref] {
        TalentCardElement* card = ref.get();
        if (!card) return;
        card->HideGlow(false);
        const std::vector<TalentCard> unlocked = OrderedUnlockedCards();
        // The store already lists the drawn card, so its index there is the slot it will take.
        int idx = 0;
        for (int i = 0; i < static_cast<int>(unlocked.size()); ++i)
            if (unlocked[size_t(i)].talentCardId == card->talentCard.talentCardId) idx = i;
        idx = std::min(idx, static_cast<int>(elements.size()));
        // In a full grid elements is now one longer than the slots. With 9 slots and the new card
        // at 2, the cards from 2 to 8 move to 3 to 9, and the one at 9 shrinks away below.
        elements.insert(elements.begin() + idx, ref);
        // The grid keeps the card from here; left in this list, it would be destroyed by
        // EndReveal.
        revealCards_.erase(std::remove(revealCards_.begin(), revealCards_.end(), ref), revealCards_.end());
        ScrollTo(idx, [this, ref, idx] {
            TalentCardElement* c = ref.get();
            if (!c || idx >= static_cast<int>(elementAreas.size())) return EndReveal();
            Fade(1, 0);
            c->ShowDropShadow(false);
            if (GameObject* tag = c->newTag.get()) tag->SetActive(true);
            SettleInto(ref, elementAreas[size_t(idx)], kSettleSeconds, [this] { EndReveal(); });
            // Every card after the new one moves a slot on; the last face-down one has none left.
            for (int j = idx + 1; j < static_cast<int>(elements.size()); ++j) {
                Ref<TalentCardElement> moved = elements[size_t(j)];
                if (!moved) continue;
                if (j < static_cast<int>(elementAreas.size())) {
                    // Taken before the move to the next slot, then turned into an offset within
                    // it, so the card starts where it was seen and slides to (0, 0).
                    const Vec2 was = CanvasCenter(*moved->gameObject());
                    PutInto(*moved, elementAreas[size_t(j)]->node());
                    PlaceAt(moved->rect(), was);
                    const Vec2 start = moved->rect().anchoredPosition;
                    Tween(kSettleSeconds, [moved, start](float t) {
                        if (TalentCardElement* m = moved.get()) m->rect().anchoredPosition = Mix(start, Vec2(0, 0), t);
                    }, nullptr);
                } else {
                    const Vec3 from3 = moved->node().localScale();
                    Tween(
                        kSettleSeconds, [moved, from3](float t) {
                            if (TalentCardElement* m = moved.get()) m->node().SetLocalScale(Mix(from3, Vec3(0), t));
                        },
                        [this, moved] {
                            elements.erase(std::remove(elements.begin(), elements.end(), moved), elements.end());
                            if (moved) GameObject::Destroy(moved->gameObject());
                        });
                }
            }
        });
    });
}

void TalentCardsUI::MergeCards(TalentCardElement* newCard) {
    TalentCardsMerge* m = merge();
    TalentCardsOverlay* o = talentCardsOverlay.get();
    int idx = -1;
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        if (elements[size_t(i)] && !elements[size_t(i)]->isFlipped &&
            elements[size_t(i)]->talentCard.talentCardId == newCard->talentCard.talentCardId) {
            idx = i;
            break;
        }
    if (!m || !o || idx < 0) return EndReveal();
    Ref<TalentCardElement> oldCard = elements[size_t(idx)];
    const std::string id = newCard->talentCard.talentCardId;
    // The stored level already counts this draw, so it is the level after the merge.
    const int newLevel = PlayerData::TalentCards::unlockedTalentCards.GetTalentCardLevel(id);
    Ref<TalentCardElement> incoming = newCard;
    m->gameObject()->SetActive(true);
    // Puts the result pivot at scale 0, so the result card built inside it stays unseen until the
    // flash.
    m->ResetAnim();
    ScrollTo(idx, [this, m, o, oldCard, incoming, id, newLevel] {
        TalentCardElement* old = oldCard.get();
        TalentCardElement* fresh = incoming.get();
        if (!old || !fresh) return EndReveal();
        // Read before the old card leaves its slot, as this is the place the result returns to.
        Ref<RectNode> slot = old->node().parent()->gameObject()->GetComponent<RectNode>();
        const Vec2 oldAt = CanvasCenter(*old->gameObject());
        MoveKeepingPlace(*old, o->cardAnimLayer->node());
        revealCards_.push_back(oldCard);
        TalentCardElement* result = NewElement(m->cardResultPivot->node());
        revealCards_.push_back(result);
        PutInto(*result, m->cardResultPivot->node());
        result->node().SetLocalScale(zoomedCardScale);
        result->SetCardShowing();
        result->HideDropShadow(true);
        result->HideGlow(true);
        result->Setup({id, newLevel});
        Ref<TalentCardElement> res = result;
        const Vec2 freshAt = CanvasCenter(*fresh->gameObject());
        Tween(
            kMergeMoveSeconds, [this, m, oldCard, incoming, oldAt, freshAt](float t) {
                TalentCardElement* a = oldCard.get();
                TalentCardElement* b = incoming.get();
                if (!a || !b) return;
                PlaceAt(a->rect(), Mix(oldAt, CanvasCenter(*m->cardAPivot->gameObject()), t));
                a->node().SetLocalScale(Mix(showCardScale, zoomedCardScale, t));
                PlaceAt(b->rect(), Mix(freshAt, CanvasCenter(*m->cardBPivot->gameObject()), t));
            },
            [this, m, o, oldCard, incoming, res, slot, id, newLevel] {
                TalentCardElement* a = oldCard.get();
                TalentCardElement* b = incoming.get();
                if (!a || !b) return EndReveal();
                PutInto(*a, m->cardAPivot->node());
                PutInto(*b, m->cardBPivot->node());
                b->node().SetLocalRotation(math::Identity());
                m->MergeCards([this, m, o, oldCard, incoming, res, slot, id, newLevel] {
                    TalentCardElement* r = res.get();
                    if (!r) return EndReveal();
                    // Taken out of its pivot, since the merge object is switched off below while
                    // the result flies on to the grid.
                    MoveKeepingPlace(*r, o->cardAnimLayer->node());
                    Log::Error("Show glow");
                    r->ShowGlow(false);
                    ShowStats(r, {id, newLevel}, [this, m, o, oldCard, incoming, res, slot] {
                        TalentCardElement* done = res.get();
                        if (!done) return EndReveal();
                        done->HideGlow(false);
                        // Searched for before oldCard is destroyed, since the search compares with
                        // it. The loop below changes only revealCards_, so the iterator into
                        // elements stays valid.
                        const auto at = std::find(elements.begin(), elements.end(), oldCard);
                        for (const Ref<TalentCardElement>& gone : {oldCard, incoming}) {
                            revealCards_.erase(std::remove(revealCards_.begin(), revealCards_.end(), gone),
                                               revealCards_.end());
                            if (gone) GameObject::Destroy(gone->gameObject());
                        }
                        if (at != elements.end()) *at = res;
                        revealCards_.erase(std::remove(revealCards_.begin(), revealCards_.end(), res), revealCards_.end());
                        m->gameObject()->SetActive(false);
                        MoveKeepingPlace(*done, o->cardAnimLayer->node());
                        Fade(1, 0);
                        done->ShowDropShadow(false);
                        SettleInto(res, slot, kMergeReturnSeconds, [this, m] {
                            m->ResetAnim();
                            EndReveal();
                        });
                    });
                });
            });
    });
}

// Flies a card from where it is seen into a slot. It becomes the slot's child only at the end, so
// until then it stays on the reveal layer in front of the grid; the target is read at each step,
// as the grid may scroll. onDone is called even if the card or the slot is gone, or the reveal
// would not end.
void TalentCardsUI::SettleInto(Ref<TalentCardElement> card, Ref<RectNode> slot, float seconds,
                               std::function<void()> onDone) {
    TalentCardElement* c = card.get();
    if (!c || !slot) return onDone();
    const Vec2 from = CanvasCenter(*c->gameObject());
    const Quat turned = c->node().localRotation();
    Tween(
        seconds, [this, card, slot, from, turned](float t) {
            TalentCardElement* m = card.get();
            if (!m || !slot) return;
            PlaceAt(m->rect(), Mix(from, CanvasCenter(*slot->gameObject()), t));
            m->node().SetLocalScale(Mix(zoomedCardScale, showCardScale, t));
            m->node().SetLocalRotation(math::Slerp(turned, math::Identity(), t));
        },
        [card, slot, onDone = std::move(onDone)] {
            if (TalentCardElement* m = card.get(); m && slot) PutInto(*m, slot->node());
            onDone();
        });
}

// The common end of the insert and merge paths, also used when a step finds its card gone. A card
// meant to stay must have left revealCards_ by now. revealing_ is cleared before UpdatePullButton,
// which reads it.
void TalentCardsUI::EndReveal() {
    revealing_ = false;
    routines_.clear();  // what is left of them has ended
    // Whatever the reveal made and did not place is dropped; the grid keeps one card per slot.
    for (const auto& e : revealCards_)
        if (e) GameObject::Destroy(e->gameObject());
    revealCards_.clear();
    SetFadeAlpha(0);
    UpdateCounter();
    UpdatePullButton();
}

void TalentCardsUI::ScrollTo(int cardIdx, std::function<void()> scrollComplete) {
    ScrollView* scroll = scrollRect.get();
    if (!scroll || elementAreas.empty() || cardIdx < 0 || cardIdx >= static_cast<int>(elementAreas.size()) ||
        !elementAreas[size_t(cardIdx)] || !elementAreas[0]) {
        // Without a valid slot there is nothing to scroll to; the callback runs at once, so the
        // reveal goes on.
        if (scrollComplete) scrollComplete();
        return;
    }
    const float offset = elementAreas[size_t(cardIdx)]->anchoredPosition.y - elementAreas[0]->anchoredPosition.y;
    // Slots further down have a smaller y, while the scroll offset grows downwards. A slot 900
    // below the first gives offset -900 and target 900, or 700 if MaxOffset allows no more.
    const float target = std::clamp(-offset, 0.f, scroll->MaxOffset().y);
    const float start = scroll->offset().y;
    if (std::abs(start - target) <= 0.1f) {
        scroll->SetOffset({0, target});
        if (scrollComplete) scrollComplete();
        return;
    }
    Ref<ScrollView> ref = scroll;
    Tween(
        kScrollSeconds, [ref, start, target](float t) {
            if (ScrollView* s = ref.get()) s->SetOffset({0, start + t * (target - start)});
        },
        std::move(scrollComplete), &scrollCurve);
}

}  // namespace tl
