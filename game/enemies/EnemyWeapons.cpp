/*
 * Moves the enemies' shots and arrows, runs the charge timers of bow and sword, and keeps the
 * arrows that show a jump. The bow waits for ChargeAttack, while the sword starts its own charge
 * when the hero is near. Both add up time in FixedUpdate, strike once the charge is full and note
 * when they did. Bound damage is fetched at the moment of the shot or swing, so it reflects the
 * values at that time.
 */
#include "game/enemies/EnemyWeapons.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyCombat.h"
#include "game/enemies/EnemyLinks.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
// An empty reference counts as alive, so a bow without an owner can still shoot.
bool Alive(const Ref<Enemy>& e) { return !e || !e->IsDead(); }
}  // namespace

// ---------------------------------------------------------------- projectile

void EnemyProjectile::Shoot(const Vec3& direction, float speed, float damageAmount, LayerMask mask, Enemy* shooter) {
    // The direction is used as given, not normalised, so it should have length 1: with length 2
    // the shot would fly at twice the speed.
    node().SetRotation(math::LookRotation(direction));
    dir = direction;
    moveSpeed = speed;
    damage = damageAmount;
    hitMask = mask;
    owner = shooter;
    // The arena is noted now, because the shooter may be gone before the shot lands.
    SceneNode* parent = shooter ? shooter->node().parent() : nullptr;
    arena_ = parent ? parent->gameObject() : nullptr;
    // Activated last, so the first step already sees the values set above.
    gameObject()->SetActive(true);
}

void EnemyProjectile::FixedUpdate() {
    // Checked before moving, so a shot left over from a finished fight cannot hit any more.
    if (arena_.Expired()) {
        GameObject::Destroy(gameObject());
        return;
    }
    const Vec3 at = node().position() + dir * moveSpeed * Time::fixedDeltaTime();
    node().SetPosition(at);
    PhysicsWorld* world = enemy_combat::WorldOf(*this);
    if (!world) return;
    // Only a true result ends the shot; otherwise it flies on.
    if (enemy_combat::HitHeroOnce(world->OverlapSphere(at, kHitRadius, hitMask, QueryTriggers::Ignore), damage, owner.get()))
        GameObject::Destroy(gameObject());
}

// ---------------------------------------------------------------- arrow

float EnemyArrow::moveSpeed() const {
    // Limits of 10 and 20 with an accelerateTime of 0.5 give 15 after 0.25 seconds when there is
    // no curve. The blend is clamped, so the speed stays within the limits even if the curve
    // overshoots or the flight lasts longer.
    const float t = accelerateTime > 0 ? flyTime / accelerateTime : 1.f;
    const float k = accelerateCurve.Empty() ? math::Clamp01(t) : math::Clamp01(accelerateCurve.Evaluate(t));
    return glm::mix(moveSpeedLims.x, moveSpeedLims.y, k);
}

void EnemyArrow::Shoot(const Vec3& direction, float damageAmount) {
    dir = math::Normalize(direction);
    node().SetRotation(math::LookRotation(dir));
    damage = damageAmount;
}

void EnemyArrow::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    flyTime += dt;
    const float speed = moveSpeed();
    flyDistance += speed * dt;
    // Half the length of this step, used both as the offset of the box's centre and as its half
    // depth, so the box reaches from the old position to the new one. At speed 10 and a step of
    // 0.02 seconds the arrow moves 0.2, s is 0.1 and the box covers 0 to 0.2 ahead.
    const float s = speed * dt * 0.5f;
    // The stretch this step covers, turned like the arrow.
    std::vector<OverlapHit> hits;
    if (PhysicsWorld* world = enemy_combat::WorldOf(*this))
        hits = world->OverlapBox(node().position() + dir * s, Vec3(0.05f, 0.5f, s), node().rotation(), hitMask,
                                 QueryTriggers::Ignore);
    if (hits.size() > 4) hits.resize(4);
    node().SetPosition(node().position() + dir * speed * dt);
    // Anything in the mask stops the arrow, whether or not it was the hero.
    if (!hits.empty()) {
        enemy_combat::HitHeroOnce(hits, damage, enemy.get());
        GameObject::Destroy(gameObject());
        return;
    }
    if (GameObject* m = projectileModel.get(); m && rotateSpeed > 0)
        m->node().SetRotation(math::AngleAxis(rotateSpeed * Time::deltaTime() * 10.f, math::Up()) * m->node().rotation());
    if (flyDistance > kMaxFlyDistance) GameObject::Destroy(gameObject());
}

// ---------------------------------------------------------------- bow

void EnemyBow::Awake() {
    // An owner set by the builder is kept; the search is for bows made without one.
    if (!enemy) enemy = gameObject()->GetComponentInParent<Enemy>();
}

// lastShootTime starts at -1000, so a new bow does not have to wait.
bool EnemyBow::IsReady() const { return Time::time() - lastShootTime > timeBetweenShots; }

bool EnemyBow::OwnerFighting() const { return Alive(enemy); }

void EnemyBow::ChargeAttack() {
    if (!OwnerFighting()) return;
    // Only raises the flag; FixedUpdate does the timing. A second call during a charge does not
    // restart it.
    isChargingAttack = true;
}

void EnemyBow::FixedUpdate() {
    if (!isChargingAttack) return;
    if (!OwnerFighting()) {
        isChargingAttack = false;
        return;
    }
    chargeTime += Time::fixedDeltaTime();
    if (chargeTime <= chargeDuration) return;
    Log::Error("Shoot!");
    Vec3 hero;
    if (numberOfShots > 1) {
        // The shots are spread over time: three of them come at 0, 0.1 and 0.2 seconds. Each reads
        // the hero's position when it is due, so the volley follows a moving hero.
        for (int i = 0; i < numberOfShots; ++i)
            RoutineHelper::DelayedCall(kVolleySpacing * static_cast<float>(i), [this] {
                // The bow is alive here (the call is owned by its object); its owner may not be.
                Vec3 at;
                if (attackGround || !OwnerFighting() || !enemy_combat::HeroPosition(&at)) return;
                // The scatter is flattened to keep it on the ground plane.
                Vec3 scatter = Random::InsideUnitSphere() * areaOfAttackRange;
                scatter.y = 0;
                ShootArrow(at + scatter);
                Log::Debug("WHAT?");
            }, {.owner = gameObject()});
    } else if (enemy_combat::HeroPosition(&hero)) {
        ShootArrow(hero);
    }
    isChargingAttack = false;
    // The pause counts from the release, even if no hero was found to shoot at.
    lastShootTime = Time::time();
    chargeTime = 0;
}

void EnemyBow::ShootArrow(const Vec3& target) {
    const Vec3 from = node().position() + math::Up();
    GameObject* made = Resources::Instantiate(arrowTemplate, from, math::Identity());
    if (!made) {
        Log::Error("No arrow template: " + arrowTemplate);
        return;
    }
    auto* arrow = made->GetComponent<EnemyArrow>();
    if (!arrow) return;
    arrow->enemy = enemy.get();
    // Level with the bow: the hero's position is its feet.
    arrow->Shoot(enemy_combat::FlatDirection(from, target), damage.Fetch());
    // Remembered so that OnDestroy can remove arrows still in flight. Those that have already hit
    // leave an empty reference, which is skipped there.
    arrows.emplace_back(made);
}

void EnemyBow::OnDestroy() {
    for (const Ref<GameObject>& a : arrows)
        if (GameObject* arrow = a.get()) GameObject::Destroy(arrow);
    arrows.clear();
}

// ---------------------------------------------------------------- sword

void EnemySword::Awake() {
    if (!enemy) enemy = gameObject()->GetComponentInParent<Enemy>();
    if (!anim) anim = GetComponent<AnimationController>();
}

void EnemySword::FixedUpdate() {
    const Enemy* owner = enemy.get();
    // A dead enemy, or one nobody started yet, does not swing.
    if (owner && (owner->IsDead() || !owner->enabled())) {
        isChargingAttack = false;
        return;
    }
    const bool stunned = owner && owner->IsStunned();
    if (isChargingAttack) {
        if (stunned) {
            isChargingAttack = false;  // the charge so far is kept as it was
            return;
        }
        swingChargeUpTime += Time::deltaTime();
        // The result of Swing is not used: a miss also resets the charge and starts the pause.
        if (swingChargeUpTime > swingChargeUpDuration) {
            Swing();
            if (AnimationController* a = anim.get()) a->SetTrigger("Swipe");
            isChargingAttack = false;
            swingChargeUpTime = 0;
            lastSwing = Time::time();
        }
        return;
    }
    Vec3 hero;
    if (stunned || !enemy_combat::HeroPosition(&hero) || EnemyHero::Get().IsDead()) return;
    // The charge begins half a unit inside the range, which leaves some room for the hero to move
    // before the swing: with range 3 it starts below 2.5.
    if (glm::length(hero - node().position()) < range - 0.5f && Time::time() - lastSwing > timeBetweenSwings)
        isChargingAttack = true;
}

bool EnemySword::Swing() {
    Log::Error("range: " + ToText(range));
    PhysicsWorld* world = enemy_combat::WorldOf(*this);
    Vec3 hero;
    if (!world || !enemy_combat::HeroPosition(&hero)) return false;
    const auto hits = world->OverlapSphere(node().position(), range, hitMask, QueryTriggers::Ignore);
    if (enemy_combat::FindHero(hits) < 0) return false;
    const Vec3 offset = hero - node().position();
    Log::Debug("Dist: " + ToText(glm::length(offset)));
    // The offset is not normalised, so this asks for more than 0.5 units of distance along the
    // sword's forward. A hero 2 units away passes at 60 degrees to the side (1.0) but not at 80
    // (about 0.35).
    if (glm::dot(node().forward(), offset) <= 0.5f) return false;
    EnemyHero::Get().Hit(damage.Fetch(), enemy.get());
    return true;
}

// ---------------------------------------------------------------- jump prediction

void EnemyJumpPrediction::SetShootPrediction(const std::vector<Vec3>& directions) {
    if (arrowTemplate.empty() || !Resources::HasTemplate(arrowTemplate)) {
        Log::Error("Trying to show arrow predict, but no arrows setup");
        return;
    }
    // Empty references go first, so that the two loops below count only arrows that still exist.
    // They then make or destroy arrows until there is one per direction.
    arrows.erase(std::remove_if(arrows.begin(), arrows.end(), [](const Ref<GameObject>& a) { return !a; }), arrows.end());
    while (arrows.size() < directions.size()) arrows.emplace_back(Resources::Instantiate(arrowTemplate, &node()));
    while (arrows.size() > directions.size()) {
        if (GameObject* a = arrows.back().get()) GameObject::Destroy(a);
        arrows.pop_back();
    }
    for (size_t i = 0; i < directions.size(); ++i) {
        GameObject* a = arrows[i].get();
        if (!a) continue;
        a->SetActive(true);
        a->node().SetLocalPosition(Vec3(0));
        // The world rotation is set, because the directions are in world space and must not turn
        // with the enemy.
        a->node().SetRotation(math::LookRotation(directions[i]));
    }
}

void EnemyJumpPrediction::HidePrediction() {
    // Hidden arrows are kept, and the next SetShootPrediction shows them again.
    for (const Ref<GameObject>& a : arrows)
        if (GameObject* arrow = a.get()) arrow->SetActive(false);
}

}  // namespace tl
