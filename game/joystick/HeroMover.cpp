/*
 * Update turns the held stick, or the keys when no stick is held, into a ground direction and
 * stores it on the PlayerController. FixedUpdate reads it back, scales it to a step and moves the
 * node along the navigation mesh; LateUpdate turns the model to face it. That stored direction is
 * the link between the three, so StandStill clears it whenever walking is not allowed.
 */
#include "game/joystick/HeroMover.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/hero/PlayerController.h"

namespace tl {

namespace {

// Runs in the constructor's initializer list, so the stick's travel is computed from values
// already in range: a travel of 0.8 becomes 0.5.
HeroMoverParams Checked(HeroMoverParams p) {
    p.stickTravelOfScreenHeight = std::clamp(p.stickTravelOfScreenHeight, 0.005f, 0.5f);
    p.offMeshReach = std::clamp(p.offMeshReach, 0.01f, 20.f);
    p.floorReach = std::clamp(p.floorReach, 0.01f, 5.f);
    p.turnSpeed = std::max(p.turnSpeed, 1.f);
    return p;
}

// A 1920 pixel high screen with the default 0.05 gives 96 pixels; an unknown height counts as 960
// and gives 48.
float StickTravel(const HeroMoverParams& p) {
    const float height = Input::screenSize().y;
    return std::max(1.f, (height > 0 ? height : 960.f) * p.stickTravelOfScreenHeight);
}

}  // namespace

// The params member is declared before joystick_ in the class, so it is ready when StickTravel
// reads it; keep that order. The travel is fixed here and does not follow a later change of screen
// size.
HeroMover::HeroMover(const HeroMoverParams& p)
    : params(Checked(p)), joystick_(StickTravel(params), /*followOverMaxDist=*/false) {}

Vec2 HeroMover::KeyDirection() {
    Vec2 d{0, 0};
    if (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) d.y += 1;
    if (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) d.y -= 1;
    if (Input::GetKey(Key::D) || Input::GetKey(Key::Right)) d.x += 1;
    if (Input::GetKey(Key::A) || Input::GetKey(Key::Left)) d.x -= 1;
    // W with D gives (1, 1), scaled to about (0.71, 0.71), so diagonals are no faster. Opposite
    // keys cancel to zero, which must not be divided.
    const float len = glm::length(d);
    return len > 0 ? d / len : d;
}

Vec3 HeroMover::GroundDirection(Vec2 stick, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    Vec3 forward{0, 0, 1}, right{1, 0, 0};
    if (camera) {
        const Vec3 f = math::Normalize(math::ProjectOnPlane(camera->node().forward(), math::Up()));
        // Looking straight down the camera's up is the screen's up.
        const Vec3 u = math::Normalize(math::ProjectOnPlane(camera->node().up(), math::Up()));
        // A unit vector has length 1, so a length below 0.5 means the camera's forward had no
        // usable part on the ground.
        const Vec3 ahead = math::Magnitude(f) > 0.5f ? f : u;
        if (math::Magnitude(ahead) > 0.5f) {
            forward = ahead;
            right = math::Normalize(glm::cross(math::Up(), forward));
            // Right is whichever side the camera draws on the right.
            const Vec3 p = camera->node().position() + camera->node().forward() * 10.f;
            // Compares a point 10 units ahead of the camera with one a unit to its side; if the
            // side point lands further left on the screen, the axis is flipped.
            if (camera->WorldToScreenPoint(p + right).x < camera->WorldToScreenPoint(p).x) right = -right;
        }
    }
    // Both axes are unit length and perpendicular, so the stick's length carries over: a
    // half-pushed stick walks at half of moveSpeed.
    return right * stick.x + forward * stick.y;
}

std::optional<Vec3> HeroMover::WalkOnMesh(const Vec3& from, const Vec3& step, float floorReach) {
    NavHit start;
    // The empty result sends FixedUpdate to its off-mesh branch, which searches with the longer
    // offMeshReach.
    if (!NavMesh::SamplePosition(from, floorReach, &start)) return std::nullopt;
    Vec3 at = start.position;
    Vec3 left = step;
    // A wall stops the step; what remains of it slides along the wall (twice at most: a corner).
    for (int i = 0; i < 3 && math::Magnitude(left) > 1e-5f; ++i) {
        NavHit hit;
        const bool blocked = NavMesh::Raycast(at, at + left, &hit);
        // The hit position is read whether or not a wall was met, so the ray has to fill it in
        // both cases.
        const Vec3 moved = hit.position - at;
        at = hit.position;
        if (!blocked) break;
        // Example: a step of (1, 0, 1) stopped after (0.4, 0, 0.4) leaves (0.6, 0, 0.6). With a
        // wall normal of (-1, 0, 0) the part into the wall is removed and (0, 0, 0.6) slides on.
        Vec3 rest = left - Vec3(moved.x, 0, moved.z);
        Vec3 n = hit.normal;
        n.y = 0;
        if (math::Magnitude(n) < 1e-4f) break;
        n = math::Normalize(n);
        rest -= n * glm::dot(rest, n);
        rest.y = 0;
        left = rest;
    }
    return at;
}

void HeroMover::Awake() {
    hero_ = GetComponent<PlayerController>();
    if (!hero_) Log::Error("HeroMover needs the PlayerController on its object: " + gameObject()->name());
}

// FixedUpdate asks again, so a block that begins after the last Update already holds the hero.
bool HeroMover::CanWalk() const {
    PlayerController* hero = hero_.get();
    if (!hero || PlayerController::IsDead()) return false;
    return !(inputBlocked && inputBlocked());
}

void HeroMover::StandStill() {
    joystick_.Stop();
    if (PlayerController* hero = hero_.get()) hero->moveDirection = {0, 0, 0};
}

void HeroMover::Update() {
    if (!CanWalk()) {
        StandStill();
        return;
    }
    joystick_.Update();
    Vec2 stick = joystick_.NormalizedDirection();
    // Keys count only while no pointer holds the stick; a stick held at its base still overrides
    // them.
    if (!joystick_.IsPressing()) stick = KeyDirection();
    // Standing needs no camera: the ground direction of a still stick is none.
    hero_->moveDirection = stick == Vec2(0, 0) ? Vec3(0, 0, 0) : GroundDirection(stick);
}

void HeroMover::FixedUpdate() {
    PlayerController* hero = hero_.get();
    if (!hero || !hero->IsMoving() || !CanWalk()) return;
    const Vec3 here = node().position();
    const Vec3 step = hero->moveDirection * hero->moveSpeed * Time::fixedDeltaTime();
    std::optional<Vec3> next = WalkOnMesh(here, step, params.floorReach);
    if (!next) {
        // Off the mesh (the island under the hero went away): it walks over onto the nearest
        // one, at its own speed, whichever way the stick points.
        NavHit near;
        if (!NavMesh::SamplePosition(here, params.offMeshReach, &near)) return;
        const Vec3 to = near.position - here;
        const float dist = math::Magnitude(to);
        const float reach = math::Magnitude(step);
        // Being within reach also covers a distance of zero, so the division below has a nonzero
        // divisor.
        next = dist <= reach ? near.position : here + to / dist * reach;
    }
    node().SetPosition(*next);
}

void HeroMover::LateUpdate() {
    PlayerController* hero = hero_.get();
    GameObject* model = hero ? hero->playerModel.get() : nullptr;
    if (!model || !hero->IsMoving()) return;
    // The figure's face is its -Z side; walking it looks where it goes (standing, at its target).
    const Quat wanted = math::LookRotation(-hero->moveDirection);
    // At the default 900 degrees per second a half turn takes 0.2 seconds.
    model->node().SetRotation(math::RotateTowards(model->node().rotation(), wanted, params.turnSpeed * Time::deltaTime()));
}

void HeroMover::OnDisable() { StandStill(); }

void HeroMover::OnDestroy() {
    joystick_.Stop();
    if (GameObject* v = view.get()) GameObject::Destroy(v);
}

}  // namespace tl
