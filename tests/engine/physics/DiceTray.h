#pragma once
// A dice tray in a private world: a box floor, four walls and two unit cubes thrown in the
// manner of a board throw (start above the thrower, flung sideways with a random spin), recorded
// one frame per die-step until both dice sleep. A physics fixture with its own tuning, shared by
// the engine's tests and the bench; the game's thrower is tested with the game's content.
#include <array>
#include <cmath>
#include <vector>
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"

namespace tl::test {

// Settings under which a throw settles well inside its frame budget.
struct DiceTuning {
    float deactivationTime = 0.25f;  // the world's rest time before sleep (Bullet's default: 2 s)
    float sleepLinear = 0.4f;        // units/s
    float sleepAngular = 0.6f;       // rad/s
    float linearDamping = 0.1f;
    float angularDamping = 0.3f;
    float friction = 0.5f;
    float restitution = 0.3f;
    bool continuousCollision = true;
};

struct DieRecording {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

struct DiceThrowResult {
    bool settled = false;          // both dice asleep within the frame budget
    int frames = 0;                // recorded frames (two world steps each)
    std::array<int, 2> upFace{-1, -1};
    std::array<DieRecording, 2> recordings;
    bool flat() const { return upFace[0] >= 0 && upFace[1] >= 0; }
};

class DiceTray {
public:
    static constexpr float kGravity = -98.10001f;  // the board's ten-times gravity
    static constexpr float kStep = 0.02f;

    explicit DiceTray(const DiceTuning& t = {}) : world_("DicePhysicsScene"), tuning_(t) {
        PhysicsWorld::SetGravity({0, kGravity, 0});
        world_.SetDeactivationTime(t.deactivationTime);
        AddStatic(ShapeDesc::Box({5, 0.25f, 5}), {0, -0.25f, 0});
        AddStatic(ShapeDesc::Box({0.25f, 2, 5.5f}), {5.25f, 2, 0});
        AddStatic(ShapeDesc::Box({0.25f, 2, 5.5f}), {-5.25f, 2, 0});
        AddStatic(ShapeDesc::Box({5.5f, 2, 0.25f}), {0, 2, 5.25f});
        AddStatic(ShapeDesc::Box({5.5f, 2, 0.25f}), {0, 2, -5.25f});
        for (int i = 0; i < 2; ++i) {
            BodyDesc d;
            d.type = BodyType::Kinematic;
            d.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
            d.position = {1.5f * i, 0.5f, 3};
            d.friction = t.friction;
            d.restitution = t.restitution;
            d.linearDamping = t.linearDamping;
            d.angularDamping = t.angularDamping;
            d.sleepLinearThreshold = t.sleepLinear;
            d.sleepAngularThreshold = t.sleepAngular;
            d.continuousCollision = t.continuousCollision;
            dice_[i] = world_.CreateBody(d);
        }
    }

    PhysicsWorld& world() { return world_; }
    PhysicsBody* die(int i) const { return dice_[i]; }

    bool DiceSleeping() const { return dice_[0]->IsSleeping() && dice_[1]->IsSleeping(); }

    // First face whose world direction is within the 0.9 dot of up, or -1 (on an edge).
    static int UpFace(const Quat& rotation) {
        static const Vec3 kFaces[6] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};
        for (int f = 0; f < 6; ++f)
            if (glm::dot(rotation * kFaces[f], Vec3(0, 1, 0)) > 0.9f) return f;
        return -1;
    }

    // One throw towards a random direction, drawing everything from tl::Random.
    DiceThrowResult Throw(int maxFrames = 100) {
        const float yaw = Random::Range(0.f, 2.f * math::kPi);
        const Vec3 dir(std::sin(yaw), 0, std::cos(yaw));  // from the thrower to the hero, flat
        const float speeds[2] = {20, 25};
        const float offsets[2] = {1.8f, 1.f};
        DiceThrowResult r;
        for (int i = 0; i < 2; ++i) {
            dice_[i]->SetKinematic(true);
            const Vec3 axis = Random::InsideUnitSphere();
            const float angle = Random::Range(0.f, 360.f);
            const Quat start = glm::length(axis) > 1e-3f ? math::AngleAxis(angle, axis) : math::Identity();
            dice_[i]->Teleport(dir * offsets[i] + Vec3(0, 2.5f, 0), start);
        }
        for (int i = 0; i < 2; ++i) {
            dice_[i]->SetKinematic(false);
            dice_[i]->SetLinearVelocity(dir * speeds[i]);
            dice_[i]->SetAngularVelocity(Random::InsideUnitSphere() * 30.f);
        }
        for (int frame = 0; frame < maxFrames; ++frame) {
            for (int i = 0; i < 2; ++i) {
                world_.Step(kStep);
                r.recordings[i].positions.push_back(dice_[i]->position());
                r.recordings[i].rotations.push_back(dice_[i]->rotation());
            }
            r.frames = frame + 1;
            if (DiceSleeping()) {
                r.settled = true;
                break;
            }
        }
        for (int i = 0; i < 2; ++i) {
            dice_[i]->SetKinematic(true);
            r.upFace[i] = UpFace(dice_[i]->rotation());
        }
        return r;
    }

private:
    void AddStatic(const ShapeDesc& shape, const Vec3& pos) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.shape = shape;
        d.position = pos;
        d.friction = tuning_.friction;
        d.restitution = tuning_.restitution;
        world_.CreateBody(d);
    }

    PhysicsWorld world_;
    DiceTuning tuning_;
    std::array<PhysicsBody*, 2> dice_{};
};

}  // namespace tl::test
