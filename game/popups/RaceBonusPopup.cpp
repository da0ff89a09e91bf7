/*
 * Each handler first takes the popup's single choice, and enabling a popup resets that choice, so
 * further presses have no effect once an answer is in. The race popup starts the race on the
 * board; the boss popup hands its result to a static callback through Close.
 */
#include "game/popups/RaceBonusPopup.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "game/board/MainBoard.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

void RaceBonusPopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
}

void RaceBonusPopup::ClickedOk() {
    if (!choice_.Take()) return;
    if (MainBoard* board = MainBoard::Instance()) board->StartRaceBonus();
    else Log::Error("No board to race on");
    if (AnimationController* a = GetComponent<AnimationController>(); a && a->HasParameter("Outro")) a->SetTrigger("Outro");
    // Unscaled time lets the popup close even while game time is paused.
    RoutineHelper::DelayedCall(kCloseSeconds, [this] { Close(); }, {.unscaledTime = true, .owner = this});
}

void FightBossPopup::OnEnable() {
    choice_.Reset();
    UI_Popup::OnEnable();
}

void FightBossPopup::FightBoss() {
    if (choice_.Take()) Close(fightBossAction);
}

void FightBossPopup::KeepRolling() {
    if (choice_.Take()) Close(keepGoingAction);
}

}  // namespace tl
