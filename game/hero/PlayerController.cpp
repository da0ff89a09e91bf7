/*
 * Drives the hero through three steps: the fixed step picks a target and turns towards it, the
 * frame step expires buffs, aligns weapons and regenerates, and the late step puts the circle on
 * the target. The first two wait for StartArena and stop at death or, for targeting, during an
 * uninterruptable action. Health is kept in PlayerHealth and the dead and ready flags in the
 * engine context, which is why they can be asked for without a hero. Perk changes come in through
 * OnPerksChanged, which rebuilds speed, shield, weapons and reach from base values.
 */
#include "game/hero/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include "engine/anim/AnimationController.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroTalents.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/HeroContent.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/perks/PerkIds.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

namespace {

// Class-wide state of whichever hero exists; every engine starts with none.
struct HeroState {
    bool isDead = false;
    bool isReady = false;
};
HeroState& State() { return EngineContext::Current().Get<HeroState>(); }

// The figure looks along its -z: its rotation is the hero's facing turned half round.
const Quat kFigureTurn = math::AngleAxis(180, math::Up());

// Falls back to a default set of effects when no perks object exists, so callers need no null
// check.
const PerkEffects& Effects() {
    static const PerkEffects kNone{};
    const PlayerPerks* p = PlayerPerks::Instance();
    return p ? static_cast<const PerkEffects&>(*p) : kNone;
}

}  // namespace

bool PlayerController::IsDead() { return State().isDead; }
bool PlayerController::IsReady() { return State().isReady; }
void PlayerController::StartArena() { State().isReady = true; }

// The origin when there is no hero.
Vec3 PlayerController::Position() {
    PlayerController* hero = IfPresent();
    return hero ? hero->node().position() : Vec3{0, 0, 0};
}

// Derived from the move direction and speed, not measured from how far the hero has moved.
Vec3 PlayerController::Velocity() {
    PlayerController* hero = IfPresent();
    return hero ? hero->MoveDirection() * hero->moveSpeed : Vec3{0, 0, 0};
}

float PlayerController::maxHealth() { return PlayerHealth::maxHealth(); }
float PlayerController::health() { return PlayerHealth::health(); }

bool PlayerController::IsMoving() const { return math::Magnitude(moveDirection) > 0.1f; }

// Checked again on each call, because the enemy may have died or become untargetable since
// UpdateTarget chose it.
Damageable* PlayerController::ClosestEnemy() const {
    Damageable* d = closestEnemy_.get();
    return d && d->IsTargetable() ? d : nullptr;
}

bool PlayerController::Active() const { return !IsDead() && IsReady(); }

void PlayerController::Awake() {
    SingletonScene<PlayerController>::Awake();
    // Keeps the unmultiplied speed; OnPerksChanged applies the talent multiplier to this value.
    startMoveSpeed = moveSpeed;
    // ApplyFacing poses the model as facing_ times a half turn. Another half turn completes the
    // circle, so this recovers the facing from the model's pose.
    if (GameObject* model = playerModel.get()) facing_ = model->node().rotation() * kFigureTurn;
    else facing_ = node().rotation();
    // Clears what an earlier hero left in the context, so this one starts alive but idle until
    // StartArena.
    State() = HeroState{};
    PlayerHealth::PrepHealth();
    RefreshHealthBar();
    if (HeroBar* bar = shieldBar.get()) bar->SetShown(false);
    shieldValue = Effects().shield.shield;
    if (shieldValue > 0) ShowShield();
    SetTargetCircle(false, false);
}

void PlayerController::OnEnable() {
    perksUpdated_ = PlayerPerks::OnPerksUpdated.SubscribeScoped(LifetimeToken(), [this] { OnPerksChanged(); });
    // Perks may have changed while nothing was subscribed, so the current ones are applied at
    // once.
    OnPerksChanged();
}

void PlayerController::OnDisable() { perksUpdated_.Reset(); }

void PlayerController::RefreshHealthBar() {
    if (HeroBar* bar = healthBar.get()) bar->SetFill(health() / maxHealth(), health());
}

void PlayerController::ShowShield() {
    HeroBar* bar = shieldBar.get();
    if (!bar) return;
    const float full = Effects().shield.shield;
    bar->SetShown(true);
    // A full value of zero would divide by zero, so the bar is drawn empty instead.
    bar->SetFill(full > 0 ? shieldValue / full : 0.f, shieldValue);
}

void PlayerController::OnPerksChanged() {
    const PerkEffects& e = Effects();
    PlayerHealth::SetHealth(e);  // a second recomputation after the perks' own changes nothing
    RefreshHealthBar();
    const HeroTalents& talents = HeroTalents::Current();
    // Always starts from startMoveSpeed, so running this again does not compound the multiplier.
    moveSpeed = (talents.hasMoveSpeed ? talents.moveSpeedMultiplier : 1.f) * startMoveSpeed;
    // Any perk change refills the shield to its full value, whatever had been used up.
    shieldValue = e.shield.shield;
    if (shieldValue > 0) ShowShield();
    const std::pair<bool, const char*> perkWeapons[] = {
        {e.rock.hasRock, PerkIds::Rock},           {e.spear.hasSpear, PerkIds::Spear},
        {e.club.hasClub, PerkIds::Club},           {e.boneClub.hasBoneClub, PerkIds::BoneClub},
        {e.boomerang.hasBoomerang, PerkIds::Boomerang}, {e.blowPipe.hasBlowPipe, PerkIds::BlowPipe}};
    for (const auto& [has, id] : perkWeapons)
        if (has) EnsureWeapon(id);
    if (GameObject* aura = thornsAura.get()) aura->SetActive(false);
    // Goes out before the radii are read below, so a range that a listener changes is counted in
    // rangeRadius.
    OnWeaponsUpdate.Invoke();
    if (GameObject* luck = luckBuff.get()) luck->SetActive(false);
    rangeRadius = 0;
    for (const Ref<PlayerWeaponBase>& w : weapons)
        if (w) rangeRadius = std::max(rangeRadius, w->Radius());
}

// Makes sure one weapon for the perk is listed, trying the list, then the hero's children, then a
// new instance from the template. Returns false when the perk has no template or the template
// holds no weapon. Calling it again for a perk already served adds nothing.
bool PlayerController::EnsureWeapon(const std::string& perkId) {
    // References to destroyed weapons go first, so the loop below can dereference each entry.
    weapons.erase(std::remove_if(weapons.begin(), weapons.end(), [](const Ref<PlayerWeaponBase>& w) { return !w; }),
                  weapons.end());
    for (const Ref<PlayerWeaponBase>& w : weapons)
        if (perkId == w->perkId()) return true;
    // The template may carry weapons that are not listed yet.
    for (PlayerWeaponBase* w : gameObject()->GetComponentsInChildren<PlayerWeaponBase>(true))
        if (perkId == w->perkId()) {
            weapons.emplace_back(w);
            return true;
        }
    const std::string path = WeaponTemplateFor(perkId);
    if (path.empty()) return false;
    GameObject* go = Resources::Instantiate(path, node().position(), node().rotation(), &node());
    PlayerWeaponBase* weapon = go ? go->GetComponent<PlayerWeaponBase>() : nullptr;
    if (!weapon) {
        Log::Error("Weapon template has no weapon: " + path);
        if (go) GameObject::DestroyImmediate(go);
        return false;
    }
    weapons.emplace_back(weapon);
    return true;
}

// Damage passes the checks in order: invulnerability, enemies present, dodge, shield, health. A
// dodged hit therefore costs no shield, and the dead check at the top keeps later hits from
// starting Die again.
void PlayerController::Hit(float damage, Component* /*attacker*/) {
    if (IsDead() || isInvulnerable) return;
    // An installed counter takes precedence over the active list. With no enemies registered the
    // hit is dropped.
    const int registered = registeredEnemyCount ? registeredEnemyCount() : Damageable::ActiveCount();
    if (registered == 0) return;
    const PerkEffects& e = Effects();
    if (e.dodge.hasDodge && Random::Value() < e.dodge.dodgeChance) return;
    if (shieldValue > 0) {
        const float old = shieldValue;
        // The old shield value is needed for both results: shield 5 against damage 8 leaves shield
        // 0 and 3 for health, while damage 2 leaves shield 3 and nothing for health.
        shieldValue = std::max(old - damage, 0.f);
        damage = std::max(damage - old, 0.f);
        if (e.shield.shield > 0) ShowShield();
    }
    PlayerHealth::Health().value(health() - damage);
    RefreshHealthBar();
    if (health() <= 0) Die();
}

void PlayerController::Die() {
    PlayModelState("Die");
    // Set before OnHeroDied goes out, so listeners that ask IsDead get true.
    State().isDead = true;
    // A dead hero aims at nothing: the target may bleed out and vanish under the circle.
    closestEnemy_.Reset();
    previouseClosestEnemy_.Reset();
    SetTargetCircle(false, false);
    OnHeroDied.Invoke();
    // The callback captures nothing of the hero, so it does not depend on this object still
    // existing, and it looks up the screen handler only when the delay ends.
    RoutineHelper::DelayedCall(kGameOverDelay, [] {
        if (showGameOverLost) showGameOverLost();
        else Log::Error("Hero died: no game-over screen installed");
    });
}

void PlayerController::Lifesteal(float lifeStolen) {
    if (IsDead()) return;
    // Capped at the maximum, so stolen life beyond full health is lost.
    PlayerHealth::Health().value(std::min(health() + lifeStolen, maxHealth()));
    RefreshHealthBar();
}

void PlayerController::CollectedExperience(int amount) {
    if (IsDead()) return;
    experience += amount;
    // Sent before any level-up, so the total passed here can exceed the threshold.
    OnExperienceGained.Invoke(experience, experienceToLevelUp);
    if (experience < experienceToLevelUp) return;
    ++level;
    // The surplus carries over: 8 held plus 5 gained against a need of 10 leaves 3 towards the
    // next level.
    experience -= experienceToLevelUp;
    // The product is truncated to a whole number: 10 becomes 15, then 22.
    experienceToLevelUp = static_cast<int>(static_cast<float>(experienceToLevelUp) * 1.5f);
    OnLevelUp.Invoke(experience, experienceToLevelUp, level);
}

// While the flag is set FixedUpdate neither retargets nor turns the hero, so the facing set here
// holds until StopUninterruptable.
void PlayerController::StartUninterruptable(const Vec3& direction, bool invulnerable) {
    isDoingUntnterruptable = true;
    isInvulnerable = invulnerable;
    const Vec3 flat{direction.x, 0, direction.z};
    // A zero or purely vertical direction gives no heading, so the old facing stays.
    if (math::Magnitude(flat) > 1e-4f) {
        facing_ = math::LookRotation(flat);  // the action faces its way at once
        ApplyFacing();
    }
}

void PlayerController::StopUninterruptable() {
    isDoingUntnterruptable = false;
    isInvulnerable = false;
}

void PlayerController::PlayModelState(const char* state) {
    GameObject* model = playerModel.get();
    AnimationController* anim = model ? model->GetComponent<AnimationController>() : nullptr;
    if (anim && anim->HasState(state)) anim->Play(state, 0);
    else if (model && std::string_view(state) == "Throw") PunchModel();
}

void PlayerController::PunchModel() {
    GameObject* model = playerModel.get();
    if (!model || punch_) return;  // one punch at a time, also for a fan of rocks
    // The callbacks hold a reference instead of the raw pointer, since the model may be destroyed
    // during the punch.
    Ref<GameObject> ref(model);
    punch_ = RoutineHelper::Lerp(
        0.18f,
        [ref](float t) {
            // Half a sine wave: no change at either end, and at the midpoint the model is 1.12
            // wide and 0.9 high.
            const float s = std::sin(t * 3.14159265f);
            if (ref) ref->node().SetLocalScale({1 + 0.12f * s, 1 - 0.1f * s, 1 + 0.12f * s});
        },
        [this, ref] {
            if (ref) ref->node().SetLocalScale(Vec3(1));
            // Clearing the handle lets the next punch start.
            punch_ = RoutineHandle{};
        },
        {.owner = this});
}

void PlayerController::FaceTarget(float step) {
    Damageable* target = ClosestEnemy();
    if (!target) return;
    Vec3 to = target->Position() - node().position();
    // Height is dropped so the hero turns about the up axis only and does not tilt towards higher
    // or lower enemies.
    to.y = 0;
    if (math::Magnitude(to) < 1e-4f) return;
    // The turn is limited by the step's length, so a new target is faced gradually, unlike the
    // instant turn in StartUninterruptable.
    facing_ = math::RotateTowards(facing_, math::LookRotation(to), kTurnSpeed * step);
    ApplyFacing();
}

// Weapons take the bare facing, since the half turn belongs to the figure alone.
void PlayerController::ApplyFacing() {
    if (GameObject* model = playerModel.get()) model->node().SetRotation(facing_ * kFigureTurn);
    for (const Ref<PlayerWeaponBase>& w : weapons)
        if (PlayerWeaponBase* weapon = w.get(); weapon && weapon->rotateToPlayerForward) weapon->node().SetRotation(facing_);
}

void PlayerController::SetTargetCircle(bool shown, bool restart) {
    GameObject* circle = targetCircle.get();
    if (!circle) return;
    circle->SetActive(shown);
    // The animation is started only after the circle has been made active.
    if (!shown || !restart) return;
    if (auto* anim = circle->GetComponent<AnimationController>(); anim && anim->HasState("Target")) anim->Play("Target", 0);
}

void PlayerController::TargetCircleHitEffect() {
    GameObject* circle = targetCircle.get();
    if (auto* anim = circle ? circle->GetComponent<AnimationController>() : nullptr; anim && anim->HasState("Hit"))
        anim->Play("Hit", 0);
}

void PlayerController::UpdateTarget() {
    closestEnemy_.Reset();
    float best = std::numeric_limits<float>::max();
    const Vec3 here = node().position();
    // A snapshot: the stray hit below may kill an enemy and change the list.
    const std::vector<Ref<Damageable>> enemies = Damageable::Active();
    for (const Ref<Damageable>& ref : enemies) {
        Damageable* enemy = ref.get();
        if (!enemy || !enemy->IsTargetable()) continue;
        const Vec3 offset = enemy->Position() - here;
        // Squared distance is enough for comparing and saves the root; kStrayDistanceSq is squared
        // to match.
        const float d = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // The strict comparison keeps the earlier entry when two are equally far.
        if (d < best) {
            closestEnemy_ = enemy;
            best = d;
        }
        if (best > kStrayDistanceSq) {
            if (Damageable* far = closestEnemy_.get()) far->Hit(kStrayDamage, true);
            // A removed stray is no target; the next entries choose afresh.
            if (Damageable* far = closestEnemy_.get(); !far || !far->IsTargetable()) {
                closestEnemy_.Reset();
                best = std::numeric_limits<float>::max();
            }
        }
    }
    Damageable* target = ClosestEnemy();
    if (target) {
        // Restarting only on a new target keeps the animation from beginning again in each fixed
        // step.
        if (target != previouseClosestEnemy_.get()) SetTargetCircle(true, true);
    } else {
        SetTargetCircle(false, false);
    }
    previouseClosestEnemy_ = target;
}

void PlayerController::FixedUpdate() {
    if (!Active() || isDoingUntnterruptable) return;
    UpdateTarget();
    FaceTarget(Time::fixedDeltaTime());
}

void PlayerController::UpdateBuffs() {
    const float now = Time::time();
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = buffs.size(); i-- > 0;) {
        if (buffs[i].startTime + buffs[i].duration >= now) continue;
        GameObject* visual = nullptr;
        if (buffs[i].type == BuffTypes::Frenzy) {
            isFrenzy = false;
            visual = frenzyBuff.get();
        } else {
            isRage = false;
            visual = rageBuff.get();
        }
        if (visual) visual->SetActive(false);
        buffs.erase(buffs.begin() + static_cast<long>(i));
    }
}

void PlayerController::Regenerate() {
    const HeroTalents& talents = HeroTalents::Current();
    // Healing stops at a share of the maximum. With a maximum of 100, a share of 0.5 and 3 per
    // second, health 49 rises to 50, not 52.
    if (!talents.hasRegen || health() / maxHealth() >= talents.maxRecoverPercent) return;
    const float now = Time::time();
    // The stamp moves only on a tick, so ticks are more than a second apart.
    if (now - lastRegenTickTime <= 1.f) return;
    lastRegenTickTime = now;
    PlayerHealth::Health().value(std::min(health() + talents.hpPerSecond, maxHealth() * talents.maxRecoverPercent));
    RefreshHealthBar();
}

void PlayerController::Update() {
    if (!Active()) return;
    // Development shortcut: E fills the current level.
    if (Input::GetKeyDown(Key::E)) CollectedExperience(experienceToLevelUp);
    UpdateBuffs();
    for (const Ref<PlayerWeaponBase>& w : weapons) {
        PlayerWeaponBase* weapon = w.get();
        if (!weapon) continue;
        // EnsureWeapon creates weapons with the node's rotation, which can differ from facing_;
        // this lines them up even when there is no target to turn to.
        if (weapon->rotateToPlayerForward) weapon->node().SetRotation(facing_);
        if (weapon->IsAttacking()) PlayModelState("Throw");
    }
    Regenerate();
}

// Runs after the frame's updates, so the circle follows where the target has moved to. Die clears
// the target, which leaves nothing to follow.
void PlayerController::LateUpdate() {
    GameObject* circle = targetCircle.get();
    Damageable* target = ClosestEnemy();
    if (circle && target) circle->node().SetPosition(target->Position());
}

}  // namespace tl
