#pragma once
// The axe: a blade that spins about the hero while any enemy fights, striking every enemy its
// cone sweeps over (a second blade opposite with dual wielding). An enemy is struck at most
// once per quarter turn, by either blade; the axe keeps no cooldown clock and knocks nothing
// back. It has no perk of its own.
#include <vector>
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class WeaponAxe : public PlayerWeaponBase {
public:
    struct EnemyHit {
        Ref<Damageable> enemy;
        float hitTime = 0;  // game time of the last strike
    };

    float rpm = 1;                 // turns per second (0.05..10)
    Ref<GameObject> dualWieldAxe;  // the second blade, shown only when dual wielding
    Ref<GameObject> blades;        // the spinning model, scaled with the reach
    float range = 3;               // reach before attackRangeMultiplier
    float swipeAngle = 45;         // half-width of a blade's cone, degrees
    float baseDamage = 1;
    std::vector<EnemyHit> enemyLastHits;
    float rotation = 0;            // fraction of a turn, [0, 1)

    const char* perkId() const override { return ""; }
    float Radius() const override { return range * attackRangeMultiplier; }
    void OnWeaponsChanged() override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void StrikeAlong(const Vec3& direction, float now);
};

}  // namespace tl
