#pragma once
// Base of every hero weapon: a component on a child of the hero that strikes on its own. It
// keeps the cooldown clock (with the optional second strike of a dual-wielding weapon), waits
// while the hero has no target, finds enemies in a box, a vertical capsule or a cone, and
// rereads its multipliers whenever perks or talents change. A weapon keeps track of the
// projectiles it throws: disabling it (or its end) destroys them at once, so nothing it threw
// keeps flying without it.
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "game/hero/CombatLayers.h"

namespace tl {

class Damageable;
class PhysicsWorld;
class PlayerController;

class PlayerWeaponBase : public Component {
public:
    static constexpr int kMaxCollidersPerQuery = 20;
    static constexpr float kQueryHeight = 5;  // capsule height, box half height x 2 / 2

    float attackTimeBetween = 2;      // s between main strikes (> 0)
    float lastAttackTime = 10;        // s since the last main strike; 10 makes the first one immediate
    float damageMultiplier = 1;       // copy of the perk multiplier (applied by the enemy)
    float attackSpeedMultiplier = 1;  // scales the cooldown clock
    float attackRangeMultiplier = 1;  // scales reach
    bool dualWield = false;
    bool isAttacking = false;         // true for a moment after a strike (the hero plays "Throw")
    bool rotateToPlayerForward = false;
    bool stopToAttack = true;
    LayerMask hitMask = LayerBit(combat_layers::kEnemy);
    bool hasDoneAttack2 = false;

    // The weapon's perk identity ("Rock", ...).
    virtual const char* perkId() const = 0;
    // Reach, for the hero's range circle.
    virtual float Radius() const = 0;
    // The clock sums float steps (100 x 0.02 falls just short of 2): a hair's slack keeps a
    // 2 s cooldown at 2 s instead of one step more.
    static constexpr float kClockSlack = 1e-4f;
    virtual bool Attack1Ready() const { return lastAttackTime >= attackTimeBetween - kClockSlack; }
    virtual bool Attack2Ready() const {
        return dualWield && !hasDoneAttack2 && lastAttackTime >= attackTimeBetween * 0.2f - kClockSlack;
    }
    virtual void ResetToAttack2() { lastAttackTime = attackTimeBetween * 0.5f; }
    // Rereads the perk and talent values (on every change, and once when enabled).
    virtual void OnWeaponsChanged();
    // Sets isAttacking and clears it 0.01 s (game time) later.
    virtual void PlayAttackAnim();
    // The weapon's own damage rule on top of its base damage; the base changes nothing.
    virtual float GetDamage(float damage) const { return damage; }
    virtual void OnHitEffect(Damageable* /*enemy*/, const Vec3& /*pos*/, const Vec3& /*dir*/) {}
    // Deals one hit of this weapon (or of something it threw): the hit is counted to it.
    void HitEnemy(Damageable& enemy, float damage, bool weaponAttack = true) const;

    // The hero moves or has no target, and this weapon must stand still to strike.
    bool StopToAttack() const;
    float progress() const { return lastAttackTime / attackTimeBetween; }
    bool DualWield() const { return dualWield; }
    bool IsAttacking() const { return isAttacking; }
    PlayerController* owner() const;

    // Hit queries over `hitMask` (triggers ignored, at most 20 colliders looked at), each
    // enemy once, found through its collider's object or nearest ancestor.
    // A box centred at pos looking along dir, half extents (width/2, 5, length/2).
    std::vector<Damageable*> OverlapBox(const Vec3& pos, const Vec3& dir, float width, float length) const;
    // A vertical capsule of radius `range` from pos to pos + 5 up.
    std::vector<Damageable*> OverlapSphere(const Vec3& pos, float range) const;
    // The capsule, keeping enemies whose horizontal offset from pos is strictly within `angle`
    // degrees of dir (an enemy at pos counts as straight ahead).
    std::vector<Damageable*> OverlapCone(const Vec3& pos, const Vec3& dir, float range, float angle) const;

    // A projectile this weapon threw: destroyed at once when the weapon is disabled or ends.
    void TrackProjectile(GameObject* projectile);
    int LiveProjectileCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The strike cycle of the swinging weapons, one physics step: advances the clock (scaled
    // by attack speed), waits without a target, strikes with the second hand 20% into the
    // cooldown and with the main hand when it is full. The strikes answer whether they hit.
    void StepStrikeCycle(float step);
    virtual bool StrikeMainHand() { return false; }
    virtual bool StrikeSecondHand() { return false; }
    virtual void PlayHitEffects() {}

    PhysicsWorld* World() const;

private:
    std::vector<Damageable*> EnemiesOf(const std::vector<OverlapHit>& hits) const;
    void DestroyProjectiles();

    ScopedSubscription weaponsUpdate_;
    std::vector<Ref<GameObject>> projectiles_;
};

}  // namespace tl
