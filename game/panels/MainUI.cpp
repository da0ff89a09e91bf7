/*
 * Runs the player's side of a turn on the board. A tap on the roll button locks the buttons, draws
 * two numbers and, after a delay, has the dice thrown; once they rest, OnRollCompleted shows the
 * sum and hands it to the board. ReadyToRoll unlocks the buttons for the next turn. The bar
 * follows `progressSum`, which grows with the rolls and goes back to 0 when a scene is loaded.
 */
#include "game/panels/MainUI.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/board/CameraMove.h"
#include "game/board/DiceThrowerPrecalc.h"
#include "game/board/MainBoard.h"
#include "game/framework/RoutineHelper.h"
#include "game/panels/TalentCardsLink.h"
#include "game/screens/CanvasController.h"

namespace tl {

void MainUI::Awake() {
    UI_Panel::Awake();
    // The panel outlives the board scene: a new run (a fresh scene) starts the progress again.
    SceneManager::sceneLoaded().Subscribe(LifetimeToken(), [this](Scene*) { ResetRun(); });
}

void MainUI::Start() {
    if (UiImage* fill = progressFill.get()) fill->fillAmount = 0;
}

void MainUI::OnEnable() {
    UI_Panel::OnEnable();
    // Read before UpdateInventory, which repaints the slots with this very background; the other
    // way round, the first opening would paint them without one.
    if (!inventoryWeapons.empty() && inventoryWeapons[0])
        if (SpritePtr bg = WeaponSlots::SlotBackground(*inventoryWeapons[0])) weaponBG = bg;
    UpdateInventory();
}

void MainUI::ResetRun() {
    progressSum = 0;
    if (UiImage* fill = progressFill.get()) fill->fillAmount = 0;
}

// Two dice give 2 to 12, so 4 plays "Effect3", 5 and 7 play "Effect1", and 8 plays "Effect2".
const char* MainUI::RollEffect(int sumRoll) {
    if (sumRoll >= 8) return "Effect2";
    if (sumRoll < 5) return "Effect3";
    return "Effect1";
}

std::string MainUI::GoalMessage(int loopsRemaining) {
    const std::string times = std::to_string(loopsRemaining) + (loopsRemaining == 1 ? " time" : " times");
    return "DEFEAT THE BOSS\r\nPass around " + times + " to fight";
}

std::string MainUI::DiceSum(int a, int b) {
    return std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(a + b);
}

void MainUI::ShowDiceSum(int a, int b) {
    if (TextLabel* label = diceSumText.get()) {
        label->text = DiceSum(a, b);
        (diceSumBox ? diceSumBox.get() : label->gameObject())->SetActive(true);
    }
}

// When a box is set, it is switched in place of the label, in the same way as in ShowDiceSum; the
// two must agree on which object they switch.
void MainUI::HideDiceSum() {
    if (GameObject* box = diceSumBox.get()) box->SetActive(false);
    else if (TextLabel* label = diceSumText.get()) label->gameObject()->SetActive(false);
}

// The four go off together at a roll and come back together in ReadyToRoll, so the button can't
// start a second roll in between.
void MainUI::SetButtonsInteractable(bool on) {
    for (Button* b : {rollButton.get(), pauseBtn.get(), mapBtn.get(), talentCardsBtn.get()})
        if (b) b->interactable = on;
}

void MainUI::ClickedRollDice() {
    HideGoalText();
    HideDiceSum();
    SetButtonsInteractable(false);
    // The call is a toggle, so it is made only while peeking; otherwise the roll itself would send
    // the camera to the overview.
    if (CameraMove* cam = CameraMove::Instance(); cam && cam->peeking()) cam->ToggleOverviewPeek();
    // The upper bound is left out, so each die gives 1 to 6.
    int rollA = Random::Range(1, 7);
    int rollB = Random::Range(1, 7);
    const int sumRoll = rollA + rollB;
    if (AnimationController* roll = rollButtonAnim.get()) roll->SetTrigger(RollEffect(sumRoll));
    Log::Debug("Rolled " + std::to_string(rollA) + " and " + std::to_string(rollB));
    RoutineHelper::DelayedCall(
        kRollDelay,
        [this, rollA, rollB, sumRoll]() mutable {
            MainBoard* board = MainBoard::Instance();
            if (board) board->TweakRoll(rollA, rollB);
            if (DiceThrowerPrecalc* dice = MainBoard::DiceThrower())
                dice->RecordAndReplay([this](int a, int b) { OnRollCompleted(a, b); }, {rollA, rollB});
            else
                Log::Error("No dice on the board to throw");
            progressSum += sumRoll;
            UpdateProgressBar(progressSum);
        },
        {.unscaledTime = true, .owner = this});
}

// Called by the dice with their final values: 6 and 5 put up "6 + 5 = 11", and the board is told
// 11.
void MainUI::OnRollCompleted(int a, int b) {
    ShowDiceSum(a, b);
    if (MainBoard* board = MainBoard::Instance()) board->RolledDice(a + b);
}

void MainUI::UpdateProgressBar(int newProgressSum) {
    UiImage* fill = progressFill.get();
    if (!fill) return;
    // Starting from the fill as it stands lets a new sum carry on from there instead of jumping.
    const float startFill = fill->fillAmount;
    MainBoard* board = MainBoard::Instance();
    // A full bar is all the tiles of all loops: 40 tiles and 3 loops make 120, so a sum of 12 aims
    // at 0.1. With no board or no tiles the total is 0 and the target too, which avoids the
    // division.
    const int total = board ? board->TileCount() * MainBoard::TotalLoops() : 0;
    const float targetFill = total > 0 ? std::clamp(static_cast<float>(newProgressSum) / static_cast<float>(total), 0.f, 1.f) : 0.f;
    // The lerp runs on over later frames, so it holds a Ref and checks it before writing.
    Ref<UiImage> ref(fill);
    RoutineHelper::Lerp(kProgressDuration,
                        [ref, startFill, targetFill](float t) {
                            if (UiImage* f = ref.get())
                                f->fillAmount = startFill + std::clamp(t, 0.f, 1.f) * (targetFill - startFill);
                        },
                        nullptr, {.owner = this});
}

void MainUI::ShowGoalText() {
    const int loops = MainBoard::LoopsRemaining();
    // With no loops left there is nothing to announce, and a dice sum that is up stays.
    if (loops <= 0) return;
    if (TextLabel* label = goalText.get()) {
        HideDiceSum();  // the two share their place
        label->text = GoalMessage(loops);
        (goalBox ? goalBox.get() : label->gameObject())->SetActive(true);
    }
}

void MainUI::HideGoalText() {
    if (GameObject* box = goalBox.get()) box->SetActive(false);
    else if (TextLabel* label = goalText.get()) label->gameObject()->SetActive(false);
}

void MainUI::ReadyToRoll() { SetButtonsInteractable(true); }

void MainUI::ClickedTalentCards() {
    // The cards open from the close callback, and passing Main makes this the panel they return
    // to.
    Close([] { TalentCardsLink::Open(CanvasController::Panels::Main); });
}

void MainUI::ClickedMap() {
    if (CameraMove* cam = CameraMove::Instance()) cam->ToggleOverviewPeek();
}

void MainUI::PauseGame() { CanvasController::Open(CanvasController::Popups::Pause); }

void MainUI::ClickedStartLevel() {
    // HomeUI calls this after making the first island. The in-game panel is asked for before the
    // mode's own start function runs.
    CanvasController::Open(CanvasController::Panels::Ingame);
    CanvasController::CloseOverlay(CanvasController::Overlays::BottomBar);
    if (startIslandLevel) startIslandLevel();
    else Log::Error("Could not find singleton of type: tl::IslandsManager");
}

void MainUI::UpdateInventory() {
    weaponPerks = WeaponSlots::WeaponPerks();
    for (size_t i = 0; i < inventoryWeapons.size(); ++i) {
        GameObject* slot = inventoryWeapons[i].get();
        if (!slot) continue;
        if (i < weaponPerks.size()) WeaponSlots::Show(*slot, weaponBG, weaponPerks[i].icon, weaponPerks[i].name);
        else WeaponSlots::Show(*slot, lockedBG, lockIcon, "");
    }
}

}  // namespace tl
