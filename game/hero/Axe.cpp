/*
 * Spins the weapon node in each physics step and strikes along its forward direction, and along
 * the opposite one with dual wielding. Update only refreshes isAttacking, which FixedUpdate does
 * not read. Both blades share enemyLastHits, so a strike by one also holds back the other.
 */
#include "game/hero/Axe.h"

#include <algorithm>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

void WeaponAxe::OnWeaponsChanged() {
    PlayerWeaponBase::OnWeaponsChanged();
    if (GameObject* second = dualWieldAxe.get()) second->SetActive(dualWield);
    if (GameObject* model = blades.get()) model->node().SetLocalScale(Vec3(attackRangeMultiplier));
}

void WeaponAxe::Update() {
    const PlayerController* hero = owner();
    isAttacking = hero && hero->ClosestEnemy() != nullptr;
}

void WeaponAxe::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady() || Damageable::ActiveCount() == 0) return;
    // Repeat keeps the fraction below 1: 0.98 plus 0.04 wraps to 0.02.
    rotation = math::Repeat(rotation + Time::fixedDeltaTime() * rpm * attackSpeedMultiplier, 1.f);
    node().SetRotation(math::Euler(0, rotation * 360.f, 0));
    const float now = Time::fixedTime();
    const Vec3 forward = node().forward();
    StrikeAlong(forward, now);
    if (dualWield) StrikeAlong(-forward, now);
}

void WeaponAxe::StrikeAlong(const Vec3& direction, float now) {
    enemyLastHits.erase(std::remove_if(enemyLastHits.begin(), enemyLastHits.end(),
                                       [](const EnemyHit& h) { return !h.enemy; }),
                        enemyLastHits.end());
    const float damage = GetDamage(baseDamage);
    // Time of a quarter turn at attack speed 1. The elapsed time is scaled below instead: at rpm 1
    // and multiplier 2 the quarter takes 0.125 s, and 0.125 * 2 equals this 0.25.
    const float window = 0.25f / rpm;
    for (Damageable* enemy : OverlapCone(node().position(), direction, range * attackRangeMultiplier, swipeAngle)) {
        auto record = std::find_if(enemyLastHits.begin(), enemyLastHits.end(),
                                   [&](const EnemyHit& h) { return h.enemy.get() == enemy; });
        // The same float clock on both sides: a hair's slack keeps a window of exactly n steps.
        if (record != enemyLastHits.end() && (now - record->hitTime) * attackSpeedMultiplier < window - kClockSlack)
            continue;
        // The hit may destroy the enemy, so a weak handle is tested before the record is written.
        // A dead enemy's old record goes in the next call's cleanup.
        Ref<Damageable> keep(enemy);
        HitEnemy(*enemy, damage);
        if (!keep) continue;  // destroyed by the hit
        if (record == enemyLastHits.end()) enemyLastHits.push_back({keep, now});
        else record->hitTime = now;
    }
}

}  // namespace tl
