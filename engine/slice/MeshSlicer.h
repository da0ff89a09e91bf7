#pragma once
// Cuts a closed triangle mesh (convex or not) by a plane into two closed meshes. Each side keeps
// the triangles (split where the plane crosses them, normals, colours and uvs interpolated
// along the cut edges) and gets a cap over the cut: the outlines where the plane meets the
// surface are chained into loops, loops inside loops become holes (a torus cut through its
// ring gives a cap with a hole, an L or a U gives several outlines), and each face of the cap
// is triangulated flat. The cap has the plane's normal (pointing out of its own half), planar
// uvs and white colour, in a sub-mesh of its own after the mesh's sub-meshes, so a cut surface
// can take its own material.
//
// Each half also comes with its volume and centre of mass (uniform density), which is what a
// falling body made from it needs. Everything is in the mesh's own space.
//
// A vertex exactly on the plane counts as on the positive side. A plane that leaves the whole
// surface on one side (touching it at most) gives that side only. Outlines that do not close
// (a surface with holes in it) are left uncapped and counted in `openOutlines`.
#include <memory>
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace tl {

// Points p with dot(normal, p) == distance; the positive side is where normal points.
struct SlicePlane {
    Vec3 normal{0, 1, 0};  // unit length (FromPointNormal and FromPoints make it so)
    float distance = 0;

    static SlicePlane FromPointNormal(const Vec3& point, const Vec3& normal);
    // Through three points, normal (b - a) x (c - a); a degenerate triple gives +Y through a.
    static SlicePlane FromPoints(const Vec3& a, const Vec3& b, const Vec3& c);
    float SignedDistance(const Vec3& p) const { return glm::dot(normal, p) - distance; }
};

struct SliceParams {
    float capUvScale = 1;  // > 0: cap uv units per mesh unit, measured from the cap's lower corner
};

struct MeshMassProperties {
    float volume = 0;          // positive for an outward-facing closed mesh
    Vec3 centre{0, 0, 0};      // centre of mass at uniform density (the vertex mean if volume is 0)
};

struct MeshSliceResult {
    std::shared_ptr<Mesh> negative;  // below the plane; null when nothing lies there
    std::shared_ptr<Mesh> positive;  // above the plane; null when nothing lies there
    MeshMassProperties negativeMass, positiveMass;
    int capLoops = 0;      // closed outlines capped (both halves share them)
    int openOutlines = 0;  // outlines that did not close and were left open
    bool cut() const { return negative && positive; }
};

MeshSliceResult SliceMesh(const Mesh& mesh, const SlicePlane& plane, const SliceParams& params = {});

// Volume and centre of mass of a closed mesh (divergence theorem over its triangles).
MeshMassProperties ComputeMassProperties(const Mesh& mesh);

}  // namespace tl
