#pragma once
// The physics layers of a fight, by number and by the names content uses in its masks.
#include "engine/physics/PhysicsTypes.h"

namespace tl {

inline constexpr int kLayerGround = 8;           ///< "Ground": arena floors, rims, rocks
inline constexpr int kLayerPlayer = 9;           ///< "Player": the hero's colliders
inline constexpr int kLayerEnemy = 10;           ///< "Enemy": enemy bodies
inline constexpr int kLayerEnemyProjectile = 11; ///< "EnemyProjectile": arrows and shots (no collisions)

// Names the layers above (idempotent).
void RegisterCombatLayers();

}  // namespace tl
