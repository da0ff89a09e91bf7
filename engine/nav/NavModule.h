#pragma once
// Steps every surface's crowd once per fixed step, after the modules added before it (the
// physics, in the game): agents then own their objects' positions for the rest of the step.
// A surface's first bake adds the module when the engine has none.
#include "engine/scene/Engine.h"

namespace tl {

class NavModule : public EngineModule {
public:
    // The current engine's module, added on first use; null outside an engine.
    static NavModule* Current();
    void FixedStep(float dt) override;
};

}  // namespace tl
