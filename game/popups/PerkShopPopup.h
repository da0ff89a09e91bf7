#pragma once
// What the perk choice and the armory share: up to three perk cards with prices, a reroll for
// 20 coins, a free reroll for watching an advert (once per opening) and a skip. Each opening draws a fresh offer; a card is bought with its price (or
// for free), plays "select" and 0.35 s later gives its perk and closes the popup, which
// completes the tile. The opening animation reveals the cards one by one (EnableCard); a popup
// without one shows them at once.
#include <vector>
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/perks/Perk.h"
#include "game/popups/OneChoice.h"
#include "game/popups/PerkCard.h"
#include "game/progression/Cost.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class Button;
class RVButton;
class TextLabel;

class PerkShopPopup : public UI_Popup {
public:
    static constexpr float kSelectSeconds = 0.35f;
    static constexpr int kOfferCount = 3;
    // Raised with every offer drawn (the first and each reroll), for the run figures.
    static inline Event<const std::vector<Perk>&> OnOfferDrawn;

    std::vector<PerkCardView> cards;
    Ref<Button> rerollBtn;
    Ref<TextLabel> rerollBtnText;
    Ref<Button> skipBtn;
    Ref<RVButton> rvRerollBtn;
    Cost rerollCost{std::vector<CurrencyCost>{{CurrencyType::Coins, 20}}};
    std::vector<Perk> perksToSelect;

    // Card buttons. An index with no offer, an unaffordable card and any press after the first
    // accepted choice are ignored.
    void ClickedPerk(int idx);
    // Pays and draws again; nothing changes when the price cannot be paid.
    void Reroll();
    // The advert's reward: draws again without paying; ignored once a card was taken.
    void FreeReroll();
    // Closes without a perk: the way on when nothing on offer can be taken.
    void Skip();
    // Shows card `cardID` (the opening animation calls it per card); no offer, no card.
    void EnableCard(int cardID);
    bool ChoiceTaken() const { return choice_.taken(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OpenAnimationComplete() override;

    // The offer of one draw (the perk choice also consumes the elite flag here).
    virtual std::vector<Perk> RollOffer() = 0;
    // The perk choice's cards roll in by rarity; the armory's just appear.
    virtual bool RevealsRarity() const = 0;

private:
    void DisableCards();
    void SetupPerksElement(size_t i);
    void SetRerollBtnState();
    void DrawOffer();
    void EnableAllCards();
    void DrawAgain();
    void WithdrawAdvert();  // once a card is taken or the offer skipped

    OneChoice choice_;
};

}  // namespace tl
