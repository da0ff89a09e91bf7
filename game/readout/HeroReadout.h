#pragma once
// The hero's read-outs: its health and shield bars over its figure (in a fight and on the
// board), and its weapon reach on the ground.
#include "engine/scene/Object.h"
#include "game/hero/PlayerController.h"

namespace tl {

class HealthbarCanvas;
class RangeCircle;

// A hero bar shown on a HealthbarCanvas: a drop of the number shows as a damage number.
class CanvasHeroBar : public HeroBar {
public:
    Ref<HealthbarCanvas> bar;
    void SetFill(float fill, float number) override;
    void SetShown(bool shown) override;
};

// Keeps the range ring at the hero's longest weapon reach.
class HeroReadout : public Component {
public:
    Ref<PlayerController> hero;
    Ref<RangeCircle> rangeCircle;

protected:
    void LateUpdate() override;
};

// The board figure's two bars; the board's screens fill them when a tile completes.
class BoardHeroBars : public Component {
public:
    Ref<HealthbarCanvas> health, shield;
    void SetHealth(float fill, float number);
    void SetShield(bool visible, float fill, float number);
};

// Bars over the board figure `figure`, `heightAbove` units over its origin.
GameObject* BuildBoardHeroBars(GameObject& figure, float heightAbove);

}  // namespace tl
