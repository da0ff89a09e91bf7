/*
 * Builds the node trees of the tile popups under the canvas root, connects their buttons to popup
 * methods and gives each popup references to the parts it changes later. BuildTilePopups calls one
 * builder per popup and registers the result with the controller. The builders here get the common
 * frame from Simple, then add what is special to them. The piggy bank and the wheel read
 * LoadedPopupRewards while being built, so LoadPopupRewards has to run first, or they are built
 * from empty rewards.
 */
#include "game/popups/TilePopups.h"

#include <cmath>
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/popups/AngelSpiritPopup.h"
#include "game/popups/CampfirePopup.h"
#include "game/popups/DevilDealPopup.h"
#include "game/popups/DiceRollPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/OuijaWheelOfFate.h"
#include "game/popups/PerkSelectPopup.h"
#include "game/popups/PerkShopScreens.h"
#include "game/popups/PiggyBankPopup.h"
#include "game/popups/PopupLayouts.h"
#include "game/popups/PopupRewards.h"
#include "game/popups/RaceBonusPopup.h"
#include "game/popups/TreasureChestPopup.h"
#include "game/popups/WheelSlots.h"
#include "game/screens/CanvasController.h"
#include "game/screens/RVButton.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

namespace {

using SB = ScreenBuilder;

// The body label a popup fills in when it opens (its layout must give the body some text).
TextLabel* BodyLabel(const SB::Built& built) {
    // A missing body is logged and null is handed on, so building the other popups continues.
    if (!built.body) Log::Error("A popup layout without a body: its text will not show");
    return built.body;
}

Button* BottomButton(SceneNode& card, const std::string& name, const std::string& text, IconShape icon,
                     const Color& color, float x, float width) {
    // The anchor {0.5, 0} is the middle of the card's bottom edge, so x shifts a button sideways
    // from the centre and every button made here shares one row, 70 up.
    return SB::PillButton(card, name, text, icon, color, {0.5f, 0}, {x, 70}, {width, 160});
}

// The name goes both to PopupLayout and to Build, so a popup and its layout go by the same name.
// The actions callable receives the new popup and returns its named button handlers; popups that
// return none add their own buttons afterwards. Pass null for built when nothing has to be filled
// in after the build.
template <class Popup, class ActionsFn>
Popup* Simple(SceneNode& root, const char* name, const char* title, const Color& ribbon, ActionsFn&& actions,
              SB::Built* built) {
    return SB::Build<Popup>(root, name, PopupLayout(name, title, ribbon, 0), std::forward<ActionsFn>(actions), built);
}

DevilDealPopup* BuildDevilDeal(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<DevilDealPopup>(root, "DevilDeal", "DEVIL'S DEAL", SB::kRed, [](DevilDealPopup&) { return SB::Actions{}; },
                                     &built);
    SceneNode& card = built.card->node();
    p->card = BuildPerkCard(card, "Card", {0, 120}, kPerkCardSize, false);
    // The card itself and the ACCEPT button both lead to AcceptDeal, so a press on either counts
    // as the same answer. The handlers hold p as a plain pointer, so the popup must live as long
    // as its buttons.
    p->card.button->onClick.Subscribe([p] { p->AcceptDeal(); });
    GameObject* cost = SB::Rect(card, "Cost", {0.5f, 0.5f}, {0, -140}, {560, 110});
    // With the pivot in the middle, the position {0, -140} given above is the centre of the cost
    // pill, not one of its edges.
    cost->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    // The pill is only a backing for the text, so it is kept from catching presses.
    SB::Rounded(*cost, {0.55f, 0.08f, 0.16f, 1}, 55)->raycastTarget = false;
    GameObject* costText = SB::Fill(cost->node(), "Text");
    p->costText = SB::Label(*costText, DevilDealPopup::kCostText, 54, Color::White());
    GameObject* empty = SB::Rect(card, "Empty", {0.5f, 0.5f}, {0, 40}, {860, 300});
    empty->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    p->emptyText = SB::Label(*empty, "The devil has nothing to offer today.", 52, {0.35f, 0.16f, 0.21f, 1});
    // Built hidden, because it lies in the same area as the perk card.
    empty->SetActive(false);
    BottomButton(card, "AcceptButton", "ACCEPT", IconShape::Check, SB::kRed, -215, 430)->onClick.Subscribe([p] {
        p->AcceptDeal();
    });
    BottomButton(card, "RejectButton", "NO THANKS", IconShape::Cross, SB::kBlue, 235, 410)->onClick.Subscribe([p] {
        p->RejectDeal();
    });
    return p;
}

AngelSpiritPopup* BuildAngelSpirit(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<AngelSpiritPopup>(root, "AngelSpirit", "ANGEL SPIRIT", SB::kBlue,
                                       [](AngelSpiritPopup&) { return SB::Actions{}; }, &built);
    SceneNode& card = built.card->node();
    p->perkCard = BuildPerkCard(card, "PerkCard", {0, 160}, kPerkCardSize, false);
    p->perkCard.button->onClick.Subscribe([p] { p->GainPerk(); });
    p->healCard = BuildPerkCard(card, "HealCard", {0, -200}, kPerkCardSize, false);
    // The healing offer never varies, so its texts and icon are set once here, while the perk card
    // above is left without content.
    p->healCard.ShowCustom("Angel's Grace", "Heal to full health", IconShape::Heart, {0.94f, 0.38f, 0.57f, 1});
    p->healCard.button->onClick.Subscribe([p] { p->RestoreHealth(); });
    return p;
}

CampfirePopup* BuildCampfire(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<CampfirePopup>(root, "Campfire", "CAMPFIRE", SB::kOrange,
                                    [](CampfirePopup& c) -> SB::Actions {
                                        // The handlers capture the popup by reference, so they
                                        // must not be called after it is destroyed.
                                        return {{"Rest", [&c] { c.ClickedRest(); }}, {"Spin", [&c] { c.ClickedSpin(); }}};
                                    },
                                    &built);
    p->healthText = BodyLabel(built);
    return p;
}

// The chest, the perk card and the coin text share the centre {0, 80}, and OPEN and CLAIM share
// one place at the bottom. They rely on the popup showing one of each group at a time: OnEnable
// shows the chest with OPEN, and OpenChest swaps in the reward with CLAIM.
TreasureChestPopup* BuildTreasureChest(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<TreasureChestPopup>(root, "TreasureChest", "TREASURE!", SB::kOrange,
                                         [](TreasureChestPopup&) { return SB::Actions{}; }, &built);
    SceneNode& card = built.card->node();
    GameObject* chest = SB::Rect(card, "Chest", {0.5f, 0.5f}, {0, 80}, {420, 420});
    chest->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* disc = chest->AddComponent<UiImage>();
    disc->SetSprite(SpriteFactory::Circle(256, {1.f, 0.8f, 0.25f, 1}, 14, Color::White()));
    disc->raycastTarget = false;
    GameObject* gem = SB::Fill(chest->node(), "Icon", {90, 90, 90, 90});
    auto* gemImg = gem->AddComponent<UiImage>();
    gemImg->SetSprite(SpriteFactory::Icon(IconShape::Gem, 128)).SetColor(Color::White());
    gemImg->raycastTarget = false;
    p->chest = chest;
    p->perkPivot = BuildPerkCard(card, "PerkCard", {0, 80}, kPerkCardSize, false);
    // Pressing the perk card claims just as the button does; Claim ignores presses until the chest
    // is open.
    p->perkPivot.button->onClick.Subscribe([p] { p->Claim(); });
    GameObject* coins = SB::Rect(card, "Coins", {0.5f, 0.5f}, {0, 80}, {800, 200});
    coins->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    // The label starts empty because the amount is known only when OpenChest sets it.
    p->currencyText = SB::Label(*coins, "", 120, SB::kInk);
    coins->SetActive(false);
    Button* open = BottomButton(card, "OpenButton", "OPEN", IconShape::Star, SB::kOrange, 0, 560);
    open->onClick.Subscribe([p] { p->OpenChest(); });
    p->openBtn = open->gameObject();
    Button* claim = BottomButton(card, "ClaimButton", "CLAIM", IconShape::Check, SB::kGreen, 0, 560);
    claim->onClick.Subscribe([p] { p->Claim(); });
    p->claimBtn = claim->gameObject();
    claim->gameObject()->SetActive(false);
    return p;
}

PiggyBankPopup* BuildPiggyBank(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<PiggyBankPopup>(root, "PiggyBank", "PIGGY BANK", {0.94f, 0.38f, 0.57f, 1},
                                     [](PiggyBankPopup& b) -> SB::Actions { return {{"Claim", [&b] { b.Claim(); }}}; },
                                     &built);
    p->rewardText = BodyLabel(built);
    // The reward is taken at build time, so loading the rewards again later needs this assignment
    // repeated.
    p->reward = LoadedPopupRewards().piggyBank;
    // Claim and the advert that triples the reward share the claim button's row.
    if (auto it = built.buttons.find("Claim"); it != built.buttons.end()) {
        RectNode* claim = it->second->GetComponent<RectNode>();
        // Both values are taken before the claim button is resized and moved, because the advert
        // button is placed from the original position. For a centred button 630 wide at x = 0,
        // half is (630 - 30) / 2 = 300, the claim button moves to -165 and the advert button goes
        // to 165. They span -315 to -15 and 15 to 315, which keeps the old outer edges and leaves
        // a gap of 30.
        const Vec2 half{(claim->sizeDelta.x - 30) * 0.5f, claim->sizeDelta.y};
        const Vec2 at = claim->anchoredPosition;
        claim->SetSize(half).SetPosition({at.x - (half.x + 30) * 0.5f, at.y});
        // Half a row leaves no room for the check beside the caption: the caption alone.
        if (SceneNode* icon = claim->node().Find("Face/Icon")) icon->gameObject()->SetActive(false);
        if (SceneNode* label = claim->node().Find("Face/Label"))
            label->gameObject()->GetComponent<RectNode>()->Stretch({24, 0, 24, 0});
        // The caption and the claim below use the same kAdvertTimes, so the promised factor and
        // the paid one stay equal.
        RVButton* advert = SB::AdvertButton(built.card->node(), "AdvertTripleButton", "PiggyBankTriple",
                                            "x" + std::to_string(PiggyBankPopup::kAdvertTimes), SB::kPurple,
                                            claim->anchorMin, {at.x + (half.x + 30) * 0.5f, at.y}, half);
        // The larger claim hangs on the advert's success event, not on the press of the button.
        advert->onRVWatchedSuccess.Subscribe([p] { p->ClaimTimes(PiggyBankPopup::kAdvertTimes); });
        p->rvTripleBtn = advert;
    }
    return p;
}

// Nothing in this popup changes after the build, so no built parts are asked for.
RaceBonusPopup* BuildRaceBonus(SceneNode& root) {
    return Simple<RaceBonusPopup>(root, "RaceBonus", "RACE!", SB::kGreen,
                                  [](RaceBonusPopup& r) -> SB::Actions { return {{"Ok", [&r] { r.ClickedOk(); }}}; },
                                  nullptr);
}

FightBossPopup* BuildFightBoss(SceneNode& root) {
    return Simple<FightBossPopup>(root, "FightBoss", "BOSS", SB::kRed,
                                  [](FightBossPopup& f) -> SB::Actions {
                                      return {{"FightBoss", [&f] { f.FightBoss(); }},
                                              {"KeepRolling", [&f] { f.KeepRolling(); }}};
                                  },
                                  nullptr);
}

GameOverPopup* BuildGameOver(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<GameOverPopup>(root, "GameOver", "DEFEAT", SB::kPurple,
                                    [](GameOverPopup& g) -> SB::Actions { return {{"Claim", [&g] { g.ClickedClaim(); }}}; },
                                    &built);
    p->bannerTitle = built.title;
    // The title's shadow is a label of its own, so a new banner text has to be written to both
    // labels. It is found by its path in the ribbon; if that path changes, bannerShadow stays
    // unset.
    if (SceneNode* shadow = built.card->node().Find("Ribbon/Face/Title/Shadow"))
        p->bannerShadow = shadow->gameObject()->GetComponent<TextLabel>();
    p->coinRewardText = BodyLabel(built);
    return p;
}

OuijaWheelOfFate* BuildWheel(SceneNode& root) {
    SB::Built built;
    auto* p = Simple<OuijaWheelOfFate>(root, "OuijaWheelOfFate", "WHEEL OF FATE", SB::kPurple,
                                       [](OuijaWheelOfFate&) { return SB::Actions{}; }, &built);
    p->wheelRewards = LoadedPopupRewards().wheel;
    SceneNode& card = built.card->node();
    constexpr float kWheel = 780;
    GameObject* wheel = SB::Rect(card, "Wheel", {0.5f, 0.5f}, {0, 140}, {kWheel, kWheel});
    wheel->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* disc = wheel->AddComponent<UiImage>();
    disc->SetSprite(SpriteFactory::Circle(512, {0.33f, 0.24f, 0.62f, 1}, 18, {1.f, 0.84f, 0.3f, 1}));
    disc->raycastTarget = false;
    // Slot k sits 60 degrees further clockwise; turning the wheel by k * 60 brings it to the top.
    for (size_t k = 0; k < p->wheelRewards.size(); ++k) {
        const Reward& r = p->wheelRewards[k];
        // Angles run counterclockwise from the right, hence 90 for the top and a minus for
        // clockwise. Slot 0 gets 90 degrees and lies at (0, 250); slot 1 gets 30 degrees and lies
        // at about (217, 125), up and to the right.
        const float a = (90.f - 60.f * static_cast<float>(k)) * math::kDeg2Rad;
        const Vec2 at{std::cos(a) * 250.f, std::sin(a) * 250.f};
        GameObject* slot = SB::Rect(wheel->node(), "Slot" + std::to_string(k), {0.5f, 0.5f}, at, {230, 230});
        slot->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
        // Each slot leans by its own angle so that its top faces outward. When the wheel has
        // turned by k * 60, the two rotations cancel and slot k stands upright under the pointer.
        slot->node().SetLocalRotation(math::AngleAxis(-60.f * static_cast<float>(k), math::Forward()));
        auto* bubble = slot->AddComponent<UiImage>();
        bubble->SetSprite(SpriteFactory::Circle(256, WheelSlotColor(r), 10, Color::White()));
        bubble->raycastTarget = false;
        GameObject* icon = SB::Rect(slot->node(), "Icon", {0.5f, 0.5f}, {0, 28}, {100, 100});
        icon->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
        auto* img = icon->AddComponent<UiImage>();
        img->SetSprite(SpriteFactory::Icon(WheelSlotIcon(r), 128)).SetColor(Color::White());
        img->raycastTarget = false;
        GameObject* label = SB::Rect(slot->node(), "Text", {0.5f, 0.5f}, {0, -58}, {210, 64});
        label->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
        std::string text = WheelSlotText(r);
        // WheelSlotText puts a sprite tag before a currency amount, such as "<sprite=Coin> 60".
        // The slot already has its own icon, so only "60" is written.
        if (r.type == RewardType::Currency) text = std::to_string(r.amount);
        SB::Label(*label, text, 34, Color::White(), true);
    }
    // The hub is a child of the wheel and turns with it, whereas the pointer below belongs to the
    // card and stays still.
    GameObject* hub = SB::Rect(wheel->node(), "Hub", {0.5f, 0.5f}, {0, 0}, {150, 150});
    hub->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* hubImg = hub->AddComponent<UiImage>();
    hubImg->SetSprite(SpriteFactory::Circle(128, {1.f, 0.84f, 0.3f, 1}, 10, Color::White()));
    hubImg->raycastTarget = false;
    p->wheel = wheel;
    // The pointer over the top slot.
    GameObject* pointer = SB::Rect(card, "Pointer", {0.5f, 0.5f}, {0, 140 + kWheel * 0.5f + 10}, {120, 120});
    pointer->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    // A quarter turn clockwise makes the right-pointing Play triangle point down at the top slot.
    pointer->node().SetLocalRotation(math::AngleAxis(-90.f, math::Forward()));
    auto* pointerImg = pointer->AddComponent<UiImage>();
    pointerImg->SetSprite(SpriteFactory::Icon(IconShape::Play, 128)).SetColor(SB::kRed);
    pointerImg->raycastTarget = false;

    // The perk card has the same centre as the wheel, so a won perk appears over it.
    p->perkRewardPivot = BuildPerkCard(card, "PerkCard", {0, 140}, kPerkCardSize, false);
    GameObject* win = SB::Rect(card, "WinText", {0.5f, 0}, {0, 260}, {880, 90});
    p->winText = SB::Label(*win, "", 60, SB::kInk);
    win->SetActive(false);

    // The button gets no text of its own; the caption added below is a separate label that the
    // popup can rewrite through buttonText.
    Button* tap = SB::PillButton(card, "TapButton", "", IconShape::Count, SB::kOrange, {0.5f, 0}, {0, 70}, {620, 170});
    tap->onClick.Subscribe([p] { p->TapToClaim(); });
    SceneNode* face = tap->node().Find("Face");
    // Without a face node the caption goes straight on the button, and buttonFace is then not set.
    GameObject* caption = SB::Fill(face ? *face : tap->node(), "Caption", {20, 0, 20, 0});
    p->buttonText = SB::Label(*caption, "SPIN", 70, Color::White());
    if (face) p->buttonFace = face->gameObject()->GetComponent<UiImage>();
    // Both faces are made once here, so the popup can switch between them by index: 0 is the
    // orange the button is built with, 1 is green.
    p->buttonClaimSprite[0] = SpriteFactory::RoundedRect(64, SB::kOrange, 6, SB::Lighter(SB::kOrange, 0.45f));
    p->buttonClaimSprite[1] = SpriteFactory::RoundedRect(64, SB::kGreen, 6, SB::Lighter(SB::kGreen, 0.45f));
    return p;
}

}  // namespace

// Call this once per controller, since a second call would build and register every popup again. A
// new tile popup needs its own add line to get into controller.popups.
void BuildTilePopups(SceneNode& canvasRoot, CanvasController& controller) {
    // The returned pointer is used unchecked, so a builder must not return null.
    auto add = [&controller](UI_ElementBase* popup) { controller.popups.push_back(popup->gameObject()); };
    add(BuildPerkSelectPopup(canvasRoot));
    add(BuildArmoryPopup(canvasRoot));
    add(BuildDevilDeal(canvasRoot));
    add(BuildAngelSpirit(canvasRoot));
    add(BuildCampfire(canvasRoot));
    add(BuildTreasureChest(canvasRoot));
    add(BuildPiggyBank(canvasRoot));
    add(BuildRaceBonus(canvasRoot));
    add(BuildFightBoss(canvasRoot));
    add(BuildGameOver(canvasRoot));
    add(BuildWheel(canvasRoot));
    add(BuildDiceRollPopup(canvasRoot));
}

}  // namespace tl
