/*
 * Takes each ball through a cycle of routines: Throw flies it out, Impact strikes and starts the
 * rest, PullBack returns it and Home hangs it up again. Each phase stores its routine in the
 * hand's single flight handle, so stopping that handle ends whichever phase is running.
 * FixedUpdate decides when to throw, while LateUpdate redraws both chains from the out flags. A
 * full trip takes about 0.5 + 0.5 + 0.35 = 1.35 s.
 */
#include "game/hero/BallAndChain.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

void WeaponBallAndChain::OnWeaponsChanged() {
    PlayerWeaponBase::OnWeaponsChanged();
    if (GameObject* idle2 = ballIdlePos2.get()) idle2->SetActive(dualWield);
}

Vec3 WeaponBallAndChain::BallPosition(int hand) const {
    const Rigidbody* b = BallOf(hand);
    return b ? b->node().position() : node().position();
}

// Writes targetPosition only when it returns true.
bool WeaponBallAndChain::TargetInReach(Vec3* targetPosition) const {
    const PlayerController* hero = owner();
    const Damageable* target = hero ? hero->ClosestEnemy() : nullptr;
    if (!target || math::Distance(target->Position(), node().position()) > throwRange) return false;
    *targetPosition = target->Position();
    return true;
}

void WeaponBallAndChain::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    lastAttackTime += Time::fixedDeltaTime() * attackSpeedMultiplier;
    if (StopToAttack()) {
        if (Attack2Ready()) ResetToAttack2();
        return;
    }
    Vec3 target;
    if (Attack1Ready()) {
        // Without a target in reach lastAttackTime is not reset, so the throw is tried again in
        // later steps.
        if (!TargetInReach(&target)) return;
        Throw(0, target);
        lastAttackTime = 0;
        hasDoneAttack2 = false;
        PlayAttackAnim();
    }
    if (Attack2Ready()) {
        if (TargetInReach(&target)) {
            hasDoneAttack2 = true;
            Throw(1, target);
            PlayAttackAnim();
            return;
        }
        ResetToAttack2();
    }
}

void WeaponBallAndChain::Throw(int hand, const Vec3& target) {
    Rigidbody* b = BallOf(hand);
    GameObject* idle = IdleOf(hand);
    if (!b || !idle) return;
    // Ends whatever phase this hand is in, so that two routines never move one ball; the new throw
    // starts from the idle node.
    RoutineHelper::StopRoutine(hands_[hand].flight);
    const Vec3 start = idle->node().position();
    // The ball leaves the hand but stays in the weapon's tree, so a hero that ends mid-throw
    // takes it along. The hero stands still, so the flight is the same as from the scene root.
    b->node().SetParent(&node(), true);
    b->node().SetPosition(start);
    if (PhysicsBody* body = b->body()) body->SetInterpolate(true);
    hands_[hand].out = true;
    Ref<Rigidbody> ref(b);
    hands_[hand].flight = RoutineHelper::Lerp(
        kThrowTime,
        [this, ref, start, target](float t) {
            // With the default curve the ball is 3 units above the straight line at t = 0.5 and on
            // it at both ends.
            if (ref)
                ref->node().SetPosition(math::Lerp(start, target, t) + math::Up() * kArcHeight * throwOutHeightCurve.Evaluate(t));
        },
        [this, hand] { Impact(hand); }, {.fixedUpdate = true, .owner = this});
}

void WeaponBallAndChain::Impact(int hand) {
    const float damage = GetDamage(baseDamage);
    for (Damageable* enemy : OverlapSphere(BallPosition(hand), range * attackRangeMultiplier)) HitEnemy(*enemy, damage);
    hands_[hand].flight = RoutineHelper::DelayedCall(kLieTime, [this, hand] { PullBack(hand); }, {.owner = this});
}

void WeaponBallAndChain::PullBack(int hand) {
    Rigidbody* b = BallOf(hand);
    if (!b) return;
    const Vec3 from = b->node().position();
    Ref<Rigidbody> ref(b);
    hands_[hand].flight = RoutineHelper::Lerp(
        kPullTime,
        [this, ref, from, hand](float t) {
            GameObject* idle = IdleOf(hand);
            // The idle node is read at each step, so the ball ends at the hand even if the hero
            // has moved since the pull began.
            if (ref && idle) ref->node().SetPosition(math::Lerp(from, idle->node().position(), t));
        },
        [this, hand] { Home(hand); }, {.fixedUpdate = true, .owner = this});
}

void WeaponBallAndChain::Home(int hand) {
    // Cleared before the early return, so that DrawChain empties the line even without a ball or
    // idle node.
    hands_[hand].out = false;
    Rigidbody* b = BallOf(hand);
    GameObject* idle = IdleOf(hand);
    if (!b || !idle) return;
    if (PhysicsBody* body = b->body()) body->SetInterpolate(false);
    b->node().SetParent(&idle->node(), false);
    b->node().SetLocalPosition({0, 0, 0});
    DrawChain(hand);
}

void WeaponBallAndChain::OnDisable() {
    for (int hand = 0; hand < 2; ++hand) {
        // Flights run on the helper's component, and their owner check ends them only on
        // destruction, so disabling the weapon must stop them here. Home then also empties the
        // chain without waiting for a LateUpdate.
        RoutineHelper::StopRoutine(hands_[hand].flight);
        if (hands_[hand].out) Home(hand);
    }
    PlayerWeaponBase::OnDisable();
}

void WeaponBallAndChain::LateUpdate() {
    for (int hand = 0; hand < 2; ++hand) DrawChain(hand);
}

void WeaponBallAndChain::DrawChain(int hand) {
    LineRenderer* line = (hand == 0 ? chain : chain2).get();
    if (!line) return;
    GameObject* idle = IdleOf(hand);
    if (!hands_[hand].out || !idle) {
        if (line->positionCount() != 0) line->SetPositions({});
        return;
    }
    // A chain that sags a little between the hand and the ball, less as it stretches.
    const Vec3 a = idle->node().position();
    const Vec3 b = BallPosition(hand);
    // The added 1 avoids dividing by zero when the ball is at the hand. At distance 5 the sag is
    // 0.6 / 6 = 0.1.
    const float sag = 0.6f / (1 + math::Distance(a, b));
    constexpr int kLinks = 8;
    std::vector<Vec3> points;
    points.reserve(kLinks + 1);  // drawn every frame of a throw: one allocation, not several
    for (int i = 0; i <= kLinks; ++i) {
        const float t = static_cast<float>(i) / kLinks;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the chain meets hand and ball
        // exactly and the point at i = 4 drops by the full sag.
        points.push_back(a + (b - a) * t - math::Up() * (sag * 4 * t * (1 - t)));
    }
    line->SetPositions(std::move(points));
}

}  // namespace tl
