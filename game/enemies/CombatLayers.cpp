/*
 * Runs the shared registration, then names the enemy projectile and ground layers.
 */
#include "game/enemies/CombatLayers.h"

namespace tl {

void RegisterCombatLayers() {
    combat_layers::Register();
    PhysicsLayers::SetName(kLayerEnemyProjectile, "EnemyProjectile");
    PhysicsLayers::SetName(kLayerGround, "Ground");
}

}  // namespace tl
