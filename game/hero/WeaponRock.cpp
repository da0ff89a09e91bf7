#include "game/hero/WeaponRock.h"

#include <limits>
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProjectileRock.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

const char* WeaponRock::perkId() const { return PerkIds::Rock; }

namespace {

// The nearest enemy by ground (x, z) distance from `from`; none when no enemy fights.
Damageable* NearestOnGround(const Vec3& from) {
    Damageable* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const Ref<Damageable>& ref : Damageable::Active()) {
        Damageable* d = ref.get();
        if (!d || !d->IsTargetable()) continue;
        const Vec3 o = d->Position() - from;
        const float dist = o.x * o.x + o.z * o.z;
        if (dist < bestD) {
            bestD = dist;
            best = d;
        }
    }
    return best;
}

}  // namespace

void WeaponRock::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    lastAttackTime += Time::fixedDeltaTime();
    if (!Attack1Ready()) return;
    Damageable* target = NearestOnGround(node().position());
    if (!target) return;
    Throw(target->Position());
    lastAttackTime = 0;
}

void WeaponRock::Throw(const Vec3& targetPosition) {
    const PlayerPerks* perks = PlayerPerks::Instance();
    const int count = perks ? std::max(perks->rock.multiShotCount, 1) : 1;
    const Vec3 from = node().position() + math::Up();
    Vec3 toTarget = targetPosition - node().position();
    toTarget.y = 0;
    const Quat aim = math::LookRotation(toTarget);
    for (int i = 0; i < count; ++i) {
        const Quat rotation = aim * math::Euler(0, FanYaw(i, count), 0);
        GameObject* go = Resources::Instantiate(projectileTemplate, from, rotation);
        ProjectileRock* rock = go ? go->GetComponent<ProjectileRock>() : nullptr;
        if (!rock) {
            Log::Error("Rock projectile template has no rock: " + projectileTemplate);
            if (go) GameObject::DestroyImmediate(go);
            return;
        }
        rock->Launch(*this, math::Rotate(rotation, math::Forward()), GetDamage(baseDamage));
        TrackProjectile(go);
        PlayAttackAnim();
    }
}

}  // namespace tl
