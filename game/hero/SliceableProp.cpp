/*
 * Cuts a prop in two and sends the halves falling apart for a limited time. Each half gets its own
 * sliceable component with the parent's settings, so it can be cut again by a different slice id.
 */
#include "game/hero/SliceableProp.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace tl {

void TrenzSliceObject::Slice(const SlicePlane& plane, int sliceId,
                             const std::function<void(const SlicedHalves&)>& callBack) {
    if (sliceId == _sliceId) return;
    // Set before the cut because OnHalfMade copies it: the halves then refuse the same cut.
    _sliceId = sliceId;
    Log::Error("Slice " + gameObject()->name());
    const float lifetime = halfLifetime;
    const float speed = separationSpeed;
    SliceAlong(plane, [&](const SlicedHalves& halves) {
        Log::Error("A " + halves.negative->name());
        Log::Error("B " + halves.positive->name());
        // Runs before the bodies are set moving, so a velocity set by the callback is overwritten
        // below.
        if (callBack) callBack(halves);
        // Opposite signs push the halves apart: at 1.5 each, they part at 3 units per second.
        const std::pair<Rigidbody*, float> sides[] = {{halves.negativeBody, -1.f}, {halves.positiveBody, 1.f}};
        for (const auto& [body, sign] : sides) {
            if (!body) continue;
            body->SetKinematic(false);
            if (PhysicsBody* b = body->body()) b->SetUseGravity(true);
            body->SetVelocity(halves.velocity + plane.normal * (sign * speed));
            GameObject::Destroy(body->gameObject(), lifetime);
        }
    });
}

void TrenzSliceObject::OnHalfMade(GameObject& half) {
    auto* again = half.AddComponent<TrenzSliceObject>();
    again->_sliceId = _sliceId;
    again->halfLifetime = halfLifetime;
    again->separationSpeed = separationSpeed;
    again->capMaterial = capMaterial;
    again->density = density;
    again->minMass = minMass;
    again->params = params;
}

}  // namespace tl
