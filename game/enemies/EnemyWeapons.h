#pragma once
// What enemies hurt the hero with besides the melee strike: the shot of the ranged attack, a
// charged bow with its arrows (one arrow or a scattered volley), a self-driven sword swing, and
// the arrows that show where a jump will go. Every hit reaches the hero once per shot or swing.
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/assets/ZarnFunc.h"

namespace tl {

class Enemy;
class AnimationController;

// Flies straight without a range limit until it meets the hero, or until the fight it was shot
// in is over (its shooter's arena is gone): a miss must not fly on through the rest of the run.
class EnemyProjectile : public Component {
public:
    static constexpr float kHitRadius = 0.2f;
    Vec3 dir{0, 0, 1};
    float moveSpeed = 0;
    float damage = 0;
    LayerMask hitMask = 0;
    Ref<Enemy> owner;

    void Shoot(const Vec3& direction, float speed, float damageAmount, LayerMask mask, Enemy* shooter);

protected:
    void FixedUpdate() override;

private:
    Ref<GameObject> arena_;  ///< the shooter's parent when it shot
};

class EnemyArrow : public Component {
public:
    static constexpr float kMaxFlyDistance = 30.f;
    Ref<GameObject> projectileModel;  ///< optional, spun while flying
    float rotateSpeed = 0;
    Vec2 moveSpeedLims{10, 20};  ///< start and end speed, units/s
    float accelerateTime = 0.5f; ///< seconds (> 0)
    Curve accelerateCurve;
    float damage = 0;
    Vec3 dir{0, 0, 1};
    LayerMask hitMask = 0;
    Ref<Enemy> enemy;
    float flyTime = 0;
    float flyDistance = 0;

    float moveSpeed() const;
    void Shoot(const Vec3& direction, float damageAmount);

protected:
    void FixedUpdate() override;
};

class EnemyBow : public Component {
public:
    static constexpr float kVolleySpacing = 0.1f;  ///< seconds between the shots of a volley
    ZarnFuncFloat damage{1.f};  ///< bound, so the bow grows with the loops like the strikes
    int numberOfShots = 1;
    bool attackGround = false;
    float areaOfAttackRange = 0;  ///< scatter radius of a volley
    std::string arrowTemplate;    ///< an EnemyArrow template
    float chargeDuration = 1;
    float chargeTime = 0;
    bool isChargingAttack = false;
    float lastShootTime = -1000;
    float timeBetweenShots = 2;
    std::vector<Ref<GameObject>> arrows;
    Ref<Enemy> enemy;  ///< the bow's owner: a dead owner's bow does nothing

    bool IsReady() const;
    bool IsChargingAttack() const { return isChargingAttack; }
    float ChargingProgress() const { return chargeDuration > 0 ? chargeTime / chargeDuration : 1.f; }
    void ChargeAttack();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool OwnerFighting() const;
    void ShootArrow(const Vec3& target);
};

class EnemySword : public Component {
public:
    Ref<AnimationController> anim;
    float swingChargeUpDuration = 1;
    float swingChargeUpTime = 0;
    float timeBetweenSwings = 1;
    float lastSwing = -1000;
    float range = 3;
    ZarnFuncFloat damage{1.f};  ///< bound, so the sword grows with the loops like the strikes
    LayerMask hitMask = 0;
    bool isChargingAttack = false;
    Ref<Enemy> enemy;

    float ChargingProgress() const { return swingChargeUpDuration > 0 ? swingChargeUpTime / swingChargeUpDuration : 1.f; }
    bool IsChargingAttack() const { return isChargingAttack; }
    // Hits the hero once if it stands within range ahead of the sword; true when it did.
    bool Swing();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

class EnemyJumpPrediction : public Component {
public:
    Ref<AnimationController> anim;
    std::string arrowTemplate;  ///< the template of one arrow; copies go under this object
    std::vector<Ref<GameObject>> arrows;

    void SetShootPrediction(const std::vector<Vec3>& directions);
    void HidePrediction();
};

}  // namespace tl
