#pragma once
// Scene components over physics bodies. A Rigidbody makes its object a kinematic or dynamic
// body whose shape is the colliders on the same object; a collider on an object without a
// Rigidbody is a static body that follows its node when moved. Collider sizes take the node's
// scale at the time the body is built.
#include <vector>
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Component.h"

namespace tl {

class PhysicsScene;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;
    bool isTrigger = false;
    Vec3 center{0, 0, 0};
    float friction = 0.6f;
    float restitution = 0.f;

    // Call after changing fields once the collider is live.
    void Rebuild();
    // The body this collider belongs to (its own or its Rigidbody's), or null.
    PhysicsBody* body() const;
    Rigidbody* attachedRigidbody() const;
    // The shape in the object's local frame (node scale applied, `center` not).
    virtual ShapeDesc LocalShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody;
    friend class PhysicsScene;
    void CreateOwnBody();
    void ReleaseOwnBody();
    PhysicsBody* own_ = nullptr;
    PhysicsScene* ownScene_ = nullptr;
    bool live_ = false;  // between OnEnable and OnDisable
    unsigned long long syncedVersion_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    ShapeDesc LocalShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ShapeDesc LocalShape() const override;  // scaled by the largest scale axis
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;  // along local Y, caps included
    ShapeDesc LocalShape() const override;
};

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    ShapeDesc LocalShape() const override;
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    // Settings used when the body is built; afterwards use the body's setters (body()).
    bool isKinematic = false;
    float mass = 1.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool continuousCollision = false;
    bool interpolate = false;

    PhysicsBody* body() const { return body_; }
    void SetKinematic(bool on);
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& r);
    bool IsSleeping() const;
    // Rebuilds the body's shape from the colliders on the object.
    void RebuildShape();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    ShapeDesc GatherShape(bool* allTriggers, float* friction, float* restitution) const;
    PhysicsBody* body_ = nullptr;
    PhysicsScene* scene_ = nullptr;
    unsigned long long syncedVersion_ = 0;
};

}  // namespace tl
