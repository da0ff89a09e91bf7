/*
 * Adds a flying wave to the melee strike: a strike that hits shakes the camera, swings the hand
 * and launches the wave from the weapon's pose. Setup must run before the wave's first fixed step,
 * since a wave without an owner removes itself. From then on the wave moves, strikes through its
 * owner and updates its look and reach in each step.
 */
#include "game/hero/MagicSword.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/board/CameraMove.h"
#include "game/hero/Damageable.h"

namespace tl {

// Replaces the base behaviour without calling it, so the hero's target circle does not pulse here.
// PlayHandMotion also copes with a missing model.
void WeaponMagicSword::OnStrikeHit(Hand hand) {
    if (CameraMove::HasInstance()) CameraMove::Instance()->StartCameraShake(kShakeTime, kShakeMagnitude);
    GameObject* model = HandModel(hand);
    if (auto* anim = model ? model->GetComponent<AnimationController>() : nullptr; anim && anim->HasState("Swipe"))
        anim->SetTrigger("Swipe");
    else
        PlayHandMotion(hand, "Swipe");
    FireWave();
}

void WeaponMagicSword::FireWave() {
    GameObject* go = Resources::Instantiate(projectileTemplate, node().position(), node().rotation());
    auto* wave = go ? go->GetComponent<ProjectileMagicSword>() : nullptr;
    if (!wave) {
        Log::Error("Projectile template has no magic sword wave: " + projectileTemplate);
        // A template without the wave component would leave an idle object in the scene, so it
        // goes at once.
        if (go) GameObject::DestroyImmediate(go);
        return;
    }
    // The damage is worked out at launch, so later changes to the weapon do not alter a wave in
    // flight.
    wave->Setup(GetDamage(baseDamage), range, swipeAngle, *this);
    TrackProjectile(go);
}

void ProjectileMagicSword::Setup(float damageValue, float rangeValue, float angleValue, PlayerWeaponBase& weapon) {
    damage = damageValue;
    range = startRange = rangeValue;
    angle = angleValue;
    owner = &weapon;
}

void ProjectileMagicSword::FixedUpdate() {
    if (gameObject()->IsDestroyRequested()) return;
    PlayerWeaponBase* weapon = owner.get();
    if (!weapon) {
        GameObject::Destroy(gameObject());
        return;
    }
    const float step = moveSpeed * Time::fixedDeltaTime();
    node().SetPosition(node().position() + node().forward() * step);
    // The cone starts from the position just reached, not the one the step began at.
    for (Damageable* enemy : weapon->OverlapCone(node().position(), node().forward(), range, angle)) {
        const bool struck = std::any_of(alreadyDamagedEnemies.begin(), alreadyDamagedEnemies.end(),
                                        [enemy](const Ref<Damageable>& r) { return r.get() == enemy; });
        if (struck) continue;
        alreadyDamagedEnemies.emplace_back(enemy);
        weapon->HitEnemy(*enemy, damage);
    }
    distMoved += step;
    const float k = std::clamp(distMoved / kFlightLength, 0.f, 1.f);
    if (GameObject* graphic = projectileGraphic.get()) {
        if (auto* renderer = graphic->GetComponent<MeshRenderer>(); renderer && renderer->material()) {
            // Dissolving starts after 2 units: the threshold is 0 up to there, 0.4 at 6 units and
            // 0.8 at 10.
            const float threshold = std::clamp(distMoved / kFlightLength - 0.2f, 0.f, 1.f);
            renderer->material()->SetFloat("_Threshold", threshold);
            // Our shaders have no dissolve: the glow fades by as much instead.
            renderer->material()->SetColor({1, 1, 1, 1 - threshold});
        }
        graphic->node().SetLocalScale(Vec3(1 + kGrowth * k));
    }
    // Computed from startRange so growth does not compound: 3 becomes 3.75 at 5 units and 4.5 at
    // 10.
    range = startRange * (1 + kGrowth * k);
    if (distMoved > kFlightLength) GameObject::Destroy(gameObject());  // deferred: it is in its own step; it acts no more
}

}  // namespace tl
