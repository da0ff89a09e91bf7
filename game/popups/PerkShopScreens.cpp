/*
 * Puts together the perk choice and the armory with one shared template; they differ in popup
 * class, name, title, ribbon colour and advert placement. BuildShop makes the panel first, then
 * hangs the cards and buttons on it and links each to a method of the popup. No offer is drawn
 * here: the cards stay without content until the popup opens.
 */
#include "game/popups/PerkShopScreens.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/popups/PerkSelectPopup.h"
#include "game/popups/PopupLayouts.h"
#include "game/screens/RVButton.h"
#include "game/screens/ScreenBuilder.h"

namespace tl {

namespace {

using SB = ScreenBuilder;

// From one card's centre to the next: cards 330 tall leave a gap of 30, with centres at 380, 20
// and -340.
constexpr float kCardStep = 360;

template <class Popup>
Popup* BuildShop(SceneNode& canvasRoot, const char* name, const char* title, const Color& ribbon,
                 const char* placement) {
    ScreenBuilder::Built built;
    Popup* popup = SB::Build<Popup>(canvasRoot, name, PopupLayout(name, title, ribbon, 1640),
                                    [](Popup&) { return SB::Actions{}; }, &built);
    SceneNode& card = built.card->node();
    for (int i = 0; i < PerkShopPopup::kOfferCount; ++i) {
        PerkCardView view = BuildPerkCard(card, "Card" + std::to_string(i), {0, 380 - kCardStep * i}, kPerkCardSize, true);
        // Card and price button do the same, so a tap on either buys. The index must match the
        // card's place in `cards`, which holds because the cards are added in loop order.
        view.button->onClick.Subscribe([popup, i] { popup->ClickedPerk(i); });
        view.priceButton->onClick.Subscribe([popup, i] { popup->ClickedPerk(i); });
        popup->cards.push_back(view);
    }
    // Reroll, reroll for an advert and skip side by side under the cards.
    Button* reroll = SB::PillButton(card, "RerollButton", "", IconShape::Count, SB::kOrange, {0.5f, 0}, {-300, 70},
                                    {340, 160});
    GameObject* rerollText = SB::Fill(*reroll->node().Find("Face"), "RerollText", {20, 0, 20, 0});
    // Stands in until the popup opens, when SetRerollBtnState writes the text with the price.
    popup->rerollBtnText = SB::Label(*rerollText, "Reroll", 40, Color::White());
    reroll->onClick.Subscribe([popup] { popup->Reroll(); });
    popup->rerollBtn = reroll;
    RVButton* advert = SB::AdvertButton(card, "AdvertRerollButton", placement, "FREE", SB::kGreen, {0.5f, 0},
                                        {55, 70}, {330, 160});
    advert->onRVWatchedSuccess.Subscribe([popup] { popup->FreeReroll(); });
    popup->rvRerollBtn = advert;
    Button* skip = SB::PillButton(card, "SkipButton", "SKIP", IconShape::Count, SB::kBlue, {0.5f, 0}, {355, 70},
                                  {230, 160});
    skip->onClick.Subscribe([popup] { popup->Skip(); });
    popup->skipBtn = skip;
    return popup;
}

}  // namespace

PerkSelectPopup* BuildPerkSelectPopup(SceneNode& canvasRoot) {
    return BuildShop<PerkSelectPopup>(canvasRoot, "PerkSelect", "PICK A PERK", SB::kPurple, "PerkReroll");
}

ArmoryPopup* BuildArmoryPopup(SceneNode& canvasRoot) {
    return BuildShop<ArmoryPopup>(canvasRoot, "Armory", "ARMORY", SB::kOrange, "ArmoryReroll");
}

}  // namespace tl
