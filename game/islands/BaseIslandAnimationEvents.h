#pragma once
// Sits on an island's animated root and forwards the events of its rise ("SpawnIsland" in
// content/anim/Island.json) to the island: show the thrown side on its die, prepare it, put
// the spawn patches on the pips, and grow the foliage once the island stands.
#include "engine/scene/Component.h"

namespace tl {

class IslandController;

class BaseIslandAnimationEvents : public Component {
public:
    void OnTransitionAnimationComplete();
    void UpdateDieFacePosition();
    void MoveDieEyesToEnemySpawn();
    void PrepareIsland();

protected:
    void Awake() override;

private:
    IslandController* Island() const;
};

}  // namespace tl
