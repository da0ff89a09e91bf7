#pragma once
// The ball and chain: when the cooldown is full and the hero's target is within throwing range,
// a ball leaves its idle node in an arc and lands where the target stood at the throw, striking
// everything within its impact radius; half a second later it is pulled back to the hand. With
// dual wielding a second ball follows 20% into the cooldown. The chain is drawn from the hand
// to the ball while it is out. It has no perk of its own.
#include "engine/core/Curve.h"
#include "game/framework/RoutineHelper.h"
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class LineRenderer;
class Rigidbody;

class WeaponBallAndChain : public PlayerWeaponBase {
public:
    static constexpr float kThrowTime = 0.5f;  // s from the hand to the landing point
    static constexpr float kLieTime = 0.5f;    // s on the ground before the pull
    static constexpr float kPullTime = 0.35f;  // s back to the hand
    static constexpr float kArcHeight = 3;     // units at the top of the height curve's 1

    float range = 3;        // impact radius before attackRangeMultiplier
    float throwRange = 6;   // a target farther than this (3D, from the weapon) is not thrown at
    float swipeAngle = 45;  // kept for the designers; a throw has no cone
    float baseDamage = 1;
    Ref<Rigidbody> ball, ball2;
    Ref<GameObject> ballIdlePos, ballIdlePos2;  // where the balls hang; the second only when dual wielding
    Ref<LineRenderer> chain, chain2;            // hand-to-ball lines, empty while the ball hangs
    Curve throwOutHeightCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}});

    const char* perkId() const override { return ""; }
    float Radius() const override { return throwRange; }
    void OnWeaponsChanged() override;

    // Throws the main (hand 0) or second (hand 1) ball at `target` now.
    void Throw(int hand, const Vec3& target);
    // The ball of that hand is away from its idle node.
    bool IsOut(int hand) const { return hands_[hand].out; }
    // Where the ball of that hand is (its idle node's position while it hangs).
    Vec3 BallPosition(int hand) const;

protected:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Hand {
        DelayedRoutine flight;  // throw, rest or pull: one at a time
        bool out = false;
    };
    Rigidbody* BallOf(int hand) const { return (hand == 0 ? ball : ball2).get(); }
    GameObject* IdleOf(int hand) const { return (hand == 0 ? ballIdlePos : ballIdlePos2).get(); }
    bool TargetInReach(Vec3* targetPosition) const;
    void Impact(int hand);
    void PullBack(int hand);
    void Home(int hand);
    void DrawChain(int hand);

    Hand hands_[2];
};

}  // namespace tl
