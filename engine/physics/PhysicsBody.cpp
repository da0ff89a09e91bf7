/*
 * Wraps one Bullet rigid body and keeps the engine's own settings beside it, so that Bullet's
 * flags, mass, gravity and sweep sizes can be rebuilt whenever the kind changes. ApplyKind does
 * that rebuilding; Reinsert puts a remove and an add around it for changes that affect which pairs
 * are tested. Poses set from outside either take effect at once through Teleport or, for kinematic
 * bodies, wait as targets until BeforeStep. BeforeStep also saves the old pose that the
 * interpolation getters blend from.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include "engine/physics/BodyShapes.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorldParts.h"
#include "engine/physics/PhysicsWorld.h"

namespace tl {
namespace {
// Bullet treats mass 0 as immovable, so a dynamic body needs a mass above it.
constexpr float kMinMass = 0.001f;
}

PhysicsBody::PhysicsBody(PhysicsWorld* world, BodyId id, const BodyDesc& d)
    : world_(world), id_(id), userData_(d.userData), type_(d.type), shapeDesc_(d.shape),
      mass_(std::max(d.mass, kMinMass)), useGravity_(d.useGravity), isTrigger_(d.isTrigger),
      ccd_(d.continuousCollision), layer_(std::clamp(d.layer, 0, kLayerCount - 1)) {
    // The shape comes first because the construction info takes its root pointer. Mass starts at 0
    // here, and ApplyKind sets the real one at the end.
    shapes_ = BodyShapes::Build(shapeDesc_, type_ == BodyType::Dynamic);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes_->root);
    info.m_startWorldTransform = bt::ToBt(d.position, d.rotation);
    info.m_friction = d.friction;
    info.m_restitution = d.restitution;
    info.m_linearDamping = std::clamp(d.linearDamping, 0.f, 1.f);
    info.m_angularDamping = std::clamp(d.angularDamping, 0.f, 1.f);
    info.m_linearSleepingThreshold = d.sleepLinearThreshold;
    info.m_angularSleepingThreshold = d.sleepAngularThreshold;
    body_ = std::make_unique<btRigidBody>(info);
    // FromBullet reads this pointer to get from a Bullet object back to its PhysicsBody.
    body_->setUserPointer(this);
    // Read back from Bullet, so the history starts at the normalized pose and the first
    // interpolation has no jump.
    prevPosition_ = position();
    prevRotation_ = rotation();
    ApplyKind();
}

PhysicsBody::~PhysicsBody() = default;

PhysicsBody* PhysicsBody::FromBullet(const void* collisionObject) {
    if (!collisionObject) return nullptr;
    return static_cast<PhysicsBody*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

// Derives the Bullet state from type_, isTrigger_, useGravity_, ccd_ and mass_, clearing the old
// kind's bits first so that repeated calls give the same flags. It also wakes a dynamic body and
// zeroes the velocities of the other kinds.
void PhysicsBody::ApplyKind() {
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (type_ == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (type_ == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(flags);

    if (type_ == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        // Bullet cannot compute inertia for a moving concave mesh, which is why shapes_ must
        // already hold hulls when type_ is Dynamic.
        shapes_->root->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
    } else {
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        // Kinematic bodies must stay awake or their pairs would stop being tested.
        body_->forceActivationState(type_ == BodyType::Kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    // The world-space inertia depends on the mass properties just set and on the current rotation.
    body_->updateInertiaTensor();

    int bflags = body_->getFlags();
    if (useGravity_) bflags &= ~BT_DISABLE_WORLD_GRAVITY;
    else bflags |= BT_DISABLE_WORLD_GRAVITY;
    // With the flag set, Bullet does not replace this body's gravity by the world's when the body
    // is added.
    body_->setFlags(bflags);
    // Must follow setMassProps, because Bullet turns the acceleration into a force using the mass.
    body_->setGravity(useGravity_ && type_ == BodyType::Dynamic ? bt::ToBt(PhysicsWorld::Gravity()) : btVector3(0, 0, 0));

    // A smallest half extent of 0.5 gives a threshold of 0.25 and a sphere of 0.45: moving more
    // than 0.25 in a step triggers the sweep, and the sphere stays inside the shape. Zero turns
    // sweeping off.
    if (ccd_ && type_ == BodyType::Dynamic) {
        const float h = shapes_->SmallestHalfExtent();
        body_->setCcdMotionThreshold(h * 0.5f);
        body_->setCcdSweptSphereRadius(h * 0.9f);
    } else {
        body_->setCcdMotionThreshold(0);
        body_->setCcdSweptSphereRadius(0);
    }
}

// Pair filtering happens when a body enters the broadphase, so a change of kind, trigger state or
// layer needs a remove and an add. A body outside the world only gets its state updated, and is
// filtered when it is next added.
void PhysicsBody::Reinsert() {
    if (!inWorld_) {
        ApplyKind();
        return;
    }
    world_->parts_->RemoveBody(this);
    ApplyKind();
    world_->parts_->AddBody(this);
}

void PhysicsBody::SetKinematic(bool kinematic) {
    if (type_ == BodyType::Static) return;
    const BodyType want = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (want == type_) return;
    // Compounds count too, since a mesh may sit among their children. Boxes, spheres and capsules
    // are built the same way for both kinds.
    const bool hullChanges = shapeDesc_.type == ShapeType::Mesh || shapeDesc_.type == ShapeType::Compound;
    // Set before SetShape and Reinsert, which both read type_ to decide what to build.
    type_ = want;
    hasTargetPos_ = hasTargetRot_ = false;
    if (hullChanges) {
        SetShape(shapeDesc_);  // concave parts become hulls for a dynamic body and back
        return;
    }
    Reinsert();
    // Bullet gives a moving kinematic body a velocity, which would otherwise carry on as momentum
    // once it is dynamic. The interpolation velocities are Bullet's second copy.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
}

// Taken by value, so when SetKinematic passes shapeDesc_ itself, a copy is made before the member
// is overwritten.
void PhysicsBody::SetShape(ShapeDesc shape) {
    const bool wasIn = inWorld_;
    // Out of the world first, since existing pairs and contacts refer to the old shape.
    if (wasIn) world_->parts_->RemoveBody(this);
    shapeDesc_ = std::move(shape);
    auto fresh = BodyShapes::Build(shapeDesc_, type_ == BodyType::Dynamic);
    body_->setCollisionShape(fresh->root);
    shapes_ = std::move(fresh);  // the old shapes die after Bullet forgot them
    ApplyKind();
    if (wasIn) world_->parts_->AddBody(this);
}

Vec3 PhysicsBody::position() const { return bt::FromBt(body_->getWorldTransform().getOrigin()); }
Quat PhysicsBody::rotation() const { return bt::FromBt(body_->getWorldTransform().getRotation()); }

// Setting the interpolation transform as well leaves Bullet no distance from which to derive a
// kinematic velocity, and equal previous and current poses stop drawing from sliding between the
// two places. Pending move targets are dropped, or the next step would undo the teleport.
void PhysicsBody::Teleport(const Vec3& p, const Quat& r) {
    const btTransform t = bt::ToBt(p, r);
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    hasTargetPos_ = hasTargetRot_ = false;
    prevPosition_ = position();
    prevRotation_ = rotation();
    // A sleeping body moved into the air would otherwise hang there.
    if (type_ == BodyType::Dynamic) body_->activate(true);
    if (inWorld_) world_->parts_->ForgetContacts(this);
}

void PhysicsBody::MovePosition(const Vec3& p) {
    if (type_ != BodyType::Kinematic) {
        SetPosition(p);
        return;
    }
    // Kept until BeforeStep; a second call before then replaces the first. Position and rotation
    // have separate flags, so either can be set alone.
    targetPos_ = p;
    hasTargetPos_ = true;
}

void PhysicsBody::MoveRotation(const Quat& r) {
    if (type_ != BodyType::Kinematic) {
        SetRotation(r);
        return;
    }
    targetRot_ = r;
    hasTargetRot_ = true;
}

// Must run before Bullet steps: afterwards the old pose is gone, and contacts may have changed the
// velocity.
void PhysicsBody::BeforeStep() {
    prevPosition_ = position();
    prevRotation_ = rotation();
    preStepVelocity_ = linearVelocity();
    if (type_ == BodyType::Kinematic && (hasTargetPos_ || hasTargetRot_)) {
        // Only the current transform moves; Bullet derives the kinematic velocity from the
        // interpolation transform (the pose before) to this one.
        body_->setWorldTransform(bt::ToBt(hasTargetPos_ ? targetPos_ : prevPosition_, hasTargetRot_ ? targetRot_ : prevRotation_));
        hasTargetPos_ = hasTargetRot_ = false;
    }
}

// From x = 2 to x = 4, alpha 0.25 gives 2.5. Clamping prevents extrapolation past either pose.
Vec3 PhysicsBody::InterpolatedPosition(float alpha) const {
    if (!interpolate_) return position();
    return glm::mix(prevPosition_, position(), std::clamp(alpha, 0.f, 1.f));
}

Quat PhysicsBody::InterpolatedRotation(float alpha) const {
    if (!interpolate_) return rotation();
    const Quat to = rotation();
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative makes the blend take the shorter way. The blend is linear, hence the normalize
    // at the end.
    const Quat from = glm::dot(prevRotation_, to) < 0 ? -prevRotation_ : prevRotation_;
    const float t = std::clamp(alpha, 0.f, 1.f);
    return glm::normalize(from * (1.f - t) + to * t);
}

Vec3 PhysicsBody::linearVelocity() const { return bt::FromBt(body_->getLinearVelocity()); }
Vec3 PhysicsBody::angularVelocity() const { return bt::FromBt(body_->getAngularVelocity()); }

// Ignored unless dynamic, as are the force and impulse calls below: a kinematic velocity comes
// from its motion. Waking matters because Bullet does not move sleeping bodies.
void PhysicsBody::SetLinearVelocity(const Vec3& v) {
    if (type_ != BodyType::Dynamic) return;
    body_->setLinearVelocity(bt::ToBt(v));
    body_->activate(true);
}

void PhysicsBody::SetAngularVelocity(const Vec3& w) {
    if (type_ != BodyType::Dynamic) return;
    body_->setAngularVelocity(bt::ToBt(w));
    body_->activate(true);
}

void PhysicsBody::AddForce(const Vec3& f) {
    if (type_ != BodyType::Dynamic) return;
    body_->applyCentralForce(bt::ToBt(f));
    body_->activate(true);
}

void PhysicsBody::AddForceAtPosition(const Vec3& f, const Vec3& p) {
    if (type_ != BodyType::Dynamic) return;
    // Bullet expects the offset from the centre of mass: point (3,0,0) with the centre at (1,0,0)
    // gives (2,0,0).
    body_->applyForce(bt::ToBt(f), bt::ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::AddImpulse(const Vec3& j) {
    if (type_ != BodyType::Dynamic) return;
    // Changes the velocity at once by impulse over mass: 10 on a mass of 2 adds 5.
    body_->applyCentralImpulse(bt::ToBt(j));
    body_->activate(true);
}

void PhysicsBody::AddImpulseAtPosition(const Vec3& j, const Vec3& p) {
    if (type_ != BodyType::Dynamic) return;
    body_->applyImpulse(bt::ToBt(j), bt::ToBt(p) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::AddTorque(const Vec3& t) {
    if (type_ != BodyType::Dynamic) return;
    body_->applyTorque(bt::ToBt(t));
    body_->activate(true);
}

void PhysicsBody::AddTorqueImpulse(const Vec3& j) {
    if (type_ != BodyType::Dynamic) return;
    body_->applyTorqueImpulse(bt::ToBt(j));
    body_->activate(true);
}

void PhysicsBody::SetMass(float m) {
    // Stored for other kinds too, so ApplyKind can use it if the body becomes dynamic later.
    mass_ = std::max(m, kMinMass);
    if (type_ == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        shapes_->root->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        body_->updateInertiaTensor();
    }
}

float PhysicsBody::linearDamping() const { return float(body_->getLinearDamping()); }
float PhysicsBody::angularDamping() const { return float(body_->getAngularDamping()); }
void PhysicsBody::SetDamping(float linear, float angular) {
    body_->setDamping(std::clamp(linear, 0.f, 1.f), std::clamp(angular, 0.f, 1.f));
}

// Repeats the gravity part of ApplyKind without waking the body, so a sleeping one does not start
// to fall until something wakes it.
void PhysicsBody::SetUseGravity(bool on) {
    useGravity_ = on;
    const int f = body_->getFlags();
    body_->setFlags(on ? (f & ~BT_DISABLE_WORLD_GRAVITY) : (f | BT_DISABLE_WORLD_GRAVITY));
    body_->setGravity(on && type_ == BodyType::Dynamic ? bt::ToBt(PhysicsWorld::Gravity()) : btVector3(0, 0, 0));
}

void PhysicsBody::SetFreezePosition(bool x, bool y, bool z) {
    // The factor scales motion per axis, so 0 blocks an axis and 1 leaves it free.
    body_->setLinearFactor(btVector3(x ? 0 : 1, y ? 0 : 1, z ? 0 : 1));
}

void PhysicsBody::SetFreezeRotation(bool x, bool y, bool z) {
    body_->setAngularFactor(btVector3(x ? 0 : 1, y ? 0 : 1, z ? 0 : 1));
}

void PhysicsBody::SetContinuousCollision(bool on) {
    ccd_ = on;
    // Going through ApplyKind also wakes a dynamic body.
    ApplyKind();
}

// True for static bodies as well, because ApplyKind puts them in this state; kinematic ones are
// kept awake.
bool PhysicsBody::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::WakeUp() {
    if (type_ == BodyType::Dynamic) body_->activate(true);
}

void PhysicsBody::Sleep() {
    if (type_ != BodyType::Dynamic) return;
    // Zeroed so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::SetSleepThresholds(float linear, float angular) { body_->setSleepingThresholds(linear, angular); }
float PhysicsBody::sleepLinearThreshold() const { return float(body_->getLinearSleepingThreshold()); }
float PhysicsBody::sleepAngularThreshold() const { return float(body_->getAngularSleepingThreshold()); }

float PhysicsBody::friction() const { return float(body_->getFriction()); }
float PhysicsBody::restitution() const { return float(body_->getRestitution()); }
void PhysicsBody::SetFriction(float f) { body_->setFriction(f); }
void PhysicsBody::SetRestitution(float r) { body_->setRestitution(r); }

void PhysicsBody::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // The pair filter treats triggers differently between non-dynamic bodies, so the pairs must be
    // formed anew.
    Reinsert();
}

void PhysicsBody::SetLayer(int layer) {
    // Clamped before the comparison, so 40 on a body already in layer 31 changes nothing.
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer == layer_) return;
    layer_ = layer;
    Reinsert();  // the broadphase re-filters the body's pairs
}

void PhysicsBody::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        world_->parts_->AddBody(this);
        if (type_ == BodyType::Dynamic) body_->activate(true);
    } else {
        world_->parts_->RemoveBody(this);
        // Forgets the pairs the world tracks for this body, so they end without exit events.
        world_->DropPairsOf(this);
    }
}

}  // namespace tl
