#pragma once
// The physics layers of a fight, by number and by the names content uses in its masks: the
// hero's and the enemies' (shared with the hero's side), the ground, and enemy shots.
#include "engine/physics/PhysicsTypes.h"
#include "game/hero/CombatLayers.h"

namespace tl {

inline constexpr int kLayerPlayer = combat_layers::kPlayer;   ///< "Player": the hero's colliders
inline constexpr int kLayerEnemy = combat_layers::kEnemy;     ///< "Enemy": enemy bodies
inline constexpr int kLayerEnemyProjectile = 11;              ///< "EnemyProjectile": shots and arrows (queries only)
inline constexpr int kLayerGround = 12;                       ///< "Ground": arena floors, rims, rocks

// Names the layers above (idempotent).
void RegisterCombatLayers();

}  // namespace tl
