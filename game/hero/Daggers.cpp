/*
 * Looks for targets in a box placed half its depth ahead: 1.5 units for a depth of 3.
 */
#include "game/hero/Daggers.h"

#include "engine/scene/GameObject.h"

namespace tl {

std::vector<Damageable*> WeaponDaggers::FindTargets(Hand /*hand*/) const {
    const float depth = length * attackRangeMultiplier;
    const Vec3 forward = node().forward();
    return OverlapBox(node().position() + forward * (depth * 0.5f), forward, width, depth);
}

}  // namespace tl
