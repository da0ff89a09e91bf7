#pragma once
// Assembles the game scene "BoardGame_Concept" from content/board: the tile ring, the dice and
// their tray, the hero's figure, the boss, the cameras and the light, in a bright low-poly look.
#include <memory>

namespace tl {

class Scene;
struct BoardContent;
struct TileArt;

// The procedural dress of the tiles (meshes and materials by kind).
std::shared_ptr<TileArt> BuildTileArt(const BoardContent& content);
inline constexpr const char* kFlyOutEnemyTemplate = "Board/FlyOutEnemy";
// Registers the tile shine templates ("Board/TileShine", "Board/TileShineCorner") and the
// enemy figure that flies to the fight tiles (kFlyOutEnemyTemplate).
void RegisterBoardTemplates(const BoardContent& content);
// Builds the board scene into `scene`; logs and builds nothing when the content is missing.
void BuildBoardScene(Scene& scene);
// Registers "BoardGame_Concept" with the scene manager; returns its build index (the first
// registered scene, the preloader, is 0, so the board must be registered second).
int RegisterBoardScene();

}  // namespace tl
