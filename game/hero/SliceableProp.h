#pragma once
// A prop the knife can cut: one cut per slice id, and the two halves it falls into become
// falling bodies (gravity on, pushed a little apart) that vanish after `halfLifetime`. The
// halves are cuttable in turn, by a later cut.
#include <functional>
#include "engine/slice/SliceableObject.h"

namespace tl {

class TrenzSliceObject : public SliceableObject {
public:
    int _sliceId = -1;           // the last cut that reached this object
    float halfLifetime = 3;      // s until a half is destroyed (0.1..60)
    float separationSpeed = 1.5f; // units per second each half leaves the cut with (0..20)

    // Cuts along `plane` (world space) unless `sliceId` cut this object already; `callBack`
    // gets the halves.
    void Slice(const SlicePlane& plane, int sliceId, const std::function<void(const SlicedHalves&)>& callBack);

protected:
    void OnHalfMade(GameObject& half) override;
};

}  // namespace tl
