#pragma once
// The Bullet shapes built from a ShapeDesc, owned together. Private to the physics layer.
#include <memory>
#include <vector>
#include <btBulletDynamicsCommon.h>
#include "engine/physics/PhysicsTypes.h"

namespace tl {

struct BodyShapes {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // children first, root last
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    btCollisionShape* root = nullptr;

    // `forDynamic`: triangle meshes become convex hulls (Bullet cannot move concave meshes).
    static std::unique_ptr<BodyShapes> Build(const ShapeDesc& desc, bool forDynamic);
    // Half of the smallest extent of the shape's local bounds, for continuous collision.
    float SmallestHalfExtent() const;
};

}  // namespace tl
