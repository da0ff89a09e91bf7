#pragma once
// A scene object that a plane can cut in two. Its mesh (the MeshRenderer on the same object)
// is sliced where the world-space plane crosses it, and each half becomes a scene object of its
// own beside it (same parent), at the same place, on the same layer and with the same materials (the
// cut face takes `capMaterial`, or the last material): a mesh renderer, a collider on a rough
// convex hull of the half (ConvexOutline) and a
// kinematic rigid body whose origin is the half's centre of mass, mass by volume. The object
// itself is then destroyed. What the halves do next (fall, fly apart, vanish) is the
// subclass's or the callback's business.
#include <functional>
#include <memory>
#include "engine/scene/Component.h"
#include "engine/slice/MeshSlicer.h"

namespace tl {

class GameObject;
class Material;
class Rigidbody;

struct SlicedHalves {
    GameObject* negative = nullptr;  // below the plane
    GameObject* positive = nullptr;  // above the plane
    Rigidbody* negativeBody = nullptr;
    Rigidbody* positiveBody = nullptr;
    Vec3 velocity{0, 0, 0};  // of the object's own moving body, for the halves to carry on with
};

class SliceableObject : public Component {
public:
    using SliceCallback = std::function<void(const SlicedHalves&)>;

    std::shared_ptr<Material> capMaterial;  // the cut faces; null: the mesh's last material
    float density = 1;                      // mass per cubic unit of a half (> 0)
    float minMass = 0.05f;                  // a sliver still weighs this much (> 0)
    SliceParams params;

    // A fresh id for one cut (objects remember the last id that cut them); ids start at 1 in
    // every engine.
    static int NextSliceId();

    // Cuts along `worldPlane`. False (nothing changes) when the object has no mesh or the plane
    // leaves it whole; otherwise both halves exist, `onSliced` has been called with them, and
    // this object is on its way out.
    bool SliceAlong(const SlicePlane& worldPlane, const SliceCallback& onSliced);

protected:
    // Each new half, before the callback: a subclass dresses it (e.g. makes it sliceable too).
    virtual void OnHalfMade(GameObject& /*half*/) {}
};

}  // namespace tl
