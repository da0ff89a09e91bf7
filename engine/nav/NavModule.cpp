#include "engine/nav/NavModule.h"

#include "engine/nav/NavRegistry.h"
#include "engine/nav/NavSurface.h"

namespace tl {

NavModule* NavModule::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (auto* m = engine->GetModule<NavModule>()) return m;
    return engine->AddModule<NavModule>();
}

void NavModule::FixedStep(float dt) {
    // A step may remove a surface (an agent's hook): walk a copy, skip the gone.
    const std::vector<NavSurface*> surfaces = NavRegistry::Get().surfaces;
    const int wanted = NavRegistry::Get().settings.pathfindingIterationsPerFrame;
    int budget = nav_detail::Limit(wanted, 1, 100000, "NavMesh settings", "pathfindingIterationsPerFrame", &warnedBudget_);
    if (budget == wanted) warnedBudget_ = false;  // a later bad value is named again
    for (NavSurface* s : surfaces) {
        const auto& live = NavRegistry::Get().surfaces;
        if (std::find(live.begin(), live.end(), s) != live.end()) s->Step(dt, &budget);
    }
}

}  // namespace tl
