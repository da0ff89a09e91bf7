/*
 * Shows how a run ended and what it earned, then goes home on the claim press. The static didWin
 * and coinsCollected are the input: each opening uses them up and resets them.
 */
#include "game/popups/GameOverPopup.h"

#include "engine/anim/AnimationController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/board/GameManager.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

void GameOverPopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
    const bool won = didWin;
    didWin = false;
    for (const Ref<TextLabel>& banner : {bannerTitle, bannerShadow})
        if (TextLabel* t = banner.get()) t->text = won ? "VICTORY" : "DEFEAT";
    triggerName = won ? "Victory" : "Defeat";
    // The trigger is set only if the controller has a parameter of that name.
    if (AnimationController* a = GetComponent<AnimationController>(); a && a->HasParameter(triggerName))
        a->SetTrigger(triggerName);
    if (GameObject* xp = expReward.get()) xp->SetActive(false);
    if (TextLabel* t = coinRewardText.get()) t->text = ExpandIconNames("<sprite=Coin> " + std::to_string(coinsCollected));
    coinsCollected = 0;
}

void GameOverPopup::ClickedClaim() {
    if (!choice_.Take()) return;
    Close();
    // Going home is skipped when there is no GameManager; the popup still closes.
    if (GameManager::HasInstance()) GameManager::Instance()->GoHome();
}

}  // namespace tl
