#pragma once
// A small convex hull round a cloud of points, for the collider of a body made from a cut
// mesh: the points farthest out along a spread of directions (about evenly over the sphere)
// are kept, and their hull is triangulated. A few dozen points instead of the mesh's thousand
// keep the body cheap to build and to collide, at the price of flats where the surface is round.
#include <cstdint>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

struct ConvexOutline {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // triangles, facing out
};

// `directions` (4..1024) bounds the vertex count. Points all in one plane give a flat outline
// (both sides); fewer than three points give those points and no triangles.
ConvexOutline RoughConvexHull(const std::vector<Vec3>& points, int directions = 64);

}  // namespace tl
