#pragma once
// The physics layers of a fight: the hero's weapons search the enemy layer, the enemies' weapons
// the hero's. Named so content and tests can say "Enemy" and "Player".
#include "engine/physics/PhysicsTypes.h"

namespace tl::combat_layers {

inline constexpr int kPlayer = 8;
inline constexpr int kEnemy = 9;
inline constexpr int kProjectile = 10;  // hero projectiles: kinematic, hit by queries only

// Names the layers ("Player", "Enemy", "Projectile"); safe to call again.
inline void Register() {
    PhysicsLayers::SetName(kPlayer, "Player");
    PhysicsLayers::SetName(kEnemy, "Enemy");
    PhysicsLayers::SetName(kProjectile, "Projectile");
}

}  // namespace tl::combat_layers
