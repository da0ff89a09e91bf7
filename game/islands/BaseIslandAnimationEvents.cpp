#include "game/islands/BaseIslandAnimationEvents.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandController.h"

namespace tl {

void BaseIslandAnimationEvents::Awake() {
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
    if (island && !island->spawns.empty()) island->SetEnemySpawnPatches();
}

}  // namespace tl
