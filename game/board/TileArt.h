#pragma once
// The tiles' dress: the meshes, materials, icons and shine templates that SetUpTile picks by
// kind. Built by the scene builder; a board without art (tests) keeps its tiles undressed.
#include <array>
#include <memory>
#include <string>
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/board/TileType.h"

namespace tl {

struct TileArt {
    std::shared_ptr<Mesh> normalTile, normalTileCorner;
    std::shared_ptr<Mesh> combatTile, combatTileCorner;
    std::shared_ptr<Mesh> eliteCombatTile, eliteCombatTileCorner;
    std::shared_ptr<Mesh> armoryTile;
    std::shared_ptr<Material> normalTileMat, gold;
    std::array<std::shared_ptr<Mesh>, kTileTypeCount> icons{};  ///< one emblem per kind
    std::shared_ptr<Material> iconMat;
    std::string tileShineFX = "Board/TileShine";                ///< templates in Resources
    std::string tileShineFX_Corner = "Board/TileShineCorner";
    std::shared_ptr<Mesh> flyOutEnemy;                          ///< the figures that fly to the fights
    std::shared_ptr<Material> flyOutEnemyMat;
};

}  // namespace tl
