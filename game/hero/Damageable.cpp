/*
 * Keeps the engine-wide list of fighting targets: joining appends a target unless it is already
 * there, leaving takes it out, and reading first drops the references that have gone empty.
 */
#include "game/hero/Damageable.h"

#include <algorithm>
#include "engine/core/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {
struct ActiveTargets {
    std::vector<Ref<Damageable>> list;
};
std::vector<Ref<Damageable>>& List() { return EngineContext::Current().Get<ActiveTargets>().list; }
}  // namespace

Vec3 Damageable::Position() const { return node().position(); }

bool Damageable::IsTargetable() const {
    return gameObject() && !gameObject()->IsDestroyRequested() && !IsDead();
}

// Pruning changes the shared vector itself, so calling this or ActiveCount inside a loop over the
// returned list can invalidate that loop's iterators.
const std::vector<Ref<Damageable>>& Damageable::Active() {
    auto& list = List();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Damageable>& r) { return !r; }), list.end());
    return list;
}

int Damageable::ActiveCount() { return static_cast<int>(Active().size()); }

void Damageable::JoinActive() {
    auto& list = List();
    if (std::none_of(list.begin(), list.end(), [this](const Ref<Damageable>& r) { return r.get() == this; }))
        list.emplace_back(this);
}

void Damageable::LeaveActive() {
    auto& list = List();
    // Empty references go in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Damageable>& r) { return !r || r.get() == this; }),
               list.end());
}

}  // namespace tl
