/*
 * Decides when the hero may leave an island and starts the move onwards. Trigger contacts run
 * through MayTrigger's checks, and the first that passes closes the zone and hands over to the
 * islands manager.
 */
#include "game/islands/EndZone.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/arena/Pickup.h"
#include "game/board/BoardScreens.h"
#include "game/board/CameraMove.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/PlayerController.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandsManager.h"

namespace tl {

namespace {
// The hero's own collider, or any below its object.
bool IsHero(const Component* other) {
    return other && other->gameObject() && other->gameObject()->GetComponentInParent<PlayerController>();
}
bool IsTrigger(const Component* other) {
    const auto* c = dynamic_cast<const Collider*>(other);
    return c && c->isTrigger;
}
}  // namespace

bool EndZone::MayTrigger(const Component* other) const {
    // Trigger colliders are left out, so a trigger volume carried by the hero cannot set off the
    // exit ahead of the body.
    if (IsTrigger(other) || !IsHero(other)) return false;
    IslandsManager* islands = IslandsManager::IfPresent();
    if (!islands || islands->diceRollOpen) return false;
    if (levelUpInProgress && levelUpInProgress()) return false;
    const IslandController* current = islands->CurrentIsland();
    if (!current || !current->readyToRoll) return false;
    return !Pickup::HasActivePickups();
}

bool EndZone::TryTrigger(const Component* other) {
    if (hasTriggered || !MayTrigger(other)) return false;
    // Set before the handover, so a further contact is turned away and the zone fires once.
    hasTriggered = true;
    // Hides what stands under the zone but leaves the zone's own object active.
    for (SceneNode* child : node().children())
        if (child->gameObject()) child->gameObject()->SetActive(false);
    if (auto* c = gameObject()->GetComponent<Collider>()) c->SetEnabled(false);
    IslandsManager* islands = IslandsManager::Instance();
    islands->EndZoneReached(isStartTile);
    return true;
}

// Checked for as long as contact lasts, so a hero already standing here can leave once the last
// pickup is gone, without stepping out and in.
void EndZone::OnTriggerStay(Component* other) { TryTrigger(other); }

}  // namespace tl
