#pragma once
// The tutorial shows one hint at a time: a scene object per step (a pointing finger and a
// caption over a button), which may freeze the game while it shows. The bottom bar shows
// SkillsBottombar when the skills button unlocks; the other steps are there for scenes to use.
//
// A step hidden with its hide clip leaves once the clip has played; that one pending hide is
// stopped when the step is shown again (the show clip plays afresh) or hidden by force, so a
// step never vanishes under a current step that says it shows. A pausing step gives the time
// scale back whenever it goes inactive, by whatever route.
#include <string>
#include <vector>
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Singleton.h"

namespace tl {

class GameObject;
class TweenScreenAnimator;

enum class TutorialStep : int {
    StartFingerTutorial = 0,
    UpgradesBottomBar = 1,
    UpgradeUnlock = 2,
    LevelSelectBottomBar = 3,
    StartLevel = 4,
    SkillsBottombar = 5,
    SkillsSelect = 6,
    SkillsUpgrade = 7,
    HeroBottombar = 8,
    HeroSelect = 9,
    HeroUpgrade = 10,
    HeroUnlock = 11,
    BuyCard = 12,
    DailyClickClaim = 13,
    DailyClickChest = 14,
    HeroEquip = 15,
    TrophyRoadBottomBar = 16,
    TrophyRoadClaim = 17,
    None = 18,
};

struct TutorialStepData {
    TutorialStep tutorialStep = TutorialStep::None;
    Ref<GameObject> gameObject;
    Ref<TweenScreenAnimator> anim;  // may be unset
    std::string showClipName, hideClipName;  // may be empty
    bool shouldPauseGame = false;

    // Activates the step and plays its show clip; false when it already shows (and is not on
    // its way out).
    bool Show();
    // Plays the hide clip and deactivates the step after it (at once when forced, or without a
    // clip); false when the step is not active.
    bool Hide(bool forceHide);
    bool HidePending() const { return static_cast<bool>(pendingHide_); }
    void Deactivate();

private:
    DelayedRoutine pendingHide_;
};

class TutorialUI : public SingletonScene<TutorialUI> {
public:
    std::vector<TutorialStepData> tutorialSteps;
    TutorialStep currentActiveStep = TutorialStep::None;

    static void ShowTutorialStep(TutorialStep step);
    static void HideTutorialStep(TutorialStep step, bool force);
    static void HideAllTutorials(bool force);
    TutorialStepData* Find(TutorialStep step);


protected:
    void Awake() override;
};

// On a step's object: gives the time scale back when a pausing step goes inactive by any route.
class TutorialPauseGuard : public Component {
public:
    bool holdsPause = false;

protected:
    void OnDisable() override;
};

}  // namespace tl
