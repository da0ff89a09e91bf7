#pragma once
// Triangulates flat faces given as closed loops of 2D points: counter-clockwise loops are
// outlines, clockwise loops are holes in the smallest outline around them (an outline inside a
// hole is an island of its own). Holes are joined to their outline by a bridge to the nearest
// vertex that sees them, then the polygon is cut into ears. Points on straight runs are kept,
// so a triangle edge never spans a point of a loop (the faces next to the loops share every
// edge with the triangles). Loops with no area and holes outside every outline are skipped.
#include <cstdint>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

// Indices into the loops' points counted in order (loop 0's points first); each triangle is
// counter-clockwise.
std::vector<uint32_t> TriangulateLoops(const std::vector<std::vector<Vec2>>& loops);

}  // namespace tl
