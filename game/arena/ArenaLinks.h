#pragma once
// What an arena needs of the hero and the enemies: it makes the fighters from
// templates, starts them when its fight begins and asks after them; its pickups ask whether
// enemies remain and where the hero stands. The game installs the real links at start-up
// (ArenaLinks::Install, see game/board/BoardSeam.h); until then a call logs "Board link not
// connected: <name>" once and answers as if nobody were there.
#include "engine/core/Math.h"
#include "game/board/BoardSeam.h"

namespace tl {

class GameObject;

class ArenaLinks : public BoardSeam<ArenaLinks> {
public:
    virtual ~ArenaLinks() = default;
    // Marks the hero made by the arena ready to fight.
    virtual void StartHero(GameObject& hero);
    // Starts one enemy: it turns to face the hero and its behaviour runs.
    virtual void StartEnemy(GameObject& enemy);
    // Whether an enemy made by the arena has died (a gone one counts as dead for the caller).
    virtual bool IsEnemyDead(GameObject& enemy);
    // Where the fighting hero stands; nothing while there is none.
    virtual bool HeroPosition(Vec3& out);
    // How many enemies are registered anywhere (started or not).
    virtual int RegisteredEnemyCount();
};

}  // namespace tl
