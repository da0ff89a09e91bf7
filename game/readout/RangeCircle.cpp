/*
 * Turns a radius into ring points for a line renderer, and punches the object's scale when the
 * radius changes.
 */
#include "game/readout/RangeCircle.h"

#include <algorithm>
#include <cmath>
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/FeedbackManager.h"

namespace tl {

void RangeCircle::Awake() {
    if (!lr) lr = GetComponent<LineRenderer>();
}

void RangeCircle::SetRadius(float newRadius) {
    // Looked up here as well, so the ring can be set before Awake has run.
    if (!lr) lr = GetComponent<LineRenderer>();
    const float previous = radius;
    radius = std::max(newRadius, 0.f);
    // Rounded down: radius 3 at 1 point per unit gives 18.85, so 18 points and 17 steps.
    const int n = std::max(0, static_cast<int>(radius * 2 * math::kPi * std::max(pointsPrUnit, 0.f)));
    points.assign(static_cast<size_t>(n), Vec3(0));
    // First and last points coincide: a closed ring. A single point sits at angle 0.
    const float step = n > 1 ? 2 * math::kPi / static_cast<float>(n - 1) : 0.f;
    for (int i = 0; i < n; ++i) {
        const float a = step * static_cast<float>(i);
        points[static_cast<size_t>(i)] = {radius * std::sin(a), radius * std::cos(a), 0};
    }
    if (LineRenderer* line = lr.get()) {
        line->useWorldSpace = false;
        line->alignment = LineRenderer::Alignment::TransformZ;
        line->SetPositions(points);
    }
    // Compared after clamping, so going from 0 to -2 does not punch.
    if (radius != previous) FeedbackManager::Scale(gameObject(), kPunchSeconds, 1, false);
}

}  // namespace tl
