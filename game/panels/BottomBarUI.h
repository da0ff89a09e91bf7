#pragma once
// The bar over the home screen between runs: level select, character, skills (the talent
// cards), upgrades and trophy road, each with a locked, selected and unselected look and a
// small badge. Level and skills switch between the home panel and the talent cards; the other
// three are locked and only show the player level that unlocks them.
//
// The player's level is 1 + the runs played (saved as "PlayerData:runsPlayed", counted each
// time a run's board is left for a fresh one). The skills button unlocks at level 2, so a new
// player finds it after the first run, shown by the tutorial finger. The unlocked set is saved
// as "PlayerData:BottomBar:UnlockedButtons" (a list of button numbers).
#include <functional>
#include <string>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"
#include "game/progression/ListData.h"
#include "game/progression/PersistentValues.h"
#include "game/screens/UI_Overlay.h"

namespace tl {

class Button;
class GameObject;
class RectNode;
class TextLabel;
class UiImage;

class BottomBarButton : public Component {
public:
    enum class ButtonState : int { Locked = 0, Selected = 1, Unselected = 2 };

    Ref<GameObject> notification;  // the badge; may be unset
    ButtonState btnState = ButtonState::Locked;
    // The look: a tile that rises and brightens when selected, greys with a lock when locked.
    Ref<UiImage> face, icon;
    Ref<RectNode> content;
    Ref<TextLabel> label;
    Ref<GameObject> lockIcon;
    Ref<Button> button;

    void SetSelected(bool force);
    void SetUnselected(bool force);
    void SetLocked(bool force);
    void ResetTriggers();

private:
    void Apply(ButtonState state, bool force);
    void Pose(float selected, float locked);
    float shownSelected_ = 0, shownLocked_ = 1;
    DelayedRoutine tween_;
};

class BottomBarUI : public UI_Overlay {
public:
    enum class Buttons : int { Level = 0, Character = 1, Skills = 2, Upgrades = 3, TrophyRoad = 4 };

    Ref<BottomBarButton> levelBtn, characterBtn, skillsBtn, upgradesBtn, trophyRoadBtn;
    bool firstEnable = true;
    Ref<GameObject> unlockAtLevelNotification;  // the unlock-level bubble
    Ref<TextLabel> unlockAtLevelNotificationText;

    static IntListData unlockedButtons;
    static IntData runsPlayed;

    void ClickedLevel();
    void ClickedCharacter();
    void ClickedSkills();
    void ClickedUpgrades();
    void ClickedTrophyRoad();
    void ClickDailyMissions() {}

    void SetSelectedButton(Buttons selected);
    // Unlocks every button the player's level has reached.
    void LevelledUp();
    void TryUnlockButton(BottomBarButton* btn, Buttons type);
    bool CanUnlockButton(BottomBarButton* btn, Buttons type) const;
    bool CanLevelUp() const;
    void SetNotification(BottomBarButton* btn, Buttons type);
    void GiveRewards(const std::function<void()>& onDone) { if (onDone) onDone(); }
    void ShowUnlocksAtLevel(float x, Buttons type);

    static int GetUnlockLevel(Buttons type);
    static bool IsButtonLocked(Buttons type);
    static bool IsUnlocked(Buttons type);
    // 1 + the runs played.
    static int PlayerLevel();
    static const char* ButtonName(Buttons type);
    BottomBarButton* ButtonOf(Buttons type) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged();
    void Force(BottomBarButton* btn, Buttons type);
    ScopedSubscription valueSubscription_;  // while enabled
    DelayedRoutine bubbleTween_;
};

}  // namespace tl
