#pragma once
// The hero's weapon reach drawn on the ground: a closed ring of `radius` in the line's local
// XY plane (the object lies flat), pointsPrUnit points per unit of circumference. A change of
// radius punches it. Lendable like the other combat read-outs.
#include <vector>
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"

namespace tl {

class LineRenderer;

class RangeCircle : public PooledObject {
public:
    static constexpr float kPunchSeconds = 0.35f;

    float radius = 3;
    float pointsPrUnit = 1;  ///< >= 0
    Ref<LineRenderer> lr;
    std::vector<Vec3> points;

    void SetRadius(float newRadius);

protected:
    void Awake() override;
};

}  // namespace tl
