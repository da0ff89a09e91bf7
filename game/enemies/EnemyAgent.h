#pragma once
// The enemy's path follower: the one place the enemies meet the navigation layer. The behaviour
// states only ask for a destination, a speed, the agent's velocity, a warp and the mesh point
// nearest to a position.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class EnemyAgent : public Component {
public:
    float speed = 3.5f;          ///< units/s
    float acceleration = 40.f;   ///< units/s^2
    float stoppingDistance = 0;  ///< units

    void SetDestination(const Vec3& target);
    Vec3 velocity() const { return velocity_; }
    // Puts the agent (and its object) at `position` at once.
    void Warp(const Vec3& position);
    // The walkable point nearest to `position` within `extent` units; false when none.
    static bool NearestPoint(const Component& where, const Vec3& position, float extent, Vec3* out);

protected:
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Vec3 destination_{0};
    Vec3 velocity_{0};
    bool hasDestination_ = false;
};

}  // namespace tl
