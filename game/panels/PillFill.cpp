/*
 * Sizes a bar's fill from its image's `fillAmount` on waking and late in each frame, so whoever
 * drives the bar only sets that amount.
 */
#include "game/panels/PillFill.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiImage.h"

namespace tl {

void PillFill::Apply() {
    auto* img = GetComponent<UiImage>();
    auto* rect = GetComponent<RectNode>();
    SceneNode* parent = node().parent();
    RectNode* track = parent ? parent->gameObject()->GetComponent<RectNode>() : nullptr;
    if (!img || !rect || !track) return;
    img->type = UiImage::Type::Sliced;
    const float amount = std::clamp(img->fillAmount, 0.f, 1.f);
    const Vec2 room = track->size() - Vec2(2 * inset);
    if (img->enabled() != (amount > 0)) img->SetEnabled(amount > 0);
    // The lower bound is the smaller of height and width, which keeps the bounds in order. In a
    // room of 640 by 40, 0.5 gives 320, and 0.01 gives 40 instead of 6.4.
    const float width = std::clamp(amount * room.x, std::min(room.y, room.x), room.x);
    rect->SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetPosition({inset, 0}).SetSize({width, -2 * inset});
}

}  // namespace tl
