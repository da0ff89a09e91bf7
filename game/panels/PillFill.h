#pragma once
// A bar's fill that keeps its rounded ends at any amount: the object's sliced image reads its
// own fillAmount (0..1) and the fill is that share of its parent's width (less `inset` on each
// side), never narrower than it is tall; an empty bar draws nothing. A plain filled image
// would cut the rounded sprite instead and squash its left end into a wedge.
#include "engine/scene/Component.h"

namespace tl {

class PillFill : public Component {
public:
    float inset = 8;  // canvas units between the fill and its track, every side

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace tl
