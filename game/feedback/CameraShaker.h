#pragma once
// Shakes the object it sits on (the main camera's shake parent): a fading random jitter of the
// local position (and, in 3D, the rotation), then a 0.2 s settle back to the pose the object had
// when this component was created, so repeated shakes never drift.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class CameraShaker : public Component {
public:
    void ShakeCamera3D(float shakeDuration, float shakeAmplitude, float shakeFrequency, bool useUnscaledTime);
    void ShakeCamera2D(float shakeDuration, float shakeAmplitude, float shakeFrequency, bool useUnscaledTime);

    Vec3 cameraStartPosition{0, 0, 0};
    Quat cameraStartRotation{1, 0, 0, 0};
    Vec3 baseCameraStartPosition{0, 0, 0};
    Quat baseCameraStartRotation{1, 0, 0, 0};

    static constexpr float kSettleTime = 0.2f;

protected:
    void Awake() override;

private:
    void Shake(float d, float amplitude, float frequency, bool unscaled, bool rotate);

    RoutineHandle routine_;
};

}  // namespace tl
