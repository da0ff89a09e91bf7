/*
 * Moves its object over the floor in fixed steps: the destination sets a wanted velocity, the
 * current velocity eases toward it, and the position follows.
 */
#include "game/enemies/EnemyAgent.h"

#include <algorithm>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace tl {

void EnemyAgent::SetDestination(const Vec3& target) {
    destination_ = target;
    hasDestination_ = true;
}

void EnemyAgent::Warp(const Vec3& position) {
    node().SetPosition(position);
    velocity_ = Vec3(0);
}

bool EnemyAgent::NearestPoint(const Component&, const Vec3& position, float, Vec3* out) {
    *out = position;
    return true;
}

void EnemyAgent::OnDisable() {
    velocity_ = Vec3(0);
    hasDestination_ = false;
}

// Straight at the destination over the floor until the navigation surfaces are in.
void EnemyAgent::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    Vec3 to = hasDestination_ ? destination_ - node().position() : Vec3(0);
    to.y = 0;
    const float distance = glm::length(to);
    Vec3 wanted(0);
    if (distance > std::max(stoppingDistance, 0.01f)) wanted = to / distance * speed;
    // Acceleration limits the change per step: 40 over a 0.02 s step allows 0.8 units/s, so 3.5 is
    // reached from rest in five steps.
    velocity_ = math::MoveTowards(velocity_, wanted, acceleration * dt);
    Vec3 step = velocity_ * dt;
    // Prevents overshoot; without a destination the distance is zero, so leftover velocity moves
    // nothing.
    if (glm::length(step) > distance) step = to;
    node().SetPosition(node().position() + step);
}

}  // namespace tl
