/*
 * Plays the timed animations of a card reveal: two copies merging into one, and card backs fanning
 * out. A merge starts with a callback, poses both copies, the flash and the result from one
 * progress value, and hands control back at the end. Resetting drops that callback unrun. Both
 * animations keep their tween handle, so that a restart or a stop ends the one under way.
 */
#include "game/cards/TalentCardsOverlay.h"

#include <algorithm>
#include <cmath>
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiImage.h"

namespace tl {

namespace {
float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
// 0 at a, 1 at b.
float Span(float t, float a, float b) { return std::clamp((t - a) / (b - a), 0.f, 1.f); }
}  // namespace

void TalentCardsMerge::Pose(float t) {
    // The copies slide together with a little turn, vanish in the flash, and the result pops
    // up a touch too big before it settles.
    const float close = Smooth(Span(t, 0.f, 0.5f));
    const float vanish = Span(t, 0.45f, 0.6f);
    // At t = 0.25 close is 0.5, so the copies stand 115 units either side and turn by 10 degrees;
    // they are upright again once close reaches 1.
    const float x = kPivotX * (1 - close) + 20 * close;
    const float turn = 10 * std::sin(close * 3.14159265f);
    if (RectNode* a = cardAPivot.get()) {
        a->anchoredPosition = {-x, 0};
        a->node().SetLocalEulerAngles({0, 0, turn});
        a->node().SetLocalScale(Vec3(1 - vanish));
    }
    if (RectNode* b = cardBPivot.get()) {
        b->anchoredPosition = {x, 0};
        b->node().SetLocalEulerAngles({0, 0, -turn});
        b->node().SetLocalScale(Vec3(1 - vanish));
    }
    const float pop = Span(t, 0.55f, 1.f);
    // The scale jumps from 0 to about 1 just after t = 0.55, under a flash at 0.75, then swells to
    // 1.18 at t = 0.775 and returns to 1.
    const float s = pop <= 0 ? 0.f : 1.f + 0.18f * std::sin(pop * 3.14159265f);
    if (RectNode* r = cardResultPivot.get()) r->node().SetLocalScale(Vec3(std::max(s, 0.f)));
    if (UiImage* f = flash.get()) {
        const float glow = t < 0.5f ? 0.f : std::max(0.f, 1.f - std::abs(t - 0.6f) / 0.2f);
        f->color.a = glow;
        f->gameObject()->SetActive(glow > 0.001f);
    }
}

void TalentCardsMerge::MergeCards(std::function<void()> onComplete) {
    onMergeComplete = std::move(onComplete);
    RoutineHelper::StopRoutine(tween_);
    tween_ = RoutineHelper::Lerp(
        kMergeSeconds, [this](float t) { Pose(t); }, [this] {
            tween_ = {};
            MergeComplete();
        },
        {.unscaledTime = true, .owner = gameObject()});
}

void TalentCardsMerge::MergeComplete() {
    // The callback is moved out first, so it may start another merge or reset this one while it
    // runs.
    if (auto done = std::move(onMergeComplete)) {
        onMergeComplete = nullptr;
        done();
    }
}

void TalentCardsMerge::ResetAnim() {
    RoutineHelper::StopRoutine(tween_);
    tween_ = {};
    onMergeComplete = nullptr;
    Pose(0);
}

void FanOutCard::Play() {
    gameObject()->SetActive(true);
    RoutineHelper::StopRoutine(tween_);
    auto* img = GetComponent<UiImage>();
    tween_ = RoutineHelper::Lerp(
        kSeconds, [this, img](float t) {
            const float out = Smooth(Span(t, 0.f, 0.55f));
            node().SetLocalEulerAngles({0, 0, spreadDegrees * out});
            node().SetLocalScale(Vec3(0.7f + 0.3f * out));
            if (img) img->color.a = 1.f - Span(t, 0.5f, 1.f);
        },
        [this] {
            tween_ = {};
            gameObject()->SetActive(false);
        },
        {.unscaledTime = true, .owner = gameObject()});
}

void FanOutCard::Stop() {
    RoutineHelper::StopRoutine(tween_);
    tween_ = {};
    gameObject()->SetActive(false);
}

}  // namespace tl
