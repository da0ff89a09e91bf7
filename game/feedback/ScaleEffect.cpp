/*
 * Pulses a node's scale with one routine that counts t down from the duration to zero and
 * multiplies baseScale by the curve's value. A new pulse replaces the running one and starts from
 * baseScale, so pulses cut short do not add up.
 */
#include "game/feedback/ScaleEffect.h"

#include <cmath>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace tl {

void ScaleEffect::Awake() { baseScale = node().localScale(); }

void ScaleEffect::ResetScale() { baseScale = node().localScale(); }

void ScaleEffect::StartScaleEffect(const Curve& scaleAnim, float duration, float multiplier, bool flipOffset,
                                   float offsetScale, float yScaleMultiplier, bool unscaledTime, bool offsetAxis) {
    StopRoutine(routine_);
    if (!isActiveAndEnabled()) return;
    node().SetLocalScale(baseScale);
    routine_ = StartRoutine([this, curve = scaleAnim, duration, multiplier, flipOffset, offsetScale, yScaleMultiplier,
                             unscaledTime, offsetAxis, t = duration, pulsing = true]() mutable {
        if (!pulsing) {
            GameObject::Destroy(this);
            return Wait::Done();
        }
        if (t >= 0) {
            const float p = 1.f - t / duration;
            const float v = std::pow(curve.Evaluate(p), multiplier);
            Vec3 s(baseScale.x * v, baseScale.y * v, baseScale.z * v);
            if (offsetAxis) {
                // With offsetScale 2 and half the duration left, a is 0.25: Y reads the curve at
                // 0.25, or at 0.75 when flipped, while X and Z read it at 0.5.
                const float a = std::pow(t / duration, offsetScale);
                const float q = flipOffset ? 1.f - a : a;
                s.y = baseScale.y * (std::pow(curve.Evaluate(q), multiplier) * yScaleMultiplier);
            }
            node().SetLocalScale(s);
            t -= unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
            return Wait::NextFrame();
        }
        node().SetLocalScale(baseScale);
        pulsing = false;
        // A pulse started during this wait stops the routine, and with it the pending removal.
        return Wait::ForSeconds(2.f, unscaledTime);
    });
}

}  // namespace tl
