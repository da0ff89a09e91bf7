#pragma once
// The piggy bank: a stored currency reward (content/rewards/BoardRewards.json) to claim.
#include "engine/scene/Object.h"
#include "game/popups/OneChoice.h"
#include "game/progression/Cost.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class TextLabel;

class PiggyBankPopup : public UI_Popup {
public:
    static constexpr float kClaimCloseSeconds = 1.2f;

    Cost reward;
    Ref<TextLabel> rewardText;

    // Adds the reward `times` times (an advert can triple it), then closes.
    void Claim() { ClaimTimes(1); }
    void ClaimTimes(int times);

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

}  // namespace tl
