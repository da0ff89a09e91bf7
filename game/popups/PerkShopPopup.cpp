/*
 * Runs a perk offer from draw to purchase. Opening hides the cards, draws perks into perksToSelect
 * and fills the cards; animation events or EnableAllCards then reveal them. Card i always shows
 * perksToSelect[i], and a tap uses the same index. Taking a card or skipping closes choice_, which
 * stops later taps, rerolls and skips until the next opening resets it.
 */
#include "game/popups/PerkShopPopup.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/framework/RoutineHelper.h"
#include "game/perks/Perks.h"
#include "game/popups/PerkStars.h"
#include "game/progression/CurrencyIcons.h"
#include "game/screens/RVButton.h"

namespace tl {

namespace {

// One line per payment, read by the autoplay bot: "Spent coins: 30 on Spear".
void LogSpent(const Cost& cost, const std::string& what) {
    // Adds up the coin entries only: 20 coins, 5 gems and 10 coins log 30. A free perk or one paid
    // in gems alone writes no line.
    int coins = 0;
    if (cost.currencyCost)
        for (const CurrencyCost& c : *cost.currencyCost) coins += c.currencyType == CurrencyType::Coins ? c.amount : 0;
    if (coins > 0) Log::Info("Spent coins: " + std::to_string(coins) + " on " + what);
}

}  // namespace

void PerkShopPopup::Awake() {
    UI_Popup::Awake();
    RegisterAnimationEvent(*this, "EnableCard", [this](const AnimationEventArgs& e) { EnableCard(e.intParameter); });
}

void PerkShopPopup::OnEnable() {
    choice_.Reset();
    perksToSelect.clear();
    // Hidden, and with the last offer cleared, before the base class opens the popup, so that a
    // reveal event arriving early finds no offer and cannot show an old card.
    DisableCards();
    UI_Popup::OnEnable();
    DrawOffer();
    SetRerollBtnState();
    // Without an opening animation nothing would reveal the cards.
    if (phase() == Phase::Open) EnableAllCards();
}

void PerkShopPopup::OpenAnimationComplete() {
    UI_Popup::OpenAnimationComplete();
    EnableAllCards();  // any card whose reveal event was missed
}

void PerkShopPopup::DrawOffer() {
    perksToSelect = RollOffer();
    if (OnOfferDrawn.HasSubscribers()) OnOfferDrawn.Invoke(perksToSelect);
    // With fewer perks than cards the remaining cards are not filled and stay hidden.
    for (size_t i = 0; i < perksToSelect.size() && i < cards.size(); ++i) SetupPerksElement(i);
}

void PerkShopPopup::DisableCards() {
    for (const PerkCardView& card : cards) card.Hide();
}

void PerkShopPopup::EnableAllCards() {
    // Cards already visible are passed over, so their rarity roll-in does not start a second time.
    for (size_t i = 0; i < perksToSelect.size() && i < cards.size(); ++i)
        if (GameObject* go = cards[i].root.get(); go && !go->activeSelf()) EnableCard(static_cast<int>(i));
}

void PerkShopPopup::SetupPerksElement(size_t i) {
    const Perk& perk = perksToSelect[i];
    const PerkAsset* asset = perk.asset();
    if (!asset) return;
    cards[i].Show(perk);
    cards[i].ShowPrice(asset->PurchaseCost());
}

void PerkShopPopup::SetRerollBtnState() {
    const bool affordable = rerollCost.CanAfford();
    if (Button* b = rerollBtn.get()) b->interactable = affordable;
    if (TextLabel* t = rerollBtnText.get()) {
        const std::string text = "Reroll " + rerollCost.ToStringWithIconNewLine(true);
        t->text = affordable ? text : CurrencyIcons::AddColor(Color{1, 0, 0, 1}, text);
    }
}

void PerkShopPopup::EnableCard(int cardID) {
    if (cardID < 0 || static_cast<size_t>(cardID) >= perksToSelect.size() || static_cast<size_t>(cardID) >= cards.size())
        return;
    const PerkAsset* asset = perksToSelect[static_cast<size_t>(cardID)].asset();
    cards[static_cast<size_t>(cardID)].Reveal(RevealsRarity() && asset ? std::optional(asset->perkRarity) : std::nullopt);
}

void PerkShopPopup::ClickedPerk(int idx) {
    if (choice_.taken() || idx < 0 || static_cast<size_t>(idx) >= perksToSelect.size() ||
        static_cast<size_t>(idx) >= cards.size())
        return;
    const Perk chosen = perksToSelect[static_cast<size_t>(idx)];  // as tapped, whatever happens later
    const PerkAsset* asset = chosen.asset();
    const Cost price = asset ? asset->PurchaseCost() : Cost{};
    // Paid before the choice is taken: a failed payment leaves the offer open for another card, a
    // reroll or a skip.
    if (!asset || !price.Purchase()) return;
    LogSpent(price, chosen.perkId);
    choice_.Take();
    WithdrawAdvert();
    const PerkCardView& card = cards[static_cast<size_t>(idx)];
    card.PlaySelect();
    // Shows the level about to be gained while "select" plays; the perk itself is given in the
    // delayed call, just before closing. A perk at level 1 shows two filled stars.
    if (PerkStars* s = card.stars.get()) s->SetStars(chosen.level + 1, asset->maxLevel + 1);
    RoutineHelper::DelayedCall(kSelectSeconds,
                               [this, id = chosen.perkId] {
                                   Perks::SelectedPerk(id);
                                   Close();
                               },
                               {.unscaledTime = true, .owner = this});
}

void PerkShopPopup::Reroll() {
    if (choice_.taken() || !rerollCost.Purchase()) return;
    LogSpent(rerollCost, "a reroll");
    DrawAgain();
}

void PerkShopPopup::FreeReroll() {
    if (choice_.taken()) return;
    Log::Info("Rerolled for an advert");
    DrawAgain();
}

void PerkShopPopup::WithdrawAdvert() {
    if (RVButton* rv = rvRerollBtn.get()) rv->Withdraw();
}

void PerkShopPopup::DrawAgain() {
    // Follows the payment, so the button shows whether another reroll is within reach: with 30
    // coins, one reroll leaves 10 and the price turns red. The cards are hidden next to clear
    // their rarity, then refilled and all revealed at once, since no opening animation runs here.
    SetRerollBtnState();
    DisableCards();
    DrawOffer();
    for (size_t i = 0; i < perksToSelect.size() && i < cards.size(); ++i) EnableCard(static_cast<int>(i));
}

void PerkShopPopup::Skip() {
    // Fails during the wait after a purchase, so a skip cannot close the popup before the bought
    // perk is given.
    if (!choice_.Take()) return;
    WithdrawAdvert();
    Log::Info("Perk offer skipped");
    Close();
}

}  // namespace tl
