/*
 * Turns named animation events into calls on the island this component belongs to. Awake binds the
 * event names, and each handler looks the island up when it fires and skips the call without one.
 * The one handler with work of its own copies the thrown side's pips, has the island set its spawn
 * patches, then flies the copies from the die to the spawn spots and destroys them on landing.
 */
#include "game/islands/BaseIslandAnimationEvents.h"

#include <algorithm>
#include <vector>
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/ArenaModels.h"
#include "game/framework/RoutineHelper.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandDieFace.h"

namespace tl {

void BaseIslandAnimationEvents::Awake() {
    // The strings must match the event names in the animation content letter for letter; renaming
    // a method does not change them.
    RegisterAnimationEvent(*this, "OnTransitionAnimationComplete", [this] { OnTransitionAnimationComplete(); });
    RegisterAnimationEvent(*this, "UpdateDieFacePosition", [this] { UpdateDieFacePosition(); });
    RegisterAnimationEvent(*this, "MoveDieEyesToEnemySpawn", [this] { MoveDieEyesToEnemySpawn(); });
    RegisterAnimationEvent(*this, "PrepareIsland", [this] { PrepareIsland(); });
}

IslandController* BaseIslandAnimationEvents::Island() const { return gameObject()->GetComponentInParent<IslandController>(); }

void BaseIslandAnimationEvents::OnTransitionAnimationComplete() {
    if (IslandController* island = Island()) island->OnTransitionAnimationComplete();
}

void BaseIslandAnimationEvents::PrepareIsland() {
    if (IslandController* island = Island()) island->PrepareIsland();
}

void BaseIslandAnimationEvents::UpdateDieFacePosition() {
    Log::Info("Update diePosition");
    if (IslandController* island = Island()) island->UpdateDieFacePosition(-1);
}

void BaseIslandAnimationEvents::MoveDieEyesToEnemySpawn() {
    IslandController* island = Island();
    if (!island || island->spawns.empty()) return;
    // The thrown side's pips, seen where they are on the die now.
    struct Flight {
        Ref<GameObject> copy;
        Vec3 from, to, scale;
    };
    std::vector<Flight> flights;
    const auto faces = island->dieFace_parent ? island->dieFace_parent->GetComponentsInChildren<IslandDieFace>(true)
                                              : std::vector<IslandDieFace*>{};
    // selectedDieFace counts from 1, the list from 0: side 3 reads faces[2], and 0 or less falls
    // back to the first face.
    const size_t side = static_cast<size_t>(std::max(island->selectedDieFace, 1) - 1);
    for (const EnemySpawn& spawn : island->spawns) {
        const int pip = spawn.spawnPositionIdx;
        // Both indices are checked before use, so a short face list or a pip outside 1..9 gives
        // null and is skipped below; pip 5 reads dieIcons[4].
        GameObject* dot = side < faces.size() && pip >= 1 && pip <= 9 ? faces[side]->dieIcons[static_cast<size_t>(pip - 1)].get() : nullptr;
        const MeshRenderer* look = dot ? dot->GetComponent<MeshRenderer>() : nullptr;
        if (!look) {
            Log::Warning("Missing currentIsland.EnemySpawnPositions");
            continue;
        }
        // The flight moves a copy, so the pip on the die keeps its place.
        GameObject* copy = GameObject::CreateChild(island->node(), "FlyingPip");  // goes with the island
        copy->AddComponent<MeshRenderer>(look->mesh(), arena_models::Lit("flyingPip"));
        const Vec3 scale = dot->node().lossyScale();
        copy->node().SetPosition(dot->node().position() + 0.1f * math::Up());
        copy->node().SetLocalScale(scale);  // the island stands at scale 1
        flights.push_back({copy, copy->node().position(), island->node().TransformPoint(IslandController::GetSpawnPositionFromIDX(pip)), scale});
    }
    // Called before the early return, so the patches are set even if no pip could be copied.
    island->SetEnemySpawnPatches();
    if (flights.empty()) return;
    const Curve curve = dieMovementCurve;
    // The lambdas hold their own copies of the list and the curve, because they run after this
    // method has returned.
    RoutineHelper::Lerp(
        kPipFlightSeconds,
        [flights, curve](float t) {
            // Clamped so a curve that overshoots cannot carry a pip past its spot; at c = 0.5 it
            // is halfway there and twice its starting size.
            const float c = math::Clamp01(curve.Evaluate(t));
            for (const Flight& f : flights)
                if (f.copy) {
                    f.copy->node().SetPosition(math::Lerp(f.from, f.to, c));
                    f.copy->node().SetLocalScale(math::Lerp(f.scale, 3.f * f.scale, c));
                }
        },
        [flights] {
            // Landed: the patch stands there now.
            for (const Flight& f : flights)
                if (f.copy) GameObject::Destroy(f.copy.get());
        },
        {.owner = this});
}

}  // namespace tl
