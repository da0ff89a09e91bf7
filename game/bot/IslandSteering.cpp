#include "game/bot/IslandSteering.h"

#include <cmath>
#include <limits>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"
#include "game/islands/EndZone.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandsManager.h"

namespace tl {

namespace {

PlayerController* WalkingHero() {
    PlayerController* hero = PlayerController::IfPresent();
    return hero && !PlayerController::IsDead() ? hero : nullptr;
}

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

std::optional<Vec3> IslandSteering::OpenEndZone() {
    const IslandsManager* m = IslandsManager::IfPresent();
    if (!m) return std::nullopt;
    // Once the next island is prepared in front, the open exit is the one of the island before.
    for (const IslandController* island : {m->CurrentIsland(), m->previousIsland.get()}) {
        const EndZone* zone = island ? island->endZone.get() : nullptr;
        if (zone && !zone->hasTriggered && zone->gameObject()->activeInHierarchy()) return zone->node().position();
    }
    return std::nullopt;
}

std::optional<Vec3> IslandSteering::Heading() const {
    PlayerController* hero = WalkingHero();
    if (!hero) return std::nullopt;
    const Vec3 here = hero->node().position();
    const Damageable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Damageable>& ref : Damageable::Active()) {
        const Damageable* d = ref.get();
        if (!d || !d->IsTargetable()) continue;
        const float dist = Flat(d->Position(), here);
        if (dist < best) {
            best = dist;
            nearest = d;
        }
    }
    if (nearest) {
        if (Retreating()) {
            Vec3 away = here - nearest->Position();
            away.y = 0;
            return here + math::Normalize(away) * 3.f;
        }
        if (best > kApproach) return nearest->Position();
        if (best >= kBackOff) return std::nullopt;
        // Away from it, turned aside so that the hero circles rather than backs into a wall.
        Vec3 away = here - nearest->Position();
        away.y = 0;
        if (math::Magnitude(away) < 1e-3f) away = {0, 0, -1};
        return here + math::Rotate(math::AngleAxis(kBackOffTurn, math::Up()), math::Normalize(away)) * 3.f;
    }
    const std::optional<Vec3> exit = exitPoint ? exitPoint() : OpenEndZone();
    if (!exit || Flat(*exit, here) <= kArrived) return std::nullopt;
    // The exit lies at the end of a narrow bridge straight ahead: line up with it first.
    if (std::abs(exit->x - here.x) > kLineUp && std::abs(exit->z - here.z) > kLineUp) return Vec3(exit->x, here.y, here.z);
    return exit;
}

bool IslandSteering::Retreating() const { return Time::time() < retreatUntil_; }

void IslandSteering::Step() {
    const std::optional<Vec3> heading = Heading();
    PlayerController* hero = WalkingHero();
    if (!heading || !hero) {
        Release();
        return;
    }
    // Held on and getting nowhere: back away for a while.
    const float now = Time::time();
    const Vec3 at = hero->node().position();
    if (!holding_ || anchorTime_ < 0 || Flat(at, anchor_) > 0.3f) {
        anchor_ = at;
        anchorTime_ = now;
    } else if (now - anchorTime_ > kBlockedSeconds && !Retreating()) {
        retreatUntil_ = now + kRetreatSeconds;
        anchorTime_ = now;
    }
    const Vec2 screen = Input::screenSize();
    const Vec2 base{screen.x * kBaseX, screen.y * kBaseY};
    if (!holding_) {
        Input::InjectPointerDown(base);
        finger_ = base;
        holding_ = true;
        return;  // dragged from the next frame on, once the stick's base is down
    }
    // The way on the screen: from the hero's figure toward the heading, as the camera shows them.
    const Vec3 here = hero->node().position();
    Vec2 way{heading->x - here.x, heading->z - here.z};
    if (const Camera* cam = Camera::Main()) {
        const Vec3 a = cam->WorldToScreenPoint(here), b = cam->WorldToScreenPoint(*heading);
        if (a.z > 0 && b.z > 0) way = {b.x - a.x, b.y - a.y};
    }
    const float len = glm::length(way);
    if (len < 1e-3f) return;
    // Past the stick's rim: full speed.
    const Vec2 aim = base + way / len * (screen.y * 0.08f);
    if (glm::distance(aim, finger_) < 0.5f) return;
    finger_ = aim;
    Input::InjectPointerMove(aim);
}

void IslandSteering::Release() {
    anchorTime_ = -1;
    if (!holding_) return;
    Input::InjectPointerUp(finger_);
    holding_ = false;
}

std::string IslandSteering::Signature() const {
    PlayerController* hero = WalkingHero();
    if (!hero) return "no hero";
    const Vec3 p = hero->node().position();
    return std::to_string(static_cast<int>(std::floor(p.x))) + "," + std::to_string(static_cast<int>(std::floor(p.z))) +
           "|" + std::to_string(Damageable::ActiveCount());
}

}  // namespace tl
