#pragma once
// A blade that cuts props: AttemptCut builds the cutting plane through the tip, the base and
// the point a unit above the tip, casts three rays from the base (0, 0.2 and 0.4 up) towards
// the tip, and cuts every sliceable prop they meet, once each, under one fresh slice id. Meant
// for animation events ("AttemptCut"); nothing else calls it.
#include "engine/scene/Component.h"

namespace tl {

class Knife : public Component {
public:
    static constexpr float kRayDrawSeconds = 10;
    Ref<GameObject> tipPivot, basePivot;
    bool drawRays = true;  // red lines along the rays for 10 s, for placing the pivots

    // How many props the rays met (0 also when a pivot is missing).
    int AttemptCut();

protected:
    void Awake() override;
};

}  // namespace tl
