/*
 * Turns hits into lost health, debuffs and, once health runs out, a single death. Weapon hits and
 * damage-over-time ticks both pass through Hit, but only weapon hits are resolved on the hero's
 * side and can add bleed, so a tick does not feed further stacks. Update runs the debuffs, and a
 * tick may kill the enemy in the middle of that loop. isDead is the shared guard: Die sets it
 * first, and later damage, stuns, knockback and debuffs return at once. Enabling the enemy puts it
 * in allEnemies; disabling or death takes it out.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/board/MainBoard.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyLogicStates.h"
#include "game/feedback/FeedbackManager.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/rewards/Reward.h"

namespace tl {

namespace {

constexpr float kYaw180 = 180.f;
constexpr float kHitPunchSeconds = 0.35f;
constexpr float kHitPunchScale = 1.5f;
constexpr int kKillCurrencyAmount = 15;

// The run's perk effects; neutral numbers before the perks exist (a fight outside a run).
const PerkEffects& Perks_() {
    // Shared fallback, so callers can read perk fields without a null check.
    static const PerkEffects none;
    PlayerPerks* perks = PlayerPerks::IfPresent();
    return perks ? static_cast<const PerkEffects&>(*perks) : none;
}

bool IsDamageOverTime(Enemy::DebuffType t) { return t == Enemy::DebuffType::Bleed || t == Enemy::DebuffType::Poison; }

}  // namespace

std::string ToString(Enemy::EnemyType type) {
    switch (type) {
        case Enemy::EnemyType::Regular: return "Regular";
        case Enemy::EnemyType::Elite: return "Elite";
        case Enemy::EnemyType::Boss: return "Boss";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Regular";
}

void Enemy::Awake() {
    enemyLogic = GetComponent<EnemyLogic>();
    if (EnemyController* registry = EnemyController::Instance()) registry->AddEnemy(*this);
    // The multiplier is read once, at creation: a start value of 3 with a multiplier of 2 gives 6.
    maxHealth = startMaxHealth * MainBoard::HealthMultiplier();
    health = maxHealth;
    EnemyHealthBar::Get().SetFill(*this, 1.f, -1.f, 0.f, false, false);
    if (stunEffect) stunEffect->SetActive(false);
    // Inert until an arena (or a spawner) starts it.
    if (enemyLogic) enemyLogic->SetEnabled(false);
    SetEnabled(false);
}

void Enemy::OnEnable() {
    // Keeps one entry per enemy, because OnDisable and Die each erase a single entry.
    if (std::find(allEnemies.begin(), allEnemies.end(), this) == allEnemies.end()) allEnemies.push_back(this);
    if (!isDead) JoinActive();
}

void Enemy::OnDisable() {
    auto it = std::find(allEnemies.begin(), allEnemies.end(), this);
    if (it != allEnemies.end()) allEnemies.erase(it);
    LeaveActive();
}

void Enemy::StartArena() {
    if (isDead) return;
    node().SetLocalRotation(math::AngleAxis(kYaw180, math::Up()));
    if (enemyLogic) enemyLogic->SetEnabled(true);
    // Enabling runs OnEnable, which lists the enemy as a target.
    SetEnabled(true);
}

void Enemy::Update() {
    UpdateDebuffs();
    // The body turns through the logic's model, never through the root (set only when something
    // turned it: a change of pose re-marks the whole figure).
    static const Quat facing = math::AngleAxis(kYaw180, math::Up());
    if (node().localRotation() != facing) node().SetLocalRotation(facing);
}

void Enemy::Hit(float damage, bool weaponAttack, bool isDot) {
    if (isDead) return;
    EnemyHero& hero = EnemyHero::Get();
    const PerkEffects& perks = Perks_();
    bool crit = false;
    if (weaponAttack) {
        // The coin, the perk multiplier and the crit roll are the hero's side of the hit.
        const ResolvedHit resolved = WeaponHit::Resolve(damage, *this);
        damage = resolved.damage;
        crit = resolved.crit;
        // Comes after the hit is resolved, so bleed is based on the final damage, crit included.
        AddDebuffs(damage);
    }
    // Uses the whole damage, not just the health that was left: 10 damage with a lifestealPercent
    // of 0.2 passes on 2, even if the enemy had 1 health. Ticks count too.
    if (perks.lifesteal.hasLifesteal && !hero.IsDead()) hero.Lifesteal(damage * perks.lifesteal.lifestealPercent);
    if (ParticleSystem* fx = hitEffect.get()) {
        if (hero.Present()) fx->node().LookAt(hero.Position(), math::Up());
        fx->Play();
    }
    if (GameObject* body = enemyScaler.get()) {
        FeedbackManager::Scale(body, kHitPunchSeconds, kHitPunchScale, false);
        FeedbackManager::Flash(body, hitFlashColor);
    }
    // Raised before health is reduced, so the clamp can see what was left: 5 damage at 2 health
    // reports 2.
    if (OnHealthLost.HasSubscribers())
        OnHealthLost.Invoke(*this, HealthLost{std::clamp(damage, 0.f, std::max(0.f, health)), weaponAttack, isDot});
    health -= damage;
    Log::Debug("DID CRIT ? : " + ToText(crit));
    EnemyHealthBar::Get().SetFill(*this, maxHealth > 0 ? health / maxHealth : 0.f, -1.f, damage, isDot, crit);
    // Reported before Died, while the enemy is still listed and its body still shown; the kill is
    // passed as a flag.
    WeaponHit::Report(*this, damage, crit, isDot, weaponAttack, health <= 0);
    if (health <= 0) Died();
}

bool Enemy::IsStunned() const {
    const EnemyLogic* logic = enemyLogic.get();
    const EnemyLogicStun* stun = logic ? logic->stunState.get() : nullptr;
    // Enemy::Stun only forwards to the logic, so the running state is asked as well as the flag.
    return isStunned || (stun && stun->IsRunning());
}

void Enemy::Stun(float duration) {
    if (isDead) return;
    if (EnemyLogic* logic = enemyLogic.get()) logic->Stun(duration);
}

void Enemy::Knockback(const Vec3& direction, float distance, float duration) {
    if (isDead) return;
    if (EnemyLogic* logic = enemyLogic.get()) logic->Knockback(direction, distance, duration);
}

void Enemy::AddDebuffs(float damage) {
    const PerkEffects& perks = Perks_();
    if (!perks.bleed.hasBleed) return;
    AddStackingDOTDebuff(DebuffType::Bleed, perks.bleed.duration, perks.bleed.frequency, damage,
                         perks.bleed.damageMultiplier, perks.bleed.stacks);
}

void Enemy::AddStackingDOTDebuff(DebuffType debuffType, float duration, float frequency, float damage, float damageMult,
                                 int stackMax) {
    if (isDead) return;
    // There is one record per debuff type; applying the type again refreshes that record.
    auto it = std::find_if(debuffs.begin(), debuffs.end(), [&](const Debuff& d) { return d.type == debuffType; });
    if (it == debuffs.end()) {
        debuffs.push_back(Debuff{});
        it = std::prev(debuffs.end());
    }
    Debuff& d = *it;
    const float now = Time::time();
    d.type = debuffType;
    d.duration = duration;
    d.startTime = now;
    // An applied debuff holds at least one stack, whatever cap a weapon or perk passes.
    d.stacks = std::max(1, std::min(d.stacks + 1, stackMax));
    // The newest hit sets the damage of every stack: after hits of 10 and then 4 with a multiplier
    // of 0.5, two stacks deal 2 each, 4 per tick.
    const float perTick = damage * damageMult;
    // From the second stack on, the last tick time in values[2] is kept, so further hits do not
    // push the next tick back.
    if (d.stacks != 1 && d.values.size() >= 3) {
        d.values[0] = perTick;
        d.values[1] = frequency;
    } else {
        d.values = {perTick, frequency, now};
    }
}

const Enemy::Debuff* Enemy::FindDebuff(DebuffType type) const {
    for (const Debuff& d : debuffs)
        if (d.type == type) return &d;
    return nullptr;
}

void Enemy::UpdateDebuffs() {
    const float now = Time::time();
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (size_t i = debuffs.size(); i-- > 0;) {
        if (isDead) return;  // a tick killed it: its debuffs died with it
        Debuff& d = debuffs[i];
        if (IsDamageOverTime(d.type) && d.values.size() >= 3 && now - d.values[2] > d.values[1]) {
            // Advances by one period rather than to the current time, which keeps the rhythm: with
            // a period of 0.5 and a last tick at 10.0, a frame at 10.52 ticks and stores 10.5.
            // After a long frame, missed ticks follow one per update.
            d.values[2] += d.values[1];
            const float tick = d.values[0] * static_cast<float>(d.stacks);
            Hit(tick, false, true);
            // A killing tick has cleared the list in Die, so index i no longer exists.
            if (isDead) return;
        }
        // Looked up again because Hit raises events, and a handler that adds a debuff could
        // reallocate the vector and leave d dangling.
        Debuff& live = debuffs[i];
        // Checked after the tick, so a tick due in the expiring frame still lands.
        if (now > live.startTime + live.duration) {
            if (live.type == DebuffType::Slow) slowMultiplier = 1;
            if (live.type == DebuffType::Stun) {
                isStunned = false;
                if (stunEffect) stunEffect->SetActive(false);
            }
            debuffs.erase(debuffs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Enemy::Died() { Die(true); }

void Enemy::FellOutOfPlay() {
    if (isDead) return;
    // Nothing was won: no loot, and no death chain calling others up down there.
    if (EnemyLogic* logic = enemyLogic.get()) logic->deathEvents.Reset();
    Die(false);
}

void Enemy::Die(bool killed) {
    if (isDead) return;
    // Set before anything else, so a hit or death call made from the effects and events below
    // returns early.
    isDead = true;
    debuffs.clear();
    if (ParticleSystem* puff = deathEffects.get()) {
        puff->Play();
        puff->node().SetParent(nullptr, true);  // outlives the body
    }
    if (killed) {
        EnemyHero& hero = EnemyHero::Get();
        if (enemyType == EnemyType::Elite) {
            Perks::killedElite = true;
            // Must come before DropPickups, which reads experience: an elite worth 5 drops 12 when
            // the hero lacks 12 for the next level.
            experience = std::max(experience, hero.MissingExperienceToLevelUp());
        }
        DropPickups(node().position() + math::Up());
    }
    if (EnemyLogic* logic = enemyLogic.get()) logic->OnDeath();
    auto it = std::find(allEnemies.begin(), allEnemies.end(), this);
    // Removed before the event, so handlers that walk allEnemies do not meet the dead enemy.
    if (it != allEnemies.end()) allEnemies.erase(it);
    LeaveActive();
    OnEnemyDied.Invoke(*this);
    if (GameObject* body = enemyScaler.get()) body->SetActive(false);
    GameObject::Destroy(gameObject(), kBodyLifetimeAfterDeath);
}

void Enemy::DropPickups(const Vec3& at) {
    EnemyRewards& rewards = EnemyRewards::Get();
    // Each pickup is worth 1 experience, while each coin or gem pickup is worth 15, so 2 gem
    // pickups give 30. A count of zero drops nothing.
    for (int i = 0; i < experience; ++i) rewards.SpawnPickup(at, Reward{RewardType::Experience, CurrencyType::Coins, 1});
    if (Perks_().extraGoldKills.hasPerk)
        for (int i = 0; i < coins; ++i) rewards.SpawnPickup(at, Reward{RewardType::Currency, CurrencyType::Coins, kKillCurrencyAmount});
    for (int i = 0; i < gems; ++i) rewards.SpawnPickup(at, Reward{RewardType::Currency, CurrencyType::Gems, kKillCurrencyAmount});
}

}  // namespace tl
