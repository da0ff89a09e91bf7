#pragma once
// The layer in front of the talent cards screen (and the bottom bar) where a pulled card is
// revealed: the dimming fade, the point a card flies from and the one it is shown at, the
// stats text, the fan of card backs behind a flip, the skip button and the merge of two copies.
// The animations are tweens on real time, so they run on while the game's time is scaled.
#include <functional>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

class Button;
class RectNode;
class TextLabel;
class UiImage;

// Two cards pulled together at cardAPivot and cardBPivot, a flash, and the result popping up
// at cardResultPivot (shown only from the flash on).
class TalentCardsMerge : public Component {
public:
    static constexpr float kMergeSeconds = 0.9f;
    static constexpr float kPivotX = 210;  // canvas units either side of the middle

    Ref<RectNode> cardAPivot, cardBPivot, cardResultPivot;
    Ref<UiImage> flash;
    std::function<void()> onMergeComplete;

    // Keeps the callback and plays the merge; MergeComplete runs at its end.
    void MergeCards(std::function<void()> onComplete);
    void MergeComplete();
    // Back to the start pose at once (the result pivot hidden), stopping a merge under way.
    void ResetAnim();
    bool merging() const { return static_cast<bool>(tween_); }

private:
    void Pose(float t);
    DelayedRoutine tween_;
};

// One card back of the fan that spreads behind a card as it turns over.
class FanOutCard : public Component {
public:
    static constexpr float kSeconds = 0.7f;
    float spreadDegrees = 0;  // where it ends, turned about the reveal point
    void Play();              // "FanOutCards"
    void Stop();

private:
    DelayedRoutine tween_;
};

class TalentCardsOverlay : public Component {
public:
    Ref<UiImage> fade;
    Ref<TalentCardsMerge> talentCardsMerge;
    Ref<RectNode> cardAnimLayer;  // its centre is where a card is revealed
    Ref<RectNode> spawnCardPos;   // where a pulled card appears
    Ref<TextLabel> stats;
    std::vector<Ref<FanOutCard>> fanOutCardsAnimators;
    Ref<Button> skipButton;
};

}  // namespace tl
