#include "engine/physics/BodyShapes.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace tl {
namespace {

constexpr float kMinSize = 0.001f;

btCollisionShape* BuildInto(BodyShapes& out, const ShapeDesc& d, bool forDynamic) {
    std::unique_ptr<btCollisionShape> shape;
    switch (d.type) {
        case ShapeType::Box: {
            const Vec3 h = glm::max(glm::abs(d.halfExtents), Vec3(kMinSize));
            shape = std::make_unique<btBoxShape>(bt::ToBt(h));
            break;
        }
        case ShapeType::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(std::abs(d.radius), kMinSize));
            break;
        case ShapeType::Capsule: {
            const float r = std::max(std::abs(d.radius), kMinSize);
            // Bullet wants the length between the cap centres, not the full height: height 2 with
            // radius 0.5 gives 1. Height 0.8 with that radius gives 0, which is a sphere.
            const float cylinder = std::max(std::abs(d.height) - 2.f * r, 0.f);
            shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ShapeType::Mesh: {
            const size_t tris = d.indices.size() / 3;
            bool valid = tris > 0;
            // One index past the vertices rejects the whole mesh. Leftover indices that form no
            // full triangle are ignored: 7 indices make 2 triangles.
            for (uint32_t i : d.indices) valid = valid && i < d.vertices.size();
            if (!valid) {
                Log::Warning("Physics mesh shape without valid triangles: using a small box");
                shape = std::make_unique<btBoxShape>(btVector3(kMinSize, kMinSize, kMinSize));
                break;
            }
            if (forDynamic) {
                auto hull = std::make_unique<btConvexHullShape>();
                // False puts off the bounds update, which then runs once after the last point
                // instead of for each.
                for (const Vec3& v : d.vertices) hull->addPoint(bt::ToBt(v), false);
                hull->recalcLocalAabb();
                shape = std::move(hull);
                break;
            }
            auto mesh = std::make_unique<btTriangleMesh>(true, false);
            for (size_t t = 0; t < tris; ++t)
                mesh->addTriangle(bt::ToBt(d.vertices[d.indices[3 * t]]), bt::ToBt(d.vertices[d.indices[3 * t + 1]]),
                                  bt::ToBt(d.vertices[d.indices[3 * t + 2]]), false);
            // The shape refers to the triangle buffer without owning it, so the buffer moves into
            // `out`.
            shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            out.meshes.push_back(std::move(mesh));
            break;
        }
        case ShapeType::Compound: {
            auto compound = std::make_unique<btCompoundShape>(false, int(d.children.size()));
            for (const CompoundChild& c : d.children) {
                // A concave child would make a dynamic compound unusable; hulls keep it convex.
                btCollisionShape* child = BuildInto(out, c.shape, forDynamic);
                compound->addChildShape(bt::ToBt(c.position, c.rotation), child);
            }
            // Without a child the compound would have no usable bounds.
            if (d.children.empty()) {
                auto* tiny = BuildInto(out, ShapeDesc::Sphere(kMinSize), forDynamic);
                compound->addChildShape(btTransform::getIdentity(), tiny);
            }
            shape = std::move(compound);
            break;
        }
    }
    btCollisionShape* raw = shape.get();
    out.shapes.push_back(std::move(shape));
    return raw;
}

}  // namespace

std::unique_ptr<BodyShapes> BodyShapes::Build(const ShapeDesc& desc, bool forDynamic) {
    auto out = std::make_unique<BodyShapes>();
    out->root = BuildInto(*out, desc, forDynamic);
    return out;
}

// A box with half extents 0.5, 1 and 2 gives 0.5; the result is at least kMinSize, so sizes
// derived from it stay above zero.
float BodyShapes::SmallestHalfExtent() const {
    btVector3 mn, mx;
    root->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 half = (mx - mn) * btScalar(0.5);
    return float(std::max(btScalar(kMinSize), std::min({half.x(), half.y(), half.z()})));
}

}  // namespace tl
