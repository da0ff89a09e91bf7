#pragma once
// An enemy: its health, the damage every hero weapon hit goes through (perk multiplier, crit,
// bleed, lifesteal, one coin per hit), damage over time, and death with its drops. Movement and
// attacks belong to its EnemyLogic. Created disabled and registered with the EnemyController;
// StartArena makes it fight.
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/hero/Damageable.h"

namespace tl {

class EnemyLogic;
class ParticleSystem;

class Enemy : public Damageable {
public:
    enum class EnemyType : int { Regular = 0, Elite = 1, Boss = 2 };
    using DebuffType = Damageable::DebuffType;

    struct Debuff {
        DebuffType type = DebuffType::Bleed;
        float duration = 0;   ///< seconds from startTime
        float startTime = 0;  ///< game time of the newest application
        int stacks = 0;       ///< 1 or more once applied
        // Bleed and Poison: [0] damage per stack per tick, [1] tick period (s), [2] last tick time.
        std::vector<float> values;
    };

    // Raised once per death, after the death chain started and before the body is hidden.
    static inline Event<Enemy&> OnEnemyDied;
    // Raised by every hit with the health it took (never more than was left) and what kind of
    // hit it was, before a killing hit's death: the run figures share the damage out by it.
    struct HealthLost {
        float amount = 0;
        bool weaponAttack = false;
        bool isDot = false;
    };
    static inline Event<const Enemy&, const HealthLost&> OnHealthLost;
    // Started, living enemies: what the hero targets and the weapons search.
    static inline std::vector<Enemy*> allEnemies;

    // --- designer values ---
    float startMaxHealth = 3;
    EnemyType enemyType = EnemyType::Regular;
    int experience = 1;   ///< experience pickups dropped
    int coins = 1;        ///< coin pickups dropped (only with the extra-gold-on-kill perk)
    int gems = 1;         ///< gem pickups dropped
    Color hitFlashColor = Color::White();
    Ref<ParticleSystem> deathEffects;  ///< played at death and left in the world (the puff)
    Ref<GameObject> enemyScaler;       ///< the visible body: punched and flashed on hits, hidden at death
    Ref<ParticleSystem> hitEffect;     ///< optional, played on every hit
    Ref<GameObject> stunEffect;        ///< shown while stunned

    // --- state ---
    float maxHealth = 3;
    float health = 3;
    std::vector<Debuff> debuffs;
    Ref<EnemyLogic> enemyLogic;
    bool isDead = false;
    bool isStunned = false;
    float slowMultiplier = 1;

    bool IsDead() const override { return isDead; }
    // Stunned by a debuff record or while the behaviour's stun runs.
    bool IsStunned() const;
    float SlowMultiplier() const { return slowMultiplier; }

    // Faces the hero's side (yaw 180) and enables the logic and the enemy itself.
    void StartArena();
    // The single entry for damage: weapon hits with weaponAttack, debuff ticks with isDot.
    void Hit(float damage, bool weaponAttack, bool isDot = false) override;
    void Stun(float duration) override;
    void Knockback(const Vec3& direction, float distance, float duration) override;
    // The bleed perk after a weapon hit of `damage` (its final value).
    void AddDebuffs(float damage);
    // Adds or refreshes a damage-over-time debuff: a new lifetime, one stack more up to
    // stackMax, and the per-stack damage reset to damage x damageMult.
    void AddStackingDOTDebuff(DebuffType debuffType, float duration, float frequency, float damage, float damageMult,
                              int stackMax) override;
    const Debuff* FindDebuff(DebuffType type) const;
    void Died();
    // Out of play (fallen below its island, where nothing can reach it): it dies as any enemy
    // does, so the fight can end, but drops nothing and starts no death chain.
    void FellOutOfPlay();

    // Seconds between death and the removal of the body.
    static constexpr float kBodyLifetimeAfterDeath = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateDebuffs();
    // `killed`: by the hero, with the elite's reward and the drops.
    void Die(bool killed);
    void DropPickups(const Vec3& at);
};

std::string ToString(Enemy::EnemyType type);

}  // namespace tl
