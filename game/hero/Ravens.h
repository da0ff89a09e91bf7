#pragma once
// The ravens: a weapon without a perk of its own (given by its template name) whose raven circles
// over the hero, dives at the hero's target every few seconds, pecks it (a plain hit: no coin, no
// critical roll) and flies back to its circle. A storm raven circles wider and slower and, while
// circling, also strikes every enemy that touches it. The ravens are destroyed with their weapon
// (disabling it counts), as a weapon's projectiles are.
#include <string>
#include <vector>
#include "engine/scene/Component.h"
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class AnimationController;
class Collider;
class ProjectileRaven;

class WeaponRavens : public PlayerWeaponBase {
public:
    std::string ravenTemplate = "Weapons/Raven";
    std::vector<Ref<ProjectileRaven>> ravens;  ///< made on the first perk change

    const char* perkId() const override { return ""; }
    float Radius() const override { return 0; }
    // The base's rereading; makes the raven if there is none yet and puts it at the circle's start.
    void OnWeaponsChanged() override;
};

class ProjectileRaven : public Component {
public:
    enum class State { AtPlayer = 0, Attacking = 1, Returning = 2 };
    static constexpr float kTurnDegreesPerSecond = 720;
    static constexpr float kStrikeDistance = 0.1f;  ///< horizontal, to peck the target
    static constexpr float kHomeDistance = 0.5f;    ///< horizontal, to be back at the circle

    // --- designer-set (the raven template; limits as checked in content/weapons/Ravens.json) ---
    bool isRavenStorm = false;
    float timeBetweenAttacks = 3;  ///< s of fixed time from a return to the next dive (0..60)
    float damage = 3;              ///< a peck (0..100000)
    float stormDamage = 3;         ///< a storm raven's touch (0..100000)
    float idleHeight = 2;          ///< circle height over the hero (0..20)
    float attackHeight = 1;        ///< height over the target it pecks at (0..20)
    float attackMoveSpeed = 15;    ///< units per second (> 0)
    float returnMoveSpeed = 10;    ///< units per second (> 0)
    float idleRotateSpeed = 4;     ///< seconds per circle (> 0)
    float stormRotateSpeed = 1;
    float idleCircleSize = 0.75f;  ///< circle radius (0..20)
    float stormCircleSize = 1.5f;
    float idleAnimSpeed = 1, stormAnimSpeed = 2, returnAnimSpeed = 1.5f, attackAnimSpeed = 2;  ///< "Speed" (0..10)
    Ref<Collider> col;             ///< the storm raven's touch (a trigger)
    Ref<AnimationController> anim; ///< flaps; float parameter "Speed"

    // --- state ---
    float lastAttackTime = 0;  ///< fixed time of the last return
    State state = State::AtPlayer;
    float ravenOffset = 0;     ///< share of a circle ahead of the first raven
    Quat wantedRotation{1, 0, 0, 0};
    Ref<Damageable> attackTarget;
    Vec3 lastPos{0, 0, 0};

    void Init(WeaponRavens& owner);
    void SetOffset(float offset);
    WeaponRavens* owner() const { return owner_.get(); }
    // The point on its circle over the hero at fixed time `time`.
    Vec3 HomePoint(float time) const;
    float RotateSpeed() const { return isRavenStorm ? stormRotateSpeed : idleRotateSpeed; }
    float CircleSize() const { return isRavenStorm ? stormCircleSize : idleCircleSize; }
    float CircleAnimSpeed() const { return isRavenStorm ? stormAnimSpeed : idleAnimSpeed; }

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(Component* other) override;

private:
    void StepAtPlayer(float step);
    void StepAttacking(float step);
    void StepReturning(float step);
    void Return();
    void MoveTo(const Vec3& point, float speed, float step);
    void SetCollider(bool on);
    void SetAnimSpeed(float speed);

    Ref<WeaponRavens> owner_;
};

}  // namespace tl
