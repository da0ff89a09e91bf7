#pragma once
// What the enemies reach of the pieces around them: the fighting hero, the pickups that a kill
// drops and the bar over an enemy. The defaults are the real pieces where they exist (the hero is
// the arena's PlayerController); the pickups and bars are installed by their owners
// (`EnemyRewards::Install(std::make_shared<Pickups>())`), which sit above the enemies. What is
// installed belongs to the current engine. A missing piece logs "Enemy link not connected:
// <name>" once per engine and name and answers neutrally: no drops, no bar. Tests install
// stand-ins.
#include "engine/core/Math.h"
#include "game/board/BoardSeam.h"

namespace tl {

class Enemy;
class GameObject;
struct Reward;

// The hero inside the arena. Default: the arena's PlayerController.
class EnemyHero : public BoardSeam<EnemyHero> {
public:
    virtual ~EnemyHero() = default;
    // Whether a hero stands in the arena now.
    virtual bool Present();
    virtual Vec3 Position();
    virtual bool IsDead();
    // The hero's root object: a collider on it or below it belongs to the hero.
    virtual GameObject* HeroObject();
    // Damage intake (invulnerability, dodge and shield are the hero's own rules); called once
    // per strike, shot or arrow.
    virtual void Hit(float damage, Enemy* attacker);
    virtual void Lifesteal(float lifeStolen);
    virtual int MissingExperienceToLevelUp();
};

// Pickups a kill drops.
class EnemyRewards : public BoardSeam<EnemyRewards> {
public:
    virtual ~EnemyRewards() = default;
    // A pickup from the pool, started at `position` with its reward.
    virtual void SpawnPickup(const Vec3& position, const Reward& reward);
};

// The bar and damage numbers over an enemy.
class EnemyHealthBar : public BoardSeam<EnemyHealthBar> {
public:
    virtual ~EnemyHealthBar() = default;
    // fill 0..1; number -1 shows none; damage 0 shows no damage number.
    virtual void SetFill(Enemy& enemy, float fill, float number, float damage, bool isDot, bool wasCrit);
};

// Logs "Enemy link not connected: <name>" the first time in this engine.
void ReportUnconnectedEnemyLink(const char* name);

}  // namespace tl
