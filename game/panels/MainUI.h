#pragma once
// The main panel on the board between tile events: the roll button, pause, the map button, the
// board progress bar, the goal text and the weapon slots.
#include <functional>
#include <vector>
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/panels/WeaponSlots.h"
#include "game/screens/UI_Panel.h"

namespace tl {

class AnimationController;
class Button;
class GameObject;
class TextLabel;
class UiImage;

class MainUI : public UI_Panel {
public:
    using UI_ElementBase::Close;

    static constexpr float kRollDelay = 0.5f;        ///< real time between the tap and the throw
    static constexpr float kProgressDuration = 0.3f;

    Ref<Button> rollButton;
    Ref<Button> pauseBtn;
    Ref<Button> mapBtn;
    Ref<Button> talentCardsBtn;  ///< opens the talent cards, which come back here; live with the roll
    Ref<AnimationController> rollButtonAnim;  ///< triggers "Effect1", "Effect2", "Effect3"
    std::vector<Ref<GameObject>> inventoryWeapons;
    Ref<UiImage> progressFill;
    Ref<TextLabel> goalText;
    Ref<GameObject> goalBox;  ///< shown and hidden with the goal text when set
    Ref<TextLabel> diceSumText;   ///< "6 + 5 = 11" once the dice rest, until the next roll
    Ref<GameObject> diceSumBox;
    SpritePtr lockedBG;
    SpritePtr lockIcon;
    std::vector<WeaponSlotView> weaponPerks;
    SpritePtr weaponBG;
    int progressSum = 0;

    // Buttons.
    void ClickedStartLevel();
    // The island mode's part of the start-level button (its end zone and first island);
    // installed by the game, unset: logged as the missing island manager.
    static inline std::function<void()> startIslandLevel;
    void ClickedRollDice();
    void ClickedTalentCards();
    void PauseGame();
    // The map button: a look at the whole board, and back (a roll brings the camera back too).
    void ClickedMap();

    void ReadyToRoll();
    void ShowGoalText();
    void HideGoalText();
    void UpdateProgressBar(int newProgressSum);
    void OnRollCompleted(int a, int b);
    void UpdateInventory();

    // "Effect2" for 8 and more, "Effect3" below 5, else "Effect1".
    static const char* RollEffect(int sumRoll);
    // "DEFEAT THE BOSS\r\nPass around 3 times to fight".
    static std::string GoalMessage(int loopsRemaining);
    // "6 + 5 = 11".
    static std::string DiceSum(int a, int b);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void SetButtonsInteractable(bool on);
    void ShowDiceSum(int a, int b);
    void HideDiceSum();
    void ResetRun();
};

}  // namespace tl
