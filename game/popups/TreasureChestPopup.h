#pragma once
// The treasure chest: opening it shows, with even odds, a gift perk or 200 coins (more with the
// extra-gold-tiles perk); claiming takes it. With nothing left to give it holds coins.
#include <optional>
#include "engine/scene/Object.h"
#include "game/perks/Perk.h"
#include "game/popups/OneChoice.h"
#include "game/popups/PerkCard.h"
#include "game/progression/Cost.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class GameObject;
class TextLabel;

class TreasureChestPopup : public UI_Popup {
public:
    static constexpr int kCoins = 200;
    static constexpr float kClaimCloseSeconds = 1.2f;

    Ref<GameObject> chest, openBtn, claimBtn;
    PerkCardView perkPivot;
    Ref<TextLabel> currencyText;
    bool rewardIsPerk = false;
    std::optional<Perk> perk;
    Cost currencyReward{std::vector<CurrencyCost>{{CurrencyType::Gems, 200}}};

    void OpenChest();
    void Claim();
    bool IsOpened() const { return opened_; }

    // The coins of a chest: 200, times the extra-gold-tiles multiplier (halves to even).
    static int CoinReward();

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
    bool opened_ = false;
};

}  // namespace tl
