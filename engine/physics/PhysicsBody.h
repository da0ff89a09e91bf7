#pragma once
// A rigid body in one PhysicsWorld: static, kinematic or dynamic. Owned by its world; the
// pointer stays valid until the world destroys it.
#include <memory>
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCollisionShape;

namespace tl {

class PhysicsWorld;
struct BodyShapes;

class PhysicsBody {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyId id() const { return id_; }
    PhysicsWorld& world() const { return *world_; }
    void* userData() const { return userData_; }
    void SetUserData(void* p) { userData_ = p; }

    // --- kind ---
    BodyType type() const { return type_; }
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    bool isDynamic() const { return type_ == BodyType::Dynamic; }
    // Kinematic <-> dynamic at run time (static bodies stay static). Keeps the pose; a body made
    // dynamic starts at rest, a body made kinematic stops.
    void SetKinematic(bool kinematic);

    // --- pose ---
    Vec3 position() const;
    Quat rotation() const;
    // Moves the body at once, with no sweep and no velocity; the interpolation history is reset.
    void Teleport(const Vec3& position, const Quat& rotation);
    void SetPosition(const Vec3& p) { Teleport(p, rotation()); }
    void SetRotation(const Quat& r) { Teleport(position(), r); }
    // Kinematic bodies: the target reached at the end of the next step. The body sweeps there
    // with the matching velocity, so it pushes dynamic bodies and interpolates. On a dynamic
    // body these teleport.
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& r);
    // Pose at the start and the end of the last step, for drawing between steps.
    Vec3 previousPosition() const { return prevPosition_; }
    Quat previousRotation() const { return prevRotation_; }
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool on) { interpolate_ = on; }
    // alpha 0 = previous pose, 1 = current pose; without interpolation the current pose.
    Vec3 InterpolatedPosition(float alpha) const;
    Quat InterpolatedRotation(float alpha) const;

    // --- motion (dynamic bodies; setting a velocity wakes the body) ---
    Vec3 linearVelocity() const;
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetLinearVelocity(const Vec3& v);
    void SetAngularVelocity(const Vec3& w);
    void AddForce(const Vec3& force);          // for the next step
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint);
    void AddImpulse(const Vec3& impulse);      // immediate change of momentum
    void AddImpulseAtPosition(const Vec3& impulse, const Vec3& worldPoint);
    void AddTorque(const Vec3& torque);
    void AddTorqueImpulse(const Vec3& impulse);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float linearDamping() const;
    float angularDamping() const;
    void SetDamping(float linear, float angular);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Freezes movement / rotation about world axes (x, y, z).
    void SetFreezePosition(bool x, bool y, bool z);
    void SetFreezeRotation(bool x, bool y, bool z);
    void SetFreezeRotation(bool all) { SetFreezeRotation(all, all, all); }
    bool continuousCollision() const { return ccd_; }
    void SetContinuousCollision(bool on);

    // --- sleep ---
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();  // zeroes the velocities
    void SetSleepThresholds(float linear, float angular);
    float sleepLinearThreshold() const;
    float sleepAngularThreshold() const;

    // --- material, filtering ---
    float friction() const;
    float restitution() const;
    void SetFriction(float f);
    void SetRestitution(float r);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; out of range is clamped
    // A disabled body stays in the world's list but takes part in nothing (no steps, no
    // queries, no events; its pairs end without exit events).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    const ShapeDesc& shape() const { return shapeDesc_; }
    // Replaces the shape (keeps pose, velocities and settings).
    void SetShape(ShapeDesc shape);

    btRigidBody* bullet() const { return body_.get(); }
    static PhysicsBody* FromBullet(const void* collisionObject);

private:
    friend class PhysicsWorld;
    friend struct BulletWorldParts;
    PhysicsBody(PhysicsWorld* world, BodyId id, const BodyDesc& desc);
    void ApplyKind();       // collision flags, mass properties, activation, for type_
    void Reinsert();        // remove and add to the Bullet world (after filter/kind changes)
    void BeforeStep();      // pending kinematic targets, previous pose
    bool inBulletWorld() const { return inWorld_; }

    PhysicsWorld* world_;
    BodyId id_;
    void* userData_ = nullptr;
    BodyType type_;
    ShapeDesc shapeDesc_;
    std::unique_ptr<BodyShapes> shapes_;
    std::unique_ptr<btRigidBody> body_;
    float mass_ = 1;
    bool useGravity_ = true;
    bool isTrigger_ = false;
    bool ccd_ = false;
    bool interpolate_ = false;
    bool enabled_ = true;
    bool inWorld_ = false;
    bool destroyed_ = false;  // destroyed while events were being delivered
    int layer_ = 0;
    bool hasTargetPos_ = false, hasTargetRot_ = false;
    Vec3 targetPos_{0, 0, 0};
    Quat targetRot_{1, 0, 0, 0};
    Vec3 prevPosition_{0, 0, 0};
    Quat prevRotation_{1, 0, 0, 0};
    Vec3 preStepVelocity_{0, 0, 0};
};

}  // namespace tl
