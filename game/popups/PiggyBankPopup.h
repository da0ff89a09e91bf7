#pragma once
// The piggy bank: a stored currency reward (content/rewards/BoardRewards.json) to claim.
#include "engine/scene/Object.h"
#include "game/popups/OneChoice.h"
#include "game/progression/Cost.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class RVButton;
class TextLabel;

class PiggyBankPopup : public UI_Popup {
public:
    static constexpr float kClaimCloseSeconds = 1.2f;
    static constexpr int kAdvertTimes = 3;  // watching an advert triples the reward

    Cost reward;
    Ref<TextLabel> rewardText;
    Ref<RVButton> rvTripleBtn;

    // Adds the reward `times` times, then closes; once per opening.
    void Claim() { ClaimTimes(1); }
    void ClaimTimes(int times);

protected:
    void OnEnable() override;

private:
    OneChoice choice_;
};

}  // namespace tl
