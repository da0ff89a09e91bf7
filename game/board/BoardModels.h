#pragma once
// The board's procedural models: the palette, the tile emblems (one flat, outlined shape per
// kind, readable by its outline alone), the hero's figure, the boss's stages, the glow round a
// shining tile. Built in code; the scene builder places them.
#include <memory>
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "game/board/TileType.h"

namespace tl {
class GameObject;
class SceneNode;
}  // namespace tl

namespace tl::models {

// The palette: bright, slightly warm.
constexpr Color kCream{0.97f, 0.93f, 0.84f};
constexpr Color kCoral{0.96f, 0.46f, 0.40f};
constexpr Color kViolet{0.62f, 0.44f, 0.92f};
constexpr Color kSky{0.45f, 0.72f, 0.97f};
constexpr Color kGold{1.f, 0.80f, 0.28f};
constexpr Color kGrass{0.40f, 0.74f, 0.52f};
constexpr Color kInk{0.16f, 0.16f, 0.22f};

// The emblem of a kind, lying flat in XZ on y = 0 (+Y up), about 0.96 across: a coloured
// shape on a dark outline.
std::shared_ptr<Mesh> TileEmblem(TileType type);
// The hero's figure, feet at y = 0, facing -Z (towards the board camera), about 1.1 tall.
std::shared_ptr<Mesh> Hero();
// The hero's figure as the board and the arenas show it: a child "Body" of `parent` (the mesh
// at 1.45, about 1.6 tall, with a dark outline so it reads on every floor). Returns the body.
GameObject* AddHeroFigure(SceneNode& parent);
// One stage of the boss, coloured `body`; its round bulk is a sphere of radius 0.7 centred
// 0.7 up (what its collider copies). Later stages (`stage` 0..2) grow crown spikes.
std::shared_ptr<Mesh> Boss(const Color& body, int stage);
// The board's felt: a `size` square in XZ at y = 0 tinted `color`, lighter in the middle.
std::shared_ptr<Mesh> Felt(float size, const Color& color);
// A soft ring of light round a `size` x `size` tile's foot, fading outwards (vertex alpha), in
// XZ at y = 0.
std::shared_ptr<Mesh> TileGlow(float size);

}  // namespace tl::models
