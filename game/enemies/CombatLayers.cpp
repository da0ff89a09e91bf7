#include "game/enemies/CombatLayers.h"

namespace tl {

void RegisterCombatLayers() {
    PhysicsLayers::SetName(kLayerGround, "Ground");
    PhysicsLayers::SetName(kLayerPlayer, "Player");
    PhysicsLayers::SetName(kLayerEnemy, "Enemy");
    PhysicsLayers::SetName(kLayerEnemyProjectile, "EnemyProjectile");
}

}  // namespace tl
