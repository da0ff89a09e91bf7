/*
 * Flies rocks and their shards in a straight line and turns contact into damage. Launch has to
 * come first, since a projectile without an owner spends itself on its next step. Each physics
 * step moves it, runs the HitTest of its kind through the owner's queries, and ends it on a hit or
 * once its distance is used up. A rock that hits can throw shards, which pass over the enemies it
 * struck.
 */
#include "game/hero/ProjectileRock.h"

#include <algorithm>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

void StraightProjectile::FixedUpdate() {
    // Destruction is deferred, so a spent projectile may still get a step; without this check it
    // could strike again.
    if (gameObject()->IsDestroyRequested()) return;
    if (!owner_) {
        Spend();
        return;
    }
    const float step = moveSpeed * Time::fixedDeltaTime();
    node().SetPosition(node().position() + moveDir * step);
    movedDist += step;
    const WeaponHit::Striker striker(owner_.get());  // what it strikes counts to its weapon
    // Contact is tested before the distance, so the step that passes flyDist can still hit. A hit
    // has already spent the projectile.
    if (HitTest()) return;
    if (movedDist > flyDist) Spend();
}

// Deferred: it may be in the middle of its own step.
void StraightProjectile::Spend() { GameObject::Destroy(gameObject()); }

void StraightProjectile::DropDeadAndStruck(std::vector<Damageable*>& found, const std::vector<Ref<Damageable>>& struck) {
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&struck](Damageable* d) {
                                   return d->IsDead() || std::any_of(struck.begin(), struck.end(), [d](const Ref<Damageable>& r) {
                                              return r.get() == d;
                                          });
                               }),
                found.end());
}

void ProjectileRockShatter::Launch(PlayerWeaponBase& owner, const Vec3& direction, std::vector<Damageable*> ignore) {
    owner_ = &owner;
    moveDir = math::Normalize(direction);
    node().SetRotation(math::LookRotation(moveDir));
    // Kept as references rather than plain pointers, because an ignored enemy may be destroyed
    // while the shard is in flight.
    ignoreEnemies.clear();
    for (Damageable* d : ignore) ignoreEnemies.emplace_back(d);
}

bool ProjectileRockShatter::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapSphere(node().position(), range);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [this](Damageable* d) {
                                   return std::any_of(ignoreEnemies.begin(), ignoreEnemies.end(),
                                                      [d](const Ref<Damageable>& r) { return r.get() == d; });
                               }),
                found.end());
    bool hit = false;
    for (Damageable* d : found) {
        // Looked at right before each hit, so an enemy killed by an earlier hit of this loop is
        // passed over. If only dead or ignored enemies are touched, the shard flies on.
        if (d->IsDead()) continue;
        d->Hit(damage, true);
        hit = true;
    }
    if (hit) Spend();
    return hit;
}

void StraightProjectile::Launch(PlayerWeaponBase& owner, const Vec3& direction, float damageValue) {
    owner_ = &owner;
    moveDir = math::Normalize(direction);
    damage = damageValue;
}

void ProjectileRock::Shatter(const std::vector<Damageable*>& struck) {
    const PlayerPerks* perks = PlayerPerks::Instance();
    const int count = perks ? perks->rock.shatterCount : 0;
    if (count <= 0) return;
    const float start = Random::Value() * 360.f;
    for (int i = 0; i < count; ++i) {
        // Spreads the shards evenly from a random first angle: four shards starting at 30 degrees
        // leave at 30, 120, 210 and 300.
        const float yaw = start + 360.f / static_cast<float>(count) * static_cast<float>(i);
        const Vec3 dir = math::Rotate(math::Euler(0, yaw, 0), math::Forward());
        GameObject* go = Resources::Instantiate(shatterTemplate, node().position(), math::LookRotation(dir));
        auto* shard = go ? go->GetComponent<ProjectileRockShatter>() : nullptr;
        if (!shard) {
            // An object without the shard component would never fly or end by itself, so it is
            // removed at once, and the remaining shards are given up.
            if (go) GameObject::DestroyImmediate(go);
            Log::Error("Rock shard template has no shard: " + shatterTemplate);
            return;
        }
        shard->Launch(*owner_, dir, struck);
        owner_->TrackProjectile(go);
    }
}

bool ProjectileRock::HitTest() {
    std::vector<Damageable*> found = owner_->OverlapSphere(node().position(), range);
    // Dead enemies go first, so a body neither stops the rock nor sets off shards.
    found.erase(std::remove_if(found.begin(), found.end(), [](Damageable* d) { return d->IsDead(); }), found.end());
    if (found.empty()) return false;
    const PlayerPerks* perks = PlayerPerks::Instance();
    const bool shatter = perks && perks->rock.hasShatter;
    // Shards are launched before any damage is dealt, while the struck enemies are still there to
    // be put on their ignore lists.
    if (shatter) Shatter(found);
    // The shard bonus goes in before the weapon's own damage rule: damage 10 with shardDamage 4
    // passes 14 to GetDamage, and each struck enemy takes the full result.
    const float total = owner_->GetDamage(damage + (shatter ? shardDamage : 0.f));
    for (Damageable* d : found) {
        if (perks && perks->rock.hasStun) d->Stun(perks->rock.stunDuration);
        d->Hit(total, true);
    }
    Spend();
    return true;
}

}  // namespace tl
