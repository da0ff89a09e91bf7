/*
 * Swaps the boss's stage models and throws off shell chips at each change. BossEmerge::Set plays
 * the bursts, hides the current stage and activates the new one, whose chips get a random outward
 * speed and spin. From then on each BossChip moves itself in the physics step until it reaches its
 * floor.
 */
#include "game/board/BossEmerge.h"

#include <cmath>
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

void BossChip::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    // Gravity changes the velocity before the position uses it. At rest this repeats each step,
    // and the floor test below puts the chip back.
    velocity += PhysicsWorld::Gravity() * dt;
    const SceneNode* parent = node().parent();
    Vec3 p = node().position() + velocity * dt;
    Vec3 local = parent ? parent->InverseTransformPoint(p) : p;
    if (local.y <= floorY) {
        local.y = floorY;
        p = parent ? parent->TransformPoint(local) : local;
        velocity = Vec3(0, 0, 0);
        angularVelocity = Vec3(0, 0, 0);
    }
    node().SetPosition(p);
    const float speed = math::Magnitude(angularVelocity);
    // Spin is in radians per second: 30 at a 0.02 s step is 0.6 rad, about 34 degrees. The speed
    // test avoids dividing by zero.
    if (speed > 0) node().SetRotation(math::AngleAxis(speed * dt * math::kRad2Deg, angularVelocity / speed) * node().rotation());
}

void BossLevel::Activate() {
    if (!obj) return;
    obj->SetActive(true);
    const Vec3 center = obj->node().position();
    for (auto& chip : chips) {
        if (!chip) continue;
        chip->SetActive(true);
        const Vec3 dir = math::Normalize(chip->node().position() - center);
        if (auto* motion = chip->GetComponent<BossChip>()) {
            // Chips fly away from the model's centre at 5 to 10 units per second.
            motion->velocity = dir * Random::Range(5.f, 10.f);
            motion->angularVelocity = Random::InsideUnitSphere() * 30.f;
        }
    }
}

void BossLevel::Disable() {
    if (obj) obj->SetActive(false);
    for (auto& chip : chips)
        if (chip) chip->SetActive(false);
}

void BossLevel::ForceActivate() {
    if (obj) obj->SetActive(true);
    for (auto& chip : chips)
        if (chip) chip->SetActive(false);
}

void BossEmerge::PlayFx() {
    ++fxPlays_;
    for (auto& fx : levelUpFxs) {
        GameObject* go = fx.get();
        if (!go) continue;
        go->SetActive(true);
        Ref<GameObject> ref(go);
        RoutineHelper::Lerp(
            0.6f,
            [ref](float t) {
                // Half a sine wave: scale 0 at the start, 1.5 after 0.3 s, back to 0 before
                // hiding.
                if (ref) ref->node().SetLocalScale(Vec3(1.5f * std::sin(math::kPi * t)));
            },
            [ref] {
                if (ref) ref->SetActive(false);
            },
            {.owner = go});
    }
}

void BossEmerge::Set(int level) {
    // Comes before the range check, so an invalid level shows the bursts but keeps the current
    // stage.
    PlayFx();
    if (level < 0 || level >= static_cast<int>(levels.size())) return;
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levels.size())) levels[static_cast<size_t>(currentLevel)].Disable();
    levels[static_cast<size_t>(level)].Activate();
    currentLevel = level;
}

void BossEmerge::DisableAll() {
    for (BossLevel& l : levels) l.Disable();
}

void BossEmerge::ForceReset() {
    // Hides every stage, not just currentLevel, then starts again at the first without bursts.
    DisableAll();
    if (!levels.empty()) levels[0].Activate();
    currentLevel = 0;
}

}  // namespace tl
