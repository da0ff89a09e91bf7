/*
 * Runs a strike from search to effects: the cycle calls Strike, which finds enemies, damages them
 * and remembers the hand, and the hit effects then use that hand to choose the model to swing.
 * Range changes arrive through OnWeaponsChanged, which resizes the hand models.
 */
#include "game/hero/MeleeWeapon.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/hero/MeleeSwing.h"
#include "game/hero/PlayerController.h"

namespace tl {

void MeleeWeapon::OnWeaponsChanged() {
    PlayerWeaponBase::OnWeaponsChanged();
    if (!scaleHandModels) return;
    const float m = attackRangeMultiplier;
    // The scale is set outright, not multiplied, so repeated calls do not add up.
    if (GameObject* main = sword1.get()) main->node().SetLocalScale(Vec3(m));
    if (GameObject* second = sword2.get()) {
        second->node().SetLocalScale({-m, m, m});  // the other hand holds a mirror image
        second->SetActive(dualWield);
    }
}

void MeleeWeapon::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    StepStrikeCycle(Time::fixedDeltaTime());
}

std::vector<Damageable*> MeleeWeapon::FindTargets(Hand /*hand*/) const {
    return OverlapCone(node().position(), node().forward(), range * attackRangeMultiplier, swipeAngle);
}

bool MeleeWeapon::Strike(Hand hand) {
    const std::vector<Damageable*> found = FindTargets(hand);
    if (found.empty()) return false;
    // Worked out once, so each enemy in this strike is dealt the same base amount.
    const float damage = StrikeDamage();
    for (Damageable* enemy : found) {
        HitEnemy(*enemy, damage);
        OnStruck(*enemy, hand);
    }
    // Set only on a hit; a miss leaves the earlier hand in place.
    lastHand_ = hand;
    return true;
}

void MeleeWeapon::OnStrikeHit(Hand hand) {
    if (PlayerController* hero = owner()) hero->TargetCircleHitEffect();
    PlayHandMotion(hand, "Swipe");
}

void MeleeWeapon::PlayHandMotion(Hand hand, const char* state) {
    GameObject* model = HandModel(hand);
    if (!model) return;
    if (auto* anim = model->GetComponent<AnimationController>(); anim && anim->HasState(state)) {
        anim->Play(state, 0);
        return;
    }
    if (auto* swing = model->GetComponent<MeleeSwing>()) swing->Play();
}

void MeleeWeapon::KnockAway(Damageable& enemy, float distance, float duration) const {
    Vec3 away = enemy.Position() - PlayerController::Position();
    // With the hero on the enemy's spot there is no direction to normalise, so the weapon's
    // forward stands in.
    if (math::Magnitude(away) < 1e-5f) away = node().forward();
    enemy.Knockback(math::Normalize(away), distance, duration);
}

}  // namespace tl
