#pragma once
// What the board's arena entry and exit know of an arena copy: the nodes they move, scale and
// hide, the camera pose of the fight, and the two calls that start the fight and loot it. The
// arena's own controller derives from this; the board never sees more of a fight.
//
// Node layout an arena keeps (every node a child of the arena's root unless stated):
//   arenaGraphics  the visible island, built at board scale; the entry scales it to 10 and the
//                  board with it, so both meet at fight size
//   tile           a copy of a board tile the hero's figure rides in on (under arenaGraphics)
//   playerSpawn    where the fighting hero stands, in fight units (10x board units)
//   arenaCamera    a disabled camera whose pose and field of view the fight is watched from
#include <functional>
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tl {

class Camera;

class ArenaSite : public Component {
public:
    using Callback = std::function<void()>;

    Ref<GameObject> tile;
    Ref<GameObject> arenaGraphics;
    Ref<GameObject> playerSpawn;
    Ref<Camera> arenaCamera;
    // The arena's rise out of the board; disabled once the hero is in.
    Ref<Component> animator;

    // Builds the fight: navigation, the hero, the enemies (by difficulty; negative: one boss)
    // and the crates, then starts it.
    virtual void Load(int difficulty) = 0;
    // Opens the crates; onLootingComplete follows 2 s later.
    virtual void LootArena(Callback onLootingComplete) = 0;
};

}  // namespace tl
