/*
 * Pays out the stored reward once or, for an advert, several times, then closes after 1.2 seconds;
 * the first claim blocks any other until the popup opens again.
 */
#include "game/popups/PiggyBankPopup.h"

#include "engine/ui/TextLabel.h"
#include "game/framework/RoutineHelper.h"
#include "game/screens/RVButton.h"

namespace tl {

void PiggyBankPopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
    if (TextLabel* t = rewardText.get()) t->text = reward.ToStringWithIconNewLine(false);
}

void PiggyBankPopup::ClaimTimes(int times) {
    if (!choice_.Take()) return;
    if (RVButton* rv = rvTripleBtn.get()) rv->Withdraw();
    for (int i = 0; i < times; ++i) reward.Refund();
    RoutineHelper::DelayedCall(kClaimCloseSeconds, [this] { Close(); }, {.unscaledTime = true, .owner = this});
}

}  // namespace tl
