#pragma once
// The wheel of fate: six reward slots, the winner drawn when the popup opens. One button drives
// it: SPIN, SKIP (jumps to the end), REVEAL or CLAIM, and a last press that takes the reward and
// closes. A perk slot (stat or regular) is granted when it is revealed, a currency slot a second
// after the claim press, and the popup closes two seconds after that press (input waits).
#include <vector>
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/framework/RoutineHelper.h"
#include "game/popups/OneChoice.h"
#include "game/popups/PerkCard.h"
#include "game/rewards/Reward.h"
#include "game/screens/UI_Popup.h"

namespace tl {

class Button;
class GameObject;
class SceneNode;
class TextLabel;
class UiImage;

class OuijaWheelOfFate : public UI_Popup {
public:
    static constexpr const char* kRestHint = "Spin to win a reward";
    static constexpr int kSlots = 6;
    static constexpr float kSpinSeconds = 6;
    static constexpr float kClaimSeconds = 1;
    static constexpr float kCloseSeconds = 2;
    static constexpr int kSpinTurns = 5;

    std::vector<Reward> wheelRewards;  // in slot order; slot 0 starts under the pointer
    Ref<GameObject> wheel;             // turns; hidden while a perk reward shows
    Ref<TextLabel> buttonText;
    Ref<UiImage> buttonFace;
    SpritePtr buttonClaimSprite[2];  // the spin look, the claim look
    PerkCardView perkRewardPivot;
    Ref<TextLabel> winText;  // what a currency slot gives, once the wheel stops

    DelayedRoutine spinRoutine;
    bool wheelIsSpinning = false;
    bool startedSpinning = false;
    int winneridx = 0;
    bool hasPlayedRewardAnim = false;

    void TapToClaim();
    void Roll();
    // The wheel's turn (degrees) that puts `slot` under the pointer.
    static float RestAngle(int slot);
    float CurrentAngle() const { return angle_; }

protected:
    void OnEnable() override;

private:
    bool PlayRewardAnimation();
    bool PlayRewardParticles();
    void ChangeButtonSprite(int num);
    void SetCaption(const char* text);
    void SetAngle(float degrees);
    void EndOfSpin();
    const Reward* Winner() const;

    OneChoice choice_;
    DelayedRoutine spinTween_;
    float angle_ = 0;
};

}  // namespace tl
