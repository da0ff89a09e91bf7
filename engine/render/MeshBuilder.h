#pragma once
// Procedural meshes for the low-poly look. Every builder centres the shape on the origin
// (a plane lies in XZ at y = 0), gives outward unit normals, uvs in [0, 1] and the colour as
// vertex colour, and returns one sub-mesh.
#include <memory>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace tl::meshes {

std::shared_ptr<Mesh> Box(const Vec3& size = {1, 1, 1}, const Color& color = Color::White());
// A board tile: a slab whose top edges and vertical corners are rounded with `bevel`
// (clamped to fit), `segments` steps per rounding.
std::shared_ptr<Mesh> BevelledSlab(const Vec3& size = {1, 0.25f, 1}, float bevel = 0.08f, int segments = 3,
                                   const Color& color = Color::White());
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitude = 24, int latitude = 16, const Color& color = Color::White());
// Along Y, caps included.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 24, const Color& color = Color::White());
// Along Y; `height` is the whole length including both half spheres (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24, const Color& color = Color::White());
// Base at y = -height/2, tip at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24, const Color& color = Color::White());
// In XZ, facing +Y, `subdivisions` quads per side.
std::shared_ptr<Mesh> Plane(const Vec2& size = {10, 10}, int subdivisions = 1, const Color& color = Color::White());
// In XY, facing -Z (towards a camera that looks along +Z).
std::shared_ptr<Mesh> Quad(const Vec2& size = {1, 1}, const Color& color = Color::White());
// A six-sided die of side `size` with rounded edges and pips sunk into its sides as geometry
// (the pits' vertices coloured `pipColor`), so the light shades each pit. Sides, as the dice
// read them: +Y 1, -Y 6, +X 2, -X 5, +Z 4, -Z 3 (opposite sides sum to 7).
std::shared_ptr<Mesh> Die(float size = 1, const Color& body = Color::White(), const Color& pipColor = {0.1f, 0.1f, 0.12f, 1});
// A flat shape: the simple polygon `outline` (in XZ, either winding, no holes) extruded
// `height` along Y (centred on y = 0 like the others; the outline is kept where it is), with
// a flat top and bottom and sharp sides.
std::shared_ptr<Mesh> Extrusion(const std::vector<Vec2>& outline, float height, const Color& color = Color::White());
// A copy of `source` pushed out along its normals by `width`, turned inside out and coloured
// `color`: drawn with back faces culled (and an unlit material) only its far side shows, as
// an outline round the source's silhouette.
std::shared_ptr<Mesh> OutlineShell(const Mesh& source, float width, const Color& color);
// The pip count on the die's side facing `localDirection` (one of the six axes), else 0.
int DieSideValue(const Vec3& localDirection);

}  // namespace tl::meshes
