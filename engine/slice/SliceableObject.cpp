#include "engine/slice/SliceableObject.h"

#include <algorithm>
#include <string>
#include "engine/core/EngineContext.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/slice/ConvexOutline.h"

namespace tl {

namespace {

struct SliceIds {
    int last = 0;
};

// A world plane in the object's own space (normals go by the transpose of the linear part).
SlicePlane ToLocal(const SceneNode& node, const SlicePlane& world) {
    const Vec3 point = node.InverseTransformPoint(world.normal * world.distance);
    const glm::mat3 linear(node.localToWorld());
    return SlicePlane::FromPointNormal(point, glm::transpose(linear) * world.normal);
}

float VolumeScale(const Vec3& s) { return std::abs(s.x * s.y * s.z); }

GameObject* MakeHalf(const GameObject& source, const MeshRenderer& renderer, std::shared_ptr<Mesh> mesh,
                     const MeshMassProperties& mass, const SliceableObject& sliceable, const char* suffix) {
    // The half's origin is its centre of mass, so the body turns about the right point.
    for (Vec3& p : mesh->positions) p -= mass.centre;
    mesh->MarkDirty();
    const SceneNode& from = source.node();
    GameObject* half = GameObject::Create(source.name() + suffix, source.scene());
    half->SetActive(false);  // the body is built from the fields below once it is activated
    half->SetLayer(source.layer());
    half->SetTag(source.tag());
    // Beside the object, under its parent: what clears the parent (an arena) clears the halves.
    if (SceneNode* parent = from.parent()) half->node().SetParent(parent, false);
    half->node().SetPositionAndRotation(from.TransformPoint(mass.centre), from.rotation());
    half->node().SetLocalScale(from.localScale());

    std::vector<std::shared_ptr<Material>> materials = renderer.materials();
    const int meshSubMeshes = std::max(1, mesh->subMeshCount() - 1);
    if (!materials.empty()) materials.resize(static_cast<size_t>(meshSubMeshes), materials.back());
    materials.push_back(sliceable.capMaterial ? sliceable.capMaterial
                                              : (materials.empty() ? nullptr : materials.back()));
    materials.erase(std::remove(materials.begin(), materials.end(), nullptr), materials.end());
    auto* drawn = half->AddComponent<MeshRenderer>();
    drawn->SetMesh(mesh);
    drawn->SetMaterials(std::move(materials));
    drawn->castShadows = renderer.castShadows;

    // The body collides as a rough hull of a few dozen points: cheap to build and to step.
    ConvexOutline outline = RoughConvexHull(mesh->positions);
    auto* collider = half->AddComponent<MeshCollider>();
    collider->vertices = std::move(outline.vertices);
    collider->indices = std::move(outline.indices);
    auto* body = half->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->mass = std::max(sliceable.minMass, sliceable.density * mass.volume * VolumeScale(from.lossyScale()));
    return half;
}

}  // namespace

int SliceableObject::NextSliceId() { return ++EngineContext::Current().Get<SliceIds>().last; }

bool SliceableObject::SliceAlong(const SlicePlane& worldPlane, const SliceCallback& onSliced) {
    GameObject* go = gameObject();
    const MeshRenderer* renderer = go ? go->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh()) return false;
    MeshSliceResult cut = SliceMesh(*renderer->mesh(), ToLocal(go->node(), worldPlane), params);
    if (!cut.cut()) return false;

    SlicedHalves halves;
    halves.negative = MakeHalf(*go, *renderer, cut.negative, cut.negativeMass, *this, "_A");
    halves.positive = MakeHalf(*go, *renderer, cut.positive, cut.positiveMass, *this, "_B");
    const Rigidbody* own = go->GetComponent<Rigidbody>();
    if (own && own->body() && !own->body()->isKinematic()) halves.velocity = own->velocity();
    for (GameObject* half : {halves.negative, halves.positive}) {
        OnHalfMade(*half);
        half->SetActive(true);
    }
    halves.negativeBody = halves.negative->GetComponent<Rigidbody>();
    halves.positiveBody = halves.positive->GetComponent<Rigidbody>();
    go->SetActive(false);
    GameObject::Destroy(go);
    if (onSliced) onSliced(halves);
    return true;
}

}  // namespace tl
