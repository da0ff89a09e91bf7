/*
 * Shows and hides tutorial hints, freezing game time for the steps that ask for it. TutorialUI
 * tracks the current step and passes the work to that step's data, which switches the scene
 * object, plays its clips and keeps at most one delayed hide. The guard component on a pausing
 * step's object restores time if the object is disabled without going through Hide.
 */
#include "game/tutorial/TutorialUI.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/screens/TweenScreenAnimator.h"

namespace tl {

namespace {
TutorialPauseGuard* Guard(GameObject& go) {
    if (auto* g = go.GetComponent<TutorialPauseGuard>()) return g;
    return go.AddComponent<TutorialPauseGuard>();
}
}  // namespace

void TutorialPauseGuard::OnDisable() {
    // Without the flag, disabling an object that holds no pause could end a pause set by something
    // else.
    if (!holdsPause) return;
    holdsPause = false;
    Time::SetTimeScale(1);
}

bool TutorialStepData::Show() {
    GameObject* go = gameObject.get();
    if (!go) return false;
    const bool leaving = HidePending();
    // A step playing its hide clip is still active but counts as hidden, so it may be shown again.
    if (go->activeSelf() && !leaving) return false;
    RoutineHelper::StopRoutine(pendingHide_);
    pendingHide_ = {};
    go->SetActive(true);
    if (TweenScreenAnimator* a = anim.get(); a && !showClipName.empty()) a->Restart(showClipName);
    if (shouldPauseGame) {
        Guard(*go)->holdsPause = true;
        Time::SetTimeScale(0);
    }
    return true;
}

void TutorialStepData::Deactivate() {
    // A pending hide that fires ends here as well.
    RoutineHelper::StopRoutine(pendingHide_);
    // Cleared so that HidePending turns false; otherwise the next Hide would take the step to be
    // leaving already.
    pendingHide_ = {};
    if (GameObject* go = gameObject.get()) go->SetActive(false);
}

bool TutorialStepData::Hide(bool forceHide) {
    GameObject* go = gameObject.get();
    if (!go || !go->activeSelf()) return false;
    if (shouldPauseGame) {
        // Time runs again as the hide clip starts. Dropping the flag first keeps the later
        // deactivation from resetting the time scale a second time.
        Guard(*go)->holdsPause = false;
        Time::SetTimeScale(1);
    }
    TweenScreenAnimator* a = anim.get();
    if (forceHide || !a || hideClipName.empty()) {
        Deactivate();
        return true;
    }
    if (HidePending()) return true;  // already on its way out
    a->Restart(hideClipName);
    // Found again by its step when it fires: the list may have moved since.
    const TutorialStep step = tutorialStep;
    pendingHide_ = RoutineHelper::DelayedCall(a->Duration(hideClipName), [step] {
        TutorialUI* ui = TutorialUI::IfPresent();
        if (TutorialStepData* d = ui ? ui->Find(step) : nullptr) d->Deactivate();
    }, {.owner = go});
    return true;
}

void TutorialUI::Awake() {
    SingletonScene<TutorialUI>::Awake();
    // Runs after the base Awake, since HideAllTutorials goes through Instance().
    HideAllTutorials(true);
}

TutorialStepData* TutorialUI::Find(TutorialStep step) {
    for (TutorialStepData& d : tutorialSteps)
        if (d.tutorialStep == step) return &d;
    return nullptr;
}

void TutorialUI::ShowTutorialStep(TutorialStep step) {
    TutorialUI* ui = Instance();
    if (!ui) return;
    HideAllTutorials(true);
    if (TutorialStepData* d = ui->Find(step)) d->Show();
    // Set after HideAllTutorials, which resets it to None. It is set even if the step has no entry
    // in the list.
    ui->currentActiveStep = step;
}

void TutorialUI::HideTutorialStep(TutorialStep step, bool force) {
    TutorialUI* ui = Instance();
    // A late call for a step that has been replaced must not hide the current one.
    if (!ui || ui->currentActiveStep != step) return;
    if (TutorialStepData* d = ui->Find(step)) d->Hide(force);
    if (ui->currentActiveStep == step) ui->currentActiveStep = TutorialStep::None;
}

void TutorialUI::HideAllTutorials(bool force) {
    TutorialUI* ui = Instance();
    if (!ui) return;
    ui->currentActiveStep = TutorialStep::None;
    for (TutorialStepData& d : ui->tutorialSteps) d.Hide(force);
}

}  // namespace tl
