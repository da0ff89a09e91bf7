#pragma once
// The talent cards screen: every card of the catalogue in a scrolling grid (unlocked ones face
// up, Epic first, the locked ones face down at the end), the pull button with the next pull's
// gem price, and the reveal of a pulled card: it flies in from the button, grows, turns over
// while a fan of card backs spreads behind it, bobs while its stats show (a skip cuts this
// short), then takes a new slot (a first copy) or merges with its copy into the next level.
//
// A pull is paid, drawn and stored in one step before any of this plays (PullTalentCard), so
// a game that quits mid-reveal loses neither gems nor card. While a reveal runs the pull button
// is not interactable and a pull is ignored. Closing the screen stops the reveal and drops its
// cards; opening builds the grid from the stored levels. The close button goes back to the
// panel that opened the screen (TalentCardsLink). Once faded in the screen covers the world, so
// the board is not drawn under it.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/WorldCover.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"
#include "game/screens/UI_Panel.h"
#include "game/talents/TalentCards.h"

namespace tl {

class Button;
class GameObject;
class RectNode;
class ScrollView;
class TalentCardElement;
class TalentCardsMerge;
class TalentCardsOverlay;
class TextLabel;

class TalentCardsUI : public UI_Panel {
public:
    using UI_ElementBase::Close;

    static constexpr float kSpawnSeconds = 1.85f;
    static constexpr float kFanOutDelay = 0.3f;
    static constexpr float kStatsSeconds = 2.f;
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kSettleSeconds = 0.35f;
    static constexpr float kMergeMoveSeconds = 0.15f;
    static constexpr float kMergeReturnSeconds = 0.25f;
    static constexpr float kScrollSeconds = 0.5f;

    Ref<TalentCardsOverlay> talentCardsOverlay;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<RectNode>> elementAreas;  // the grid's slots, one per catalogue card
    std::vector<Ref<TalentCardElement>> elements;  // the cards in slot order
    Curve spawnCardCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve scrollCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<Button> pullCardButton;
    std::vector<Ref<TextLabel>> pullCardButtontext;  // the label and its shadow
    Ref<TextLabel> cardsUnlockedText;
    Ref<GameObject> allPulledNote;  // shown in place of the button once nothing is left to pull
    Ref<Button> closeButton;
    int totalSkillsCount = 0;
    float fadeMaxAlpha = 0.8f;
    Vec3 flippedCardScale{1, 1, 1};
    Vec3 showCardScale{1.05f, 1.05f, 1.05f};
    Vec3 zoomedCardScale{1.5f, 1.5f, 1.5f};
    DelayedRoutine showingStatsRoutine;
    std::function<void()> showingStatsCallback;

    // The pull button: pays, draws and stores a card, then plays its reveal. Nothing while a
    // reveal runs, nothing (no animation) when no card is left or the gems fall short.
    void PullNewCard();
    // A card's tap: cuts the stats display short.
    void ShowStats(TalentCardElement& elem);
    // Ends a running stats display at once; false when none runs.
    bool SkipStats();
    // The close button: back to the panel that opened the screen.
    void ClickedClose();
    // Scrolls so slot `cardIdx` is at the top (or as far as the content goes), in 0.5 s.
    void ScrollTo(int cardIdx, std::function<void()> scrollComplete);

    // A card can be pulled and paid for (the bottom bar's badge).
    static bool CanUpgrade();
    bool revealing() const { return revealing_; }
    int FaceUpCount() const;

    // The catalogue's cards the player holds, Epic first, then by id.
    static std::vector<TalentCard> OrderedUnlockedCards();

    void Close(Callback onComplete) override;
    void OpenAnimationComplete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnBackPressed() override;

private:
    TalentCardsMerge* merge() const;
    void Setup();
    void UpdatePullButton();
    void UpdateCounter();
    void SetFadeAlpha(float a);
    void Fade(float from, float to);
    void InsertCard(TalentCardElement* newCard);
    void MergeCards(TalentCardElement* newCard);
    void ShowStats(TalentCardElement* card, const TalentCard& talentCard, std::function<void()> onComplete);
    void EndReveal();
    // Moves a revealed card from where it shows into its slot, shrinking to the grid's scale and
    // turning upright.
    void SettleInto(Ref<TalentCardElement> card, Ref<RectNode> slot, float seconds, std::function<void()> onDone);
    void StopReveal();
    // A tween of this screen's reveal, stopped when the screen closes.
    DelayedRoutine Tween(float seconds, std::function<void(float)> onUpdate, std::function<void()> onComplete,
                         const Curve* curve = nullptr);
    TalentCardElement* NewElement(SceneNode& parent);

    bool revealing_ = false;
    // Once faded in, the screen hides the whole board: the board is not drawn under it.
    WorldCover worldCover_;
    std::vector<DelayedRoutine> routines_;
    std::vector<Ref<TalentCardElement>> revealCards_;  // made for the reveal, not in a slot yet
    int elementSerial_ = 0;
};

}  // namespace tl
