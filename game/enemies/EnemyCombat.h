#pragma once
// What every enemy attack shares: where the hero is, which of the found colliders are the
// hero's, and the rule that one strike or one arrow hits the hero once, however many of its
// colliders it touched.
#include <vector>
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace tl {

class Component;
class Enemy;
class PhysicsWorld;

namespace enemy_combat {

// The hero's position, when a living hero stands in the arena.
bool HeroPosition(Vec3* out);
// The unit direction from `from` to `to` over the ground; zero when they (nearly) coincide.
Vec3 FlatDirection(const Vec3& from, const Vec3& to);
// The physics world the component's object lives in (null without physics).
PhysicsWorld* WorldOf(const Component& c);
// The found collider that belongs to the hero, or -1.
int FindHero(const std::vector<OverlapHit>& hits);
// Hits the hero once if it is among `hits`; true when it was.
bool HitHeroOnce(const std::vector<OverlapHit>& hits, float damage, Enemy* attacker);

}  // namespace enemy_combat
}  // namespace tl
