#pragma once
// What the enemies need from pieces that are built on top of them: the fighting hero (whose
// code targets enemies, so it cannot be below them), the pickups that a kill drops and the bars
// over an enemy. Each owner derives from its interface, overrides what it provides and installs
// it (`EnemyHero::Install(std::make_shared<HeroLink>())`); what is installed belongs to the
// current engine. Until then a call logs "Enemy link not connected: <name>" once per engine and
// name and answers neutrally: no hero (nothing to hit, nothing to chase), no drops, no bar.
#include "engine/core/Math.h"
#include "game/board/BoardSeam.h"

namespace tl {

class Enemy;
class GameObject;
struct Reward;

// The hero inside the arena.
class EnemyHero : public BoardSeam<EnemyHero> {
public:
    virtual ~EnemyHero() = default;
    // Whether a hero stands in the arena now.
    virtual bool Present();
    virtual Vec3 Position();
    virtual bool IsDead();
    // The hero's root object: a collider on it or below it belongs to the hero.
    virtual GameObject* HeroObject();
    // Damage intake (dodge and shield are the hero's own rules); called once per strike.
    virtual void Hit(float damage, Enemy* attacker);
    virtual void Lifesteal(float lifeStolen);
    virtual int MissingExperienceToLevelUp();
    // The crit chance the talent cards give (0 without the card).
    virtual float TalentCritChance();
};

// Pickups and the coin a weapon hit is worth.
class EnemyRewards : public BoardSeam<EnemyRewards> {
public:
    virtual ~EnemyRewards() = default;
    // A pickup from the pool, started at `position` with its reward.
    virtual void SpawnPickup(const Vec3& position, const Reward& reward);
    // The short coin effect of a weapon hit at `position`, turned to `lookAt` (the camera).
    virtual void CoinHitFx(const Vec3& position, const Vec3& lookAt);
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
