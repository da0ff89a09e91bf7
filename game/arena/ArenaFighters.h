#pragma once
// The hero and the enemies as an arena sees them: it makes them from templates, starts them
// when its fight begins and asks after them. The hero's and the enemies' own parts install
// the real ones at start-up (ArenaFighters::Install, see game/board/BoardSeam.h); until then a
// call logs "Board link not connected: <name>" once and answers as if nobody were there.
#include "engine/core/Math.h"
#include "game/board/BoardSeam.h"

namespace tl {

class GameObject;

class ArenaFighters : public BoardSeam<ArenaFighters> {
public:
    virtual ~ArenaFighters() = default;
    // Marks the hero made by the arena ready to fight.
    virtual void StartHero(GameObject& hero);
    // Starts one enemy: it turns to face the hero and its behaviour runs.
    virtual void StartEnemy(GameObject& enemy);
    // Whether an enemy made by the arena has died (a gone one counts as dead for the caller).
    virtual bool IsEnemyDead(GameObject& enemy);
    // Where the fighting hero stands; nothing while there is none.
    virtual bool HeroPosition(Vec3& out);
    // Builds the walkable surface of the arena from the solid colliders under it, in world
    // space, once it stands at fight size; the surface goes with the arena.
    virtual void BakeNavigation(GameObject& arena);
};

}  // namespace tl
