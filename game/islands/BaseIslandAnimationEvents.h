#pragma once
// Sits on an island's animated root and forwards the events of its rise ("SpawnIsland" in
// content/anim/Island.json) to the island: show the thrown side on its die, prepare it, put
// the spawn patches on the pips while the thrown side's pips fly onto them, and grow the
// foliage once the island stands.
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace tl {

class IslandController;

class BaseIslandAnimationEvents : public Component {
public:
    static constexpr float kPipFlightSeconds = 0.31666666f;

    // The pips' flight from the thrown side onto the spawn spots (time 0..1 -> 0..1).
    Curve dieMovementCurve = Curve::EaseInOut(0, 0, 1, 1);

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
