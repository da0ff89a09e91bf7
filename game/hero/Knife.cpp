/*
 * Cuts props with a blade when its animation says so: Awake ties the "AttemptCut" event to the
 * method, which gathers the props its rays meet before it slices the first one, so the ray queries
 * are finished by the time props begin to change.
 */
#include "game/hero/Knife.h"

#include <algorithm>
#include <vector>
#include "engine/anim/AnimationEvents.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/hero/SliceableProp.h"

namespace tl {

namespace {

void DrawRay(Scene* scene, const Vec3& from, const Vec3& dir) {
    GameObject* go = GameObject::Create("KnifeRay", scene);
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->SetWidth(0.03f);
    line->SetColor({1, 0, 0, 1});
    line->SetPositions({from, from + dir * 20.f});
    GameObject::Destroy(go, Knife::kRayDrawSeconds);
}

}  // namespace

void Knife::Awake() {
    RegisterAnimationEvent(*this, "AttemptCut", [this] { AttemptCut(); });
}

int Knife::AttemptCut() {
    const GameObject* tipObject = tipPivot.get();
    const GameObject* baseObject = basePivot.get();
    PhysicsScene* physics = PhysicsModule::For(gameObject()->scene());
    if (!tipObject || !baseObject || !physics) return 0;
    // Both pivots are read in world space, because the rays and the plane are too.
    const Vec3 tip = tipObject->node().position();
    const Vec3 base = baseObject->node().position();
    const SlicePlane plane = SlicePlane::FromPoints(tip, base, tip + math::Up());
    const Vec3 dir = math::Normalize(tip - base);

    std::vector<TrenzSliceObject*> props;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = base + math::Up() * (0.2f * static_cast<float>(i));
        if (drawRays) DrawRay(gameObject()->scene(), from, dir);
        for (const RayHit& hit : physics->world().RaycastAll(from, dir, 0)) {
            // The user data is cast unchecked, so bodies in this scene must carry a Component
            // pointer or null.
            auto* c = hit.body ? static_cast<Component*>(hit.body->userData()) : nullptr;
            auto* prop = c && c->gameObject() ? c->gameObject()->GetComponent<TrenzSliceObject>() : nullptr;
            // A prop met by several rays, or through several bodies, is listed once; otherwise the
            // same plane would cut it again.
            if (prop && std::find(props.begin(), props.end(), prop) == props.end()) props.push_back(prop);
        }
    }
    const int sliceId = SliceableObject::NextSliceId();
    for (TrenzSliceObject* prop : props) prop->Slice(plane, sliceId, [](const SlicedHalves&) {});
    return static_cast<int>(props.size());
}

}  // namespace tl
