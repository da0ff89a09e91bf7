/*
 * Times the throws and picks the nearest targetable enemy, leaving the throw itself to the weapon
 * built on it.
 */
#include "game/hero/ThrowingWeapon.h"

#include <algorithm>
#include <limits>
#include "engine/core/Time.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

// Compares squared ground distances, which keep the same order without a root. Returns null when
// nobody is left after `skip`.
Damageable* ThrowingWeapon::NearestOnGround(const Vec3& from, const std::vector<Damageable*>& skip) {
    Damageable* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const Ref<Damageable>& ref : Damageable::Active()) {
        Damageable* d = ref.get();
        if (!d || !d->IsTargetable() || std::find(skip.begin(), skip.end(), d) != skip.end()) continue;
        const Vec3 o = d->Position() - from;
        const float dist = o.x * o.x + o.z * o.z;
        if (dist < bestD) {
            bestD = dist;
            best = d;
        }
    }
    return best;
}

void ThrowingWeapon::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    // Holds the seconds since the last throw, not a point in time, and stands still while the hero
    // is dead or not ready.
    lastAttackTime += Time::fixedDeltaTime();
    if (!Attack1Ready()) return;
    Damageable* target = NearestOnGround(node().position());
    // The timer is not reset here, so a ready weapon throws as soon as an enemy turns up.
    if (!target) return;
    ThrowAt(*target);
    lastAttackTime = 0;
}

// The result keeps its full length and is zero when the target is straight above or below.
Vec3 ThrowingWeapon::GroundDirectionTo(const Vec3& targetPosition) const {
    Vec3 toTarget = targetPosition - node().position();
    toTarget.y = 0;
    return toTarget;
}

}  // namespace tl
