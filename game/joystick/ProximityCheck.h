#pragma once
// Keeps the list of enemies inside its trigger volume (the trigger collider on the same object):
// an enemy counts through its own collider or any collider below it. Entries whose enemy is
// gone are dropped every physics step.
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Damageable;

class ProximityCheck : public Component {
public:
    std::vector<Ref<Damageable>> enemiesInRange;

protected:
    void OnTriggerEnter(Component* other) override;
    void OnTriggerExit(Component* other) override;
    void FixedUpdate() override;
};

}  // namespace tl
