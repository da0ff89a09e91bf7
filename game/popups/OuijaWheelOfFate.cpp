/*
 * Runs a wheel whose winner is drawn when the popup opens, so the spin only shows a settled
 * result. One button drives it all: TapToClaim starts the spin, cuts it short, reveals the reward
 * or claims and closes, depending on the flags left by earlier taps. A spin left to finish goes
 * through EndOfSpin, which reveals the reward without another tap. Perks are claimed during the
 * reveal, currency and experience after the last tap.
 */
#include "game/popups/OuijaWheelOfFate.h"

#include "engine/core/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/perks/Perks.h"
#include "game/popups/WheelSlots.h"
#include "game/screens/CanvasController.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

// Whole turns come first, then one slot width per index; on a wheel of eight, slot 3 would add 135
// degrees.
float OuijaWheelOfFate::RestAngle(int slot) { return 360.f * kSpinTurns + 360.f / kSlots * static_cast<float>(slot); }

void OuijaWheelOfFate::OnEnable() {
    UI_Popup::OnEnable();
    choice_.Reset();
    wheelIsSpinning = false;
    startedSpinning = false;
    hasPlayedRewardAnim = false;
    // A spin left over from an earlier opening would otherwise keep turning the wheel and end in
    // this one.
    RoutineHelper::StopRoutine(spinRoutine);
    RoutineHelper::StopRoutine(spinTween_);
    if (GameObject* w = wheel.get()) w->SetActive(true);
    SetAngle(0);
    perkRewardPivot.Hide();
    if (TextLabel* t = winText.get()) {
        t->text = kRestHint;  // until the spin tells what was won
        t->gameObject()->SetActive(true);
    }
    ChangeButtonSprite(0);
    Roll();
}

void OuijaWheelOfFate::Roll() {
    winneridx = Random::Range(0, kSlots);
    SetCaption("SPIN");
}

// Null when the index has no matching reward, so callers must check before use.
const Reward* OuijaWheelOfFate::Winner() const {
    if (winneridx < 0 || static_cast<size_t>(winneridx) >= wheelRewards.size()) return nullptr;
    return &wheelRewards[static_cast<size_t>(winneridx)];
}

void OuijaWheelOfFate::SetAngle(float degrees) {
    angle_ = degrees;
    if (GameObject* w = wheel.get()) w->node().SetLocalRotation(math::AngleAxis(degrees, math::Forward()));
}

void OuijaWheelOfFate::SetCaption(const char* text) {
    if (TextLabel* t = buttonText.get()) t->text = text;
}

// The number indexes buttonClaimSprite directly and must be valid: 0 is the look before the
// result, 1 the look after it. An unset sprite leaves the face as it is.
void OuijaWheelOfFate::ChangeButtonSprite(int num) {
    if (UiImage* face = buttonFace.get(); face && buttonClaimSprite[num]) face->sprite = buttonClaimSprite[num];
}

void OuijaWheelOfFate::TapToClaim() {
    const Reward* winner = Winner();
    if (!startedSpinning) {
        startedSpinning = true;
        wheelIsSpinning = true;
        if (TextLabel* t = winText.get()) t->gameObject()->SetActive(false);  // the hint
        // The easing below covers 1 - (1 - t)^3 of this angle, so halfway through the time the
        // wheel has already turned 87.5 % of it.
        const float end = RestAngle(winneridx);
        // Fast at first, slowing into the winning slot.
        spinTween_ = RoutineHelper::Lerp(kSpinSeconds,
                                         [this, end](float t) { SetAngle(end * (1 - (1 - t) * (1 - t) * (1 - t))); },
                                         nullptr, {.unscaledTime = true, .owner = this});
        spinRoutine =
            RoutineHelper::DelayedCall(kSpinSeconds, [this] { EndOfSpin(); }, {.unscaledTime = true, .owner = this});
        SetCaption("SKIP");
        return;
    }
    if (wheelIsSpinning) {
        // Both routines have to stop: the timer would still call EndOfSpin, and the tween would
        // turn the wheel away from its resting angle.
        RoutineHelper::StopRoutine(spinRoutine);
        RoutineHelper::StopRoutine(spinTween_);
        SetAngle(RestAngle(winneridx));
        SetCaption(winner && winner->type == RewardType::Perk ? "REVEAL" : "CLAIM");
        ChangeButtonSprite(1);
        wheelIsSpinning = false;
        return;
    }
    // True means this tap was spent on the reveal and the next one claims. After a natural end the
    // reveal has already played, so the tap falls through to the claim.
    if (PlayRewardAnimation()) {
        ChangeButtonSprite(1);
        SetCaption("CLAIM");
        return;
    }
    if (!choice_.Take()) return;
    if (PlayRewardParticles()) {
        // The matching decrement is in the delayed call, which has no owner so that it is not tied
        // to this popup; self is checked before closing.
        CanvasController::SetAnimationCount(CanvasController::AnimationCount() + 1);  // input waits
        Ref<OuijaWheelOfFate> self(this);
        RoutineHelper::DelayedCall(kCloseSeconds, [self] {
            CanvasController::SetAnimationCount(CanvasController::AnimationCount() - 1);
            if (self) self->Close();
        }, {.unscaledTime = true});
    } else {
        Close();
    }
}

void OuijaWheelOfFate::EndOfSpin() {
    ChangeButtonSprite(1);
    PlayRewardAnimation();
    SetCaption("CLAIM");
}

// Runs once per opening, which also keeps ClaimPerk from being called twice. Currency only gets
// its text here and returns false, so a tap that reaches it goes straight on to the claim.
bool OuijaWheelOfFate::PlayRewardAnimation() {
    if (hasPlayedRewardAnim) return false;
    hasPlayedRewardAnim = true;
    wheelIsSpinning = false;
    const Reward* winner = Winner();
    if (!winner) return false;
    if (winner->type == RewardType::Currency) {
        if (TextLabel* t = winText.get()) {
            t->text = ExpandIconNames("You won " + WheelSlotText(*winner));
            t->gameObject()->SetActive(true);
        }
    }
    if (winner->type != RewardType::PerkStat && winner->type != RewardType::PerkRegular) return false;
    Perk perk;
    if (!winner->ClaimPerk(perk)) return true;  // nothing left to give: nothing to show
    if (GameObject* w = wheel.get()) w->SetActive(false);
    perkRewardPivot.Show(perk);
    if (const PerkAsset* asset = perk.asset()) perkRewardPivot.Reveal(asset->perkRarity);
    return true;
}

bool OuijaWheelOfFate::PlayRewardParticles() {
    const Reward* winner = Winner();
    if (!winner || (winner->type != RewardType::Currency && winner->type != RewardType::Experience)) return false;
    // The reward is copied because the delayed claim has no owner and must not rely on this popup
    // or its reward list.
    const Reward reward = *winner;
    RoutineHelper::DelayedCall(kClaimSeconds, [reward] { reward.Claim(); }, {.unscaledTime = true});
    return true;
}

}  // namespace tl
