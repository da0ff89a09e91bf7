/*
 * Builds the talent cards panel and its reveal layer as two separate children of the canvas root,
 * and stores their parts in TalentCardsUI and TalentCardsOverlay for the running screen to drive.
 * The panel holds the background, title, counter, pull button and a scrolling grid of empty slots;
 * the cards themselves are made later by TalentCardsUI. Parts that show only at times start
 * inactive. The order of creation matters, as later siblings are drawn in front and some steps
 * read what earlier ones set.
 */
#include "game/cards/TalentCardsScreen.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/cards/CardArt.h"
#include "game/cards/TalentCardElement.h"
#include "game/cards/TalentCardsOverlay.h"
#include "game/cards/TalentCardsUI.h"
#include "game/panels/UiKit.h"
#include "game/screens/CanvasController.h"
#include "game/screens/SafeAreaFit.h"
#include "game/screens/TweenScreenAnimator.h"

namespace tl {

using namespace ui_kit;

namespace {

constexpr int kColumns = 3;
constexpr float kGridTop = 330;      // below the title and the counter
constexpr float kGridBottom = 470;   // above the pull button and the bottom bar
constexpr float kRevealY = 160;      // the reveal point, above the screen's middle
constexpr float kPullButtonY = 352;  // the pull button's middle, clear of the bottom bar

// The panel fades in and out on real time.
void FadeInOut(GameObject& screen, UI_ElementBase& element) {
    // Both clips drive the group's alpha, 0 to 1 on opening and 1 to 0 on closing. Their names and
    // completion events are the element's own, so that animator and panel agree on them.
    auto* group = screen.AddComponent<CanvasGroup>();
    auto* anim = screen.AddComponent<TweenScreenAnimator>();
    anim->AddClip({element.defaultAnimOpenName, 0.2f, UI_ElementBase::kOpenAnimationCompleteEvent,
                   [group](float t) { group->alpha = t; }});
    anim->AddClip({element.defaultAnimCloseName, 0.15f, UI_ElementBase::kCloseAnimationCompleteEvent,
                   [group](float t) { group->alpha = 1 - t; }});
    element.anim = anim;
}

// One empty slot per catalogue card goes into elementAreas in grid order; TalentCardsUI puts its
// card i into slot i, so the order must be kept.
void BuildGrid(TalentCardsUI& ui, SceneNode& panel, int slots) {
    GameObject* viewport = GameObject::CreateChild(panel, "CardsScroll");
    viewport->AddComponent<RectNode>()->Stretch({24, kGridBottom, 24, kGridTop});
    RoundedImage(*viewport, {0.08f, 0.06f, 0.18f, 0.55f}, 44);  // also what a drag starts on
    viewport->AddComponent<RectMask>();
    auto* scroll = viewport->AddComponent<ScrollView>();
    GameObject* content = GameObject::CreateChild(viewport->node(), "Content");
    auto* contentRect = content->AddComponent<RectNode>();
    contentRect->SetAnchors({0, 1}, {1, 1}).SetPivot({0, 1}).SetSize({0, 0});
    auto* grid = content->AddComponent<GridLayout>();
    grid->params.columns = kColumns;
    grid->params.cellSize = TalentCardElement::kSize;
    grid->params.spacing = {44, 46};
    const float used = kColumns * TalentCardElement::kSize.x + (kColumns - 1) * grid->params.spacing.x;
    // Centres the columns in the 1080 wide canvas less the viewport's two insets of 24. With cards
    // 280 wide, used would be 3 * 280 + 2 * 44 = 928 and each side (1032 - 928) / 2 = 52; a row
    // too wide to fit gets 0.
    const float side = std::max(0.f, (1080.f - 48.f - used) * 0.5f);
    grid->params.padding = {side, 40, side, 40};
    scroll->content = contentRect;
    ui.scrollRect = scroll;
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = GameObject::CreateChild(content->node(), "Slot" + std::to_string(i));
        ui.elementAreas.push_back(slot->AddComponent<RectNode>());
    }
    // Runs after the loop so that every slot is there to be laid out; TalentCardsUI::ScrollTo
    // reads the slots' positions.
    grid->Apply();
}

void BuildPullButton(TalentCardsUI& ui, SceneNode& panel) {
    // The 262 given here plus half the height of 180 puts the middle at kPullButtonY. The price in
    // the label is replaced by UpdatePullButton when a card can be drawn.
    Button* pull = BigButton(panel, "PullButton", "500 DRAW", Palette::kGreen, {0.5f, 0}, {0, kPullButtonY - 90},
                             {660, 180}, IconShape::Count, 70);
    pull->onClick.Subscribe([&ui] { ui.PullNewCard(); });
    ui.pullCardButton = pull;
    GameObject* face = pull->gameObject()->node().Find("Face") ? pull->gameObject()->node().Find("Face")->gameObject() : nullptr;
    if (face) {
        // The order counts: TalentCardsUI::UpdatePullButton colours the text of the first label
        // and writes the plain price to the others, so the shadow must come second.
        for (const char* name : {"Text", "TextShadow"})
            if (SceneNode* l = face->node().Find(name)) {
                auto* label = l->gameObject()->GetComponent<TextLabel>();
                label->spriteSheet = SpriteFactory::IconSheet();  // the gem before the price
                ui.pullCardButtontext.push_back(label);
            }
    }
    // Lies at the height of the pull button, which UpdatePullButton hides when it shows this note.
    GameObject* note = CentredRect(panel, "AllPulled", {0.5f, 0}, {0, kPullButtonY}, {900, 120});
    RoundedImage(*note, Palette::kShade, 50)->raycastTarget = false;
    Label(*Fill(note->node(), "Text"), "Every card is at its top level!", 44, Palette::kGold);
    note->SetActive(false);
    ui.allPulledNote = note;
}

// The reveal layer: in front of the panel and the bottom bar, inactive while the panel is.
TalentCardsOverlay* BuildOverlay(GameObject& root) {
    GameObject* go = GameObject::CreateChild(root.node(), "TalentCardsOverlay");
    go->AddComponent<RectNode>()->Stretch();
    auto* o = go->AddComponent<TalentCardsOverlay>();
    // Children made later are drawn in front: the fade at the back, then the fan, the merge, the
    // revealed card, and the text and buttons.
    SceneNode& n = go->node();

    // The fade reaches past the safe area, over the notch and the system bars.
    GameObject* fade = GameObject::CreateChild(n, "Fade");
    fade->AddComponent<RectNode>()->Stretch({-40, -400, -40, -400});
    auto* fadeImg = fade->AddComponent<UiImage>();
    fadeImg->color = {0.03f, 0.02f, 0.1f, 0};  // stops taps on the grid while it shows
    fade->SetActive(false);
    o->fade = fadeImg;

    // The fan of card backs spreads from under the revealed card.
    GameObject* fan = CentredRect(n, "FanOut", {0.5f, 0.5f}, {0, kRevealY}, {0, 0});
    const float spreads[] = {-36, -22, -10, 10, 22, 36};
    for (float spread : spreads) {
        GameObject* card = Rect(fan->node(), "FanCard", {0.5f, 0.5f}, {0, -220}, {300, 410});
        // Each back turns about the middle of its lower edge, 220 units below the reveal point, so
        // the tops spread while the feet stay together.
        card->GetComponent<RectNode>()->SetPivot({0.5f, 0.f});
        auto* img = card->AddComponent<UiImage>();
        img->SetSprite(card_art::CardBack());
        img->raycastTarget = false;
        auto* f = card->AddComponent<FanOutCard>();
        f->spreadDegrees = spread;
        card->SetActive(false);
        o->fanOutCardsAnimators.push_back(f);
    }

    GameObject* mergeGo = CentredRect(n, "Merge", {0.5f, 0.5f}, {0, kRevealY}, {0, 0});
    auto* merge = mergeGo->AddComponent<TalentCardsMerge>();
    // Fills in three pivots of zero size; Pose moves and scales them, and the cards placed inside
    // follow.
    for (auto [name, slot] : {std::pair{"CardA", &merge->cardAPivot}, std::pair{"CardB", &merge->cardBPivot},
                              std::pair{"Result", &merge->cardResultPivot}})
        *slot = CentredRect(mergeGo->node(), name, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetComponent<RectNode>();
    GameObject* flash = CentredRect(mergeGo->node(), "Flash", {0.5f, 0.5f}, {0, 0}, {760, 900});
    auto* flashImg = flash->AddComponent<UiImage>();
    flashImg->SetSprite(card_art::Glow());
    flashImg->raycastTarget = false;
    flash->SetActive(false);
    merge->flash = flashImg;
    // Needs the pivots and the flash set above, as it applies the start pose, with the result
    // pivot at scale 0.
    merge->ResetAnim();
    mergeGo->SetActive(false);
    o->talentCardsMerge = merge;

    // Both points are rects of zero size, used for their centre; a card flies from the pull
    // button's middle up to the reveal point.
    o->cardAnimLayer = CentredRect(n, "CardAnimLayer", {0.5f, 0.5f}, {0, kRevealY}, {0, 0})->GetComponent<RectNode>();
    o->spawnCardPos = CentredRect(n, "SpawnCardPos", {0.5f, 0}, {0, kPullButtonY}, {0, 0})->GetComponent<RectNode>();

    GameObject* stats = CentredRect(n, "Stats", {0.5f, 0.5f}, {0, kRevealY - 400}, {960, 200});
    TextLabel* statsText = Label(*stats, "", 58, Palette::kWhite);
    statsText->outlineWidth = 4;
    statsText->outlineColor = {0.16f, 0.12f, 0.28f, 1};
    stats->SetActive(false);
    o->stats = statsText;

    Button* skip = BigButton(n, "SkipRevealButton", "SKIP", Palette::kOrange, {0.5f, 0}, {0, 150}, {420, 150},
                             IconShape::ArrowRight, 60);
    skip->gameObject()->SetActive(false);
    o->skipButton = skip;
    go->SetActive(false);
    return o;
}

}  // namespace

TalentCardsUI* BuildTalentCardsScreen(GameObject& root, CanvasController& cc, GameObject& bottomBar) {
    GameObject* go = GameObject::CreateChild(root.node(), "TalentCards");
    // Inactive before the components are added, so that TalentCardsUI::OnEnable, which fills the
    // slots and wires the overlay, does not run on a half built panel.
    go->SetActive(false);
    go->AddComponent<RectNode>()->Stretch();
    auto* ui = go->AddComponent<TalentCardsUI>();
    FadeInOut(*go, *ui);
    SceneNode& n = go->node();

    GameObject* back = GameObject::CreateChild(n, "Background");
    back->AddComponent<RectNode>()->Stretch({-40, -300, -40, -300});
    auto* backImg = back->AddComponent<UiImage>();
    backImg->SetSprite(SpriteFactory::VerticalGradient({0.11f, 0.08f, 0.25f, 1}, {0.3f, 0.2f, 0.52f, 1}));

    CurrencyPill(n, "Gems", IconShape::Gem, {0.45f, 0.85f, 1.f, 1}, {0, 1}, {30, -40}, TextDataDisplayer::Values::Gems,
                 {340, 96});
    OutlinedLabel(n, "Title", "TALENT CARDS", 104, {0.5f, 1}, {0, -150}, {1000, 130}, Palette::kGold,
                  {0.35f, 0.16f, 0.05f, 1});
    GameObject* counter = Rect(n, "CardsUnlocked", {0.5f, 1}, {0, -262}, {800, 60});
    ui->cardsUnlockedText = Label(*counter, "Cards unlocked: 0/0", 42, {0.85f, 0.82f, 1, 1});

    const TalentCards* catalogue = TalentCards::Instance();
    // The slots are made once, here. Without a catalogue there are none, and the grid stays empty.
    BuildGrid(*ui, n, catalogue ? catalogue->GetTotalTalentCardCount() : 0);
    BuildPullButton(*ui, n);

    ui->talentCardsOverlay = BuildOverlay(root);
    if (auto* fit = root.GetComponent<SafeAreaFit>()) fit->screens.push_back(ui->talentCardsOverlay->GetComponent<RectNode>());
    // The way out lies on the reveal layer, so it answers also while a card is revealed.
    Button* close = RoundButton(ui->talentCardsOverlay->node(), "CloseButton", IconShape::Cross, Palette::kRed, {1, 1},
                                {-30, -28}, 130);
    close->onClick.Subscribe([ui] { ui->ClickedClose(); });
    ui->closeButton = close;
    // The panel lies under the bottom bar; its reveal layer in front of it.
    go->node().SetSiblingIndex(bottomBar.node().GetSiblingIndex());
    cc.panels.push_back(go);
    return ui;
}

}  // namespace tl
