/*
 * Runs a shake as one routine with two phases: random jitter that weakens with the time left, then
 * a blend back to the pose recorded in Awake. A new shake stops the running routine first, so two
 * shakes never move the node at once. The 3D and 2D entry points differ only in whether the
 * rotation is driven too.
 */
#include "game/feedback/CameraShaker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneNode.h"

namespace tl {

void CameraShaker::Awake() {
    baseCameraStartPosition = node().localPosition();
    baseCameraStartRotation = node().localRotation();
}

void CameraShaker::ShakeCamera3D(float d, float a, float f, bool unscaled) { Shake(d, a, f, unscaled, true); }
void CameraShaker::ShakeCamera2D(float d, float a, float f, bool unscaled) { Shake(d, a, f, unscaled, false); }

void CameraShaker::Shake(float d, float amplitude, float frequency, bool unscaled, bool rotate) {
    StopRoutine(routine_);
    cameraStartPosition = node().localPosition();
    if (rotate) cameraStartRotation = node().localRotation();
    const Vec3 startEuler = math::EulerAngles(cameraStartRotation);
    // The lambda is mutable so that its captures carry state from frame to frame: t counts the
    // shake down, remaining counts the settle.
    routine_ = StartRoutine([this, d, amplitude, frequency, unscaled, rotate, startEuler, t = d,
                             lastFrameRotation = startEuler, remaining = kSettleTime]() mutable {
        SceneNode& n = node();
        const float dt = unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t >= 0) {
            const float r1 = Random::Range(-1.f, 1.f);
            const float r2 = Random::Range(-1.f, 1.f);
            // Fades linearly: amplitude 0.4 with 0.5 s left of 1 s gives 0.2.
            const float power = amplitude * t / d;
            // The blend always uses the game frame time.
            const float b = math::Clamp01(Time::deltaTime() * 70.f / frequency);
            n.SetLocalPosition(math::Lerp(n.localPosition(), cameraStartPosition + Vec3(r1 * power, r2 * power, 0), b));
            if (rotate) {
                const Vec3 target = startEuler + Vec3(20.f * r1 * power, 20.f * r2 * power, 0);
                lastFrameRotation = math::Lerp(lastFrameRotation, target, b);
                n.SetLocalRotation(math::Euler(lastFrameRotation));
            }
            t -= dt;
            return Wait::NextFrame();
        }
        remaining -= dt;
        // Rises from 0 to 1 over the settle time; with 0.05 s of 0.2 s remaining it is 0.75.
        const float a = math::Clamp01(1.f - remaining / kSettleTime);
        if (a >= 1.f) {
            // The last step sets the base pose exactly, so no blending remainder is left behind.
            n.SetLocalPosition(baseCameraStartPosition);
            if (rotate) n.SetLocalRotation(baseCameraStartRotation);
            return Wait::Done();
        }
        n.SetLocalPosition(math::Lerp(n.localPosition(), baseCameraStartPosition, a));
        if (rotate) n.SetLocalRotation(math::Slerp(math::Euler(lastFrameRotation), baseCameraStartRotation, a));
        return Wait::NextFrame();
    });
}

}  // namespace tl
