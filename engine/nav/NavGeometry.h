#pragma once
// The world-space triangles a surface bakes: the static colliders and/or render meshes under
// its node. Anything that moves is left out: objects with a Rigidbody or a NavAgent, and
// everything below them (an enemy standing in the arena carves no hole into the floor).
#include <vector>
#include "engine/core/Math.h"
#include "engine/nav/NavTypes.h"

namespace tl {

class GameObject;

struct NavTriangles {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle; (b - a) x (c - a) points out of the solid
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Appends `local` triangles moved by `toWorld` (a mirroring transform keeps them outward).
    void Append(const std::vector<Vec3>& local, const std::vector<int>& indices, const Mat4& toWorld);
};

// Gathers the geometry below `root` (itself included) on the layers and of the kind asked.
NavTriangles CollectNavGeometry(const GameObject& root, NavGeometry kind, LayerMask layers);

}  // namespace tl
