#include "game/hero/Daggers.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

void WeaponDaggers::OnWeaponsChanged() {
    PlayerWeaponBase::OnWeaponsChanged();
    const float m = attackRangeMultiplier;
    if (AnimationController* hand = sword1.get()) hand->node().SetLocalScale(Vec3(m));
    if (AnimationController* hand = sword2.get()) {
        hand->node().SetLocalScale({-m, m, m});
        hand->gameObject()->SetActive(dualWield);
    }
}

void WeaponDaggers::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    // The hands stab where the hero looks: at its target.
    if (const PlayerController* hero = owner())
        if (const Damageable* target = hero->ClosestEnemy()) {
            Vec3 to = target->Position() - node().position();
            to.y = 0;
            if (math::Magnitude(to) > 1e-4f) node().SetRotation(math::LookRotation(to));
        }
    StepStrikeCycle(Time::fixedDeltaTime());
}

bool WeaponDaggers::Stab(AnimationController* hand) {
    const float m = attackRangeMultiplier;
    const Vec3 forward = node().forward();
    const Vec3 centre = node().position() + forward * (length * m * 0.5f);
    const std::vector<Damageable*> found = OverlapBox(centre, forward, width, length * m);
    if (found.empty()) return false;
    const float damage = GetDamage(baseDamage);
    for (Damageable* enemy : found) HitEnemy(*enemy, damage);
    if (hand && hand->HasState("Stab")) hand->Play("Stab", 0);
    return true;
}

}  // namespace tl
