#pragma once
// The hero inside an arena: made by every arena load from the hero template and destroyed with
// the arena; a scene singleton, so enemies, weapons and pickups reach it through Instance().
// It takes the enemies' hits (invulnerable dash, dodge, shield, then health, which it shares
// with the board through PlayerHealth), picks the nearest enemy every physics step as the
// weapons' target, holds the weapons the run's perks grant, and counts experience and levels
// of this fight. It does not walk: it stays where the arena put it.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/framework/Singleton.h"

namespace tl {

class AnimationController;
class Damageable;
class HeroBar;
class PlayerWeaponBase;

class PlayerController : public SingletonScene<PlayerController> {
public:
    // Beyond this squared distance (12 units) the nearest enemy has strayed and is removed with
    // a 1000-damage weapon hit.
    static constexpr float kStrayDistanceSq = 160;
    static constexpr float kStrayDamage = 1000;
    static constexpr float kGameOverDelay = 1;  // s of game time from the killing hit
    static constexpr float kTurnSpeed = 720;    // degrees per second the hero turns to its target (physics step)

    enum class BuffTypes { Rage = 0, Frenzy = 1 };
    struct Buff {
        BuffTypes type = BuffTypes::Rage;
        float duration = 0;
        float startTime = 0;
        std::vector<float> values;
    };

    static inline Event<int, int> OnExperienceGained;     // experience, experienceToLevelUp
    static inline Event<int, int, int> OnLevelUp;         // experience, experienceToLevelUp, level
    static inline Event<> OnWeaponsUpdate;                // perks or talents changed
    static inline Event<> OnHeroDied;                     // the killing hit (pickups fly in)
    // What the killing hit opens 1 s later (the game-over popup, lost); installed by the game.
    static inline std::function<void()> showGameOverLost;
    // How many enemies the fight has registered (started or not); installed by the enemy
    // registry. Unset: the active enemies are counted.
    static inline std::function<int()> registeredEnemyCount;

    // --- designer-set (the hero template) ---
    float moveSpeed = 5;
    Ref<GameObject> playerModel;       // animation states "Die" and "Throw"
    Ref<HeroBar> healthBar, shieldBar;
    Ref<GameObject> targetCircle;      // states "Target" and "Hit" when it has a controller
    Ref<GameObject> thornsAura, luckBuff, frenzyBuff, rageBuff;

    // --- state of this hero ---
    float startMoveSpeed = 5;
    float shieldValue = 0;
    std::vector<Ref<PlayerWeaponBase>> weapons;
    int level = 0;
    int experience = 0;
    int experienceToLevelUp = 2;
    std::vector<Buff> buffs;
    bool isDoingUntnterruptable = false;
    bool isInvulnerable = false;
    bool isRage = false, isFrenzy = false;
    float lastRegenTickTime = 0;
    float rangeRadius = 0;  // the longest weapon reach, for the range circle
    Vec3 moveDirection{0, 0, 0};  // nothing steers the hero in a fight

    // --- queries ---
    static bool IsDead();
    static bool IsReady();
    static Vec3 Position();
    static Vec3 Velocity();
    static float maxHealth();
    static float health();
    bool IsMoving() const;
    // The way the hero faces, in world space: +z towards where it looks (its figure's face is
    // the figure's -z side). It turns towards the target by kTurnSpeed each physics step, and
    // weapons with rotateToPlayerForward take it, so swings go where the hero looks.
    Quat Facing() const { return facing_; }
    Vec3 MoveDirection() const { return moveDirection; }
    // The current target; none when it died or is gone since it was chosen.
    Damageable* ClosestEnemy() const;
    const std::vector<Ref<PlayerWeaponBase>>& Weapons() const { return weapons; }
    float levelupProgress() const { return static_cast<float>(experience) / static_cast<float>(experienceToLevelUp); }
    int MissingExperienceToLevelUp() const { return experienceToLevelUp - experience; }
    bool IsRage() const { return isRage; }
    bool IsFrenzy() const { return isFrenzy; }

    // --- operations ---
    static void StartArena();
    // Damage from an enemy; `attacker` is not used.
    void Hit(float damage, Component* attacker = nullptr);
    // Heals by what a hit stole, up to the maximum; a dead hero is not healed.
    void Lifesteal(float lifeStolen);
    void CollectedExperience(int amount);
    void StartUninterruptable(const Vec3& direction, bool invulnerable);
    void StopUninterruptable();
    void TargetCircleHitEffect();
    // Adds the weapon of `perkId` from the weapon catalogue unless one is held; false when the
    // catalogue has none.
    bool EnsureWeapon(const std::string& perkId);
    // Rereads perks and talents: health, move speed, shield, weapons, then OnWeaponsUpdate.
    void OnPerksChanged();
    // Chooses the nearest enemy (one physics step's targeting).
    void UpdateTarget();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Active() const;  // alive and ready
    void Die();
    void RefreshHealthBar();
    void ShowShield();
    void UpdateBuffs();
    void Regenerate();
    void PlayModelState(const char* state);
    // Without an animation controller: a short squash and stretch of the figure.
    void PunchModel();
    // One physics step's turn towards the target, handed to the figure and to the weapons that
    // follow the hero's look.
    void FaceTarget(float step);
    void ApplyFacing();
    void SetTargetCircle(bool shown, bool restart);

    Quat facing_{1, 0, 0, 0};
    Ref<Damageable> closestEnemy_;
    RoutineHandle punch_;
    Ref<Damageable> previouseClosestEnemy_;
    ScopedSubscription perksUpdated_;
};

// A bar over the hero (health or shield): the fill and the number it shows. The health bars of
// the screens derive from it; the base only keeps the values.
class HeroBar : public Component {
public:
    virtual void SetFill(float fillTo, float numberShown) {
        fill = fillTo;
        number = numberShown;
    }
    virtual void SetShown(bool shown) { gameObject()->SetActive(shown); }
    float fill = 1;
    float number = 0;
};

}  // namespace tl
