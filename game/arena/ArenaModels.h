#pragma once
// The arenas' low-poly meshes, built in code: faceted (one normal per triangle) with a little
// seeded jitter, so every piece looks hand-cut but is the same on every run.
#include <memory>
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace tl {
class GameObject;
class Material;
class SceneNode;
}

namespace tl::arena_models {

// A lit material that shows the meshes' vertex colours, and a child of `parent` at `at` that
// draws `mesh` with it: how every built-in piece of scenery is made.
std::shared_ptr<Material> Lit(const char* name, float gloss = 0.1f);
GameObject* Piece(SceneNode& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                  const Vec3& at);

// The island's walkable top: a jagged disc of `radius` whose facets alternate two greens.
std::shared_ptr<Mesh> IslandTop(float radius, const Color& a, const Color& b, uint32_t seed);
// The earth under it, narrowing down to a point `depth` below the rim.
std::shared_ptr<Mesh> IslandCliff(float radius, float depth, const Color& a, const Color& b, uint32_t seed);
// A rough boulder of foot radius `size` (its height about the same).
std::shared_ptr<Mesh> Rock(float size, const Color& color, uint32_t seed);
// A tree of foot radius `size`: a trunk and three stacked cones.
std::shared_ptr<Mesh> Tree(float size, const Color& foliage, const Color& trunk, uint32_t seed);
// A loot crate's body and lid, each with its origin at its bottom centre (the lid's at its back
// edge, so it swings open about it).
std::shared_ptr<Mesh> CrateBody(float size, const Color& wood, const Color& band);
std::shared_ptr<Mesh> CrateLid(float size, const Color& wood, const Color& band);
// A coin standing on its edge, facing -z, and a cut gem.
std::shared_ptr<Mesh> Coin(float radius, const Color& gold);
std::shared_ptr<Mesh> Gem(float radius, const Color& color);
// An experience orb: a faceted ball with a brighter core.
std::shared_ptr<Mesh> Orb(float radius, const Color& color);

// Flat shading: every triangle gets its own three vertices and its face normal.
void Facet(Mesh& mesh);

}  // namespace tl::arena_models
