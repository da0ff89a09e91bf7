#pragma once
// Steps every surface's crowd once per fixed step, in the order of the engine's modules. The
// game adds it before the physics, so a kinematic body under an agent is where the agent put
// it within the same step; a surface's first bake adds it (last) when the engine has none.
#include "engine/scene/Engine.h"

namespace tl {

class NavModule : public EngineModule {
public:
    // The current engine's module, added on first use; null outside an engine.
    static NavModule* Current();
    void FixedStep(float dt) override;

private:
    bool warnedBudget_ = false;
};

}  // namespace tl
