/*
 * The trigger callbacks trace a collider up to its Damageable and add it to or take it from
 * enemiesInRange, while FixedUpdate removes references that have gone empty. Colliders without a
 * Damageable above them are ignored.
 */
#include "game/joystick/ProximityCheck.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"

namespace tl {

namespace {

Damageable* EnemyOf(Component* collider) {
    GameObject* go = collider ? collider->gameObject() : nullptr;
    return go ? go->GetComponentInParent<Damageable>() : nullptr;
}

}  // namespace

void ProximityCheck::OnTriggerEnter(Component* other) {
    Damageable* enemy = EnemyOf(other);
    if (!enemy) return;
    // An enemy with several colliders can enter several times, so it is looked up first to keep
    // its entry single.
    const bool listed = std::any_of(enemiesInRange.begin(), enemiesInRange.end(),
                                    [enemy](const Ref<Damageable>& e) { return e.get() == enemy; });
    if (!listed) enemiesInRange.emplace_back(enemy);
}

void ProximityCheck::OnTriggerExit(Component* other) {
    Damageable* enemy = EnemyOf(other);
    if (!enemy) return;
    std::erase_if(enemiesInRange, [enemy](const Ref<Damageable>& e) { return e.get() == enemy; });
}

void ProximityCheck::FixedUpdate() {
    std::erase_if(enemiesInRange, [](const Ref<Damageable>& e) { return !e; });
}

}  // namespace tl
