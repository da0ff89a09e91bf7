#pragma once
// The thrown rock and the shards it bursts into. Both fly straight, searching with their
// weapon's hit queries (so its hit mask) each physics step, and are gone once they hit or fly
// past their distance, or at once when their weapon is gone.
#include <string>
#include <vector>
#include "engine/scene/Component.h"

namespace tl {

class Damageable;
class PlayerWeaponBase;

// The straight flight shared by rock and shard.
class StraightProjectile : public Component {
public:
    float moveSpeed = 10;  // units per second (> 0)
    float range = 0.5f;    // hit radius (> 0)
    float flyDist = 5;     // gone beyond this (> 0)
    float damage = 0;
    Vec3 moveDir{0, 0, 1};
    float movedDist = 0;

    PlayerWeaponBase* owner() const { return owner_.get(); }
    // Sets it flying along `direction` for `owner` with `damage`.
    void Launch(PlayerWeaponBase& owner, const Vec3& direction, float damageValue);

protected:
    void FixedUpdate() override;
    // The hit test at the new position; true when the projectile is spent.
    virtual bool HitTest() = 0;
    void Spend();
    // Leaves out of `found` the dead and those in `struck`.
    static void DropDeadAndStruck(std::vector<Damageable*>& found, const std::vector<Ref<Damageable>>& struck);

    Ref<PlayerWeaponBase> owner_;
};

class ProjectileRockShatter : public StraightProjectile {
public:
    ProjectileRockShatter() { flyDist = 15; }
    std::vector<Ref<Damageable>> ignoreEnemies;  // what the parent rock struck
    void Launch(PlayerWeaponBase& owner, const Vec3& direction, std::vector<Damageable*> ignore);

protected:
    bool HitTest() override;
};

class ProjectileRock : public StraightProjectile {
public:
    std::string shatterTemplate = "Weapons/RockShard";
    float shardDamage = 1;  // the shard template's damage, added to the rock's with the shatter perk

protected:
    bool HitTest() override;

private:
    void Shatter(const std::vector<Damageable*>& struck);
};

}  // namespace tl
