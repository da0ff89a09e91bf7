#pragma once
// A bouncy scale pulse: the local scale follows a curve and returns to the scale the object had
// when this component was added; the component removes itself 2 s after the last pulse.
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class ScaleEffect : public Component {
public:
    // offsetAxis: the Y axis runs on its own shifted timeline (see the .cpp).
    void StartScaleEffect(const Curve& scaleAnim, float duration, float multiplier, bool flipOffset, float offsetScale,
                          float yScaleMultiplier, bool unscaledTime, bool offsetAxis);
    // Takes the current local scale as the one pulses return to.
    void ResetScale();

    Vec3 baseScale{1, 1, 1};

protected:
    void Awake() override;

private:
    RoutineHandle routine_;
};

}  // namespace tl
