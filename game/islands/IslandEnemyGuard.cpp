#include "game/islands/IslandEnemyGuard.h"

#include <cstdio>
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLogic.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"

namespace tl {

namespace {
// Island-local x and z, to the tenth: enough to tell an edge from a rock.
std::string IslandSpot(const SceneNode& island, const Vec3& world) {
    const Vec3 p = island.InverseTransformPoint(world);
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return text;
}
}  // namespace

IslandController* IslandEnemyGuard::Island() {
    if (!island_) island_ = GetComponent<IslandController>();
    return island_.get();
}

IslandEnemyGuard::Outcome IslandEnemyGuard::Check(Enemy& enemy) {
    if (enemy.IsDead() || enemy.node().parent() != &node()) return Outcome::Stays;
    const Vec3 feet = enemy.node().position();
    const float top = node().TransformPoint({0, kIslandTopHeight, 0}).y;
    if (feet.y < top - kOutOfPlayDepth) {
        Log::Info("Enemy " + enemy.gameObject()->name() + " fell below its island: out of play");
        enemy.FellOutOfPlay();
        ++removed;
        return Outcome::Removed;
    }
    EnemyLogic* logic = enemy.enemyLogic.get();
    IslandController* island = Island();
    NavSurface* surface = island ? island->surface.get() : nullptr;
    if (!logic || !surface || !surface->HasData()) return Outcome::Stays;
    // Walking on the island: nothing to look for.
    if (const NavAgent* agent = logic->agent.get(); agent && agent->isOnNavMesh() && agent->surface() == surface)
        return Outcome::Stays;
    NavHit hit;
    if (!surface->SamplePosition(feet, kReturnReach, &hit)) return Outcome::Stays;
    const Vec2 aside(hit.position.x - feet.x, hit.position.z - feet.z);
    if (glm::length(aside) <= kLeftIslandDistance || logic->InFlight()) return Outcome::Stays;
    Log::Info("Enemy " + enemy.gameObject()->name() + " was off its island at " + IslandSpot(node(), feet) +
              ": put back on it at " + IslandSpot(node(), hit.position));
    logic->PlaceBody(hit.position);
    ++putBack;
    return Outcome::PutBack;
}

void IslandEnemyGuard::FixedUpdate() {
    if (Enemy::allEnemies.empty()) return;
    // A copy: taking one out of play changes the list. Kept between steps, so a step allocates
    // nothing once it has held the largest crowd.
    checked_.assign(Enemy::allEnemies.begin(), Enemy::allEnemies.end());
    for (const Ref<Enemy>& e : checked_)
        if (Enemy* enemy = e.get()) Check(*enemy);
    checked_.clear();
}

}  // namespace tl
