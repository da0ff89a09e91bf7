#pragma once
// Keeps an island's enemies where the fight can reach them. A hop or a call for help near the
// edge can leave an enemy standing in the air beside the island, where it can neither walk to
// the hero nor be reached by close weapons, and the island could never be cleared: such an
// enemy is put back on the nearest point of the island's walkable mesh once nothing carries
// it any more. One that has dropped below the island is out of play: it dies, dropping
// nothing, so the island can complete.
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Enemy;
class IslandController;

class IslandEnemyGuard : public Component {
public:
    // Farther than this (sideways) from the island's mesh, an enemy has left the island: an
    // agent standing there could not step back on.
    static constexpr float kLeftIslandDistance = 1.f;
    // Farther than this below the island's top, an enemy is under the island, out of play.
    static constexpr float kOutOfPlayDepth = 2.f;
    // How far from the island the way back is looked for (the islands' spacing).
    static constexpr float kReturnReach = 14.f;

    int putBack = 0;  // enemies put back on the island so far
    int removed = 0;  // enemies taken out of play so far

    // What happened to one enemy of this island at this check.
    enum class Outcome { Stays, PutBack, Removed };
    Outcome Check(Enemy& enemy);

protected:
    void FixedUpdate() override;

private:
    IslandController* Island();

    Ref<IslandController> island_;   // found once, on the first enemy that needs it
    std::vector<Ref<Enemy>> checked_;  // this step's enemies (reused storage)
};

}  // namespace tl
