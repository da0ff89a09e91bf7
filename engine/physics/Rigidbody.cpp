/*
 * Builds physics bodies for colliders and rigidbodies and hands shapes between the two. A live
 * collider owns a static body unless the object has a Rigidbody with a body; then its shape goes
 * into the one GatherShape assembles. Enabling a Rigidbody therefore takes the colliders' own
 * bodies away, and disabling it lets them make new ones. The flags and pointers (live_, own_,
 * body_) decide which side holds the shape, so the order in which they change matters.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/GameObject.h"

namespace tl {
namespace {

Vec3 AbsScale(const Component& c) { return glm::abs(c.node().lossyScale()); }

// Null means no body can be made, and callers then leave their component without one. The warning
// is logged once per run, not once per component.
PhysicsScene* SceneOf(const Component& c) {
    PhysicsScene* s = PhysicsModule::For(c.gameObject()->scene());
    if (!s) {
        static bool warned = false;
        if (!warned) Log::Warning("Physics component without a physics module: no body made");
        warned = true;
    }
    return s;
}

// A Rigidbody that has no body counts as absent, which is what lets colliders fall back to static
// bodies while it is disabled.
Rigidbody* LiveRigidbody(const GameObject* go) {
    Rigidbody* rb = go ? go->GetComponent<Rigidbody>() : nullptr;
    return (rb && rb->body()) ? rb : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- colliders

ShapeDesc BoxCollider::LocalShape() const { return ShapeDesc::Box(size * 0.5f * AbsScale(*this)); }

ShapeDesc SphereCollider::LocalShape() const {
    const Vec3 s = AbsScale(*this);
    return ShapeDesc::Sphere(radius * std::max({s.x, s.y, s.z}));
}

// The wider of X and Z scales the radius and Y the height: radius 0.5 and height 2 under scale (2,
// 3, 1) give radius 1 and height 6.
ShapeDesc CapsuleCollider::LocalShape() const {
    const Vec3 s = AbsScale(*this);
    return ShapeDesc::Capsule(radius * std::max(s.x, s.z), height * s.y);
}

ShapeDesc MeshCollider::LocalShape() const {
    // The sign of the scale is kept here, unlike in the other shapes, so a scale of -1 on X
    // mirrors the vertices.
    const Vec3 s = node().lossyScale();
    std::vector<Vec3> scaled;
    scaled.reserve(vertices.size());
    for (const Vec3& v : vertices) scaled.push_back(v * s);
    return ShapeDesc::Mesh(std::move(scaled), indices);
}

Rigidbody* Collider::attachedRigidbody() const { return LiveRigidbody(gameObject()); }

PhysicsBody* Collider::body() const {
    if (own_) return own_;
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->body() : nullptr;
}

Collider::~Collider() { ReleaseOwnBody(); }

void Collider::OnEnable() {
    // Set first, because both GatherShape and CreateOwnBody pass over a collider that is not live.
    live_ = true;
    if (Rigidbody* rb = attachedRigidbody()) rb->RebuildShape();
    else CreateOwnBody();
}

void Collider::OnDisable() {
    // Cleared before RebuildShape so that the gathered shape no longer includes this collider.
    live_ = false;
    ReleaseOwnBody();
    if (Rigidbody* rb = attachedRigidbody()) rb->RebuildShape();
}

void Collider::Rebuild() {
    if (!live_) return;
    // Without a Rigidbody this destroys the static body and makes another, so a pointer obtained
    // from body() earlier must not be kept across it.
    OnDisable();
    OnEnable();
}

void Collider::CreateOwnBody() {
    // Rigidbody::OnDisable calls this on all colliders of the object, so disabled ones and those
    // that already have a body must drop out here.
    if (!live_ || own_ || attachedRigidbody()) return;
    PhysicsScene* s = SceneOf(*this);
    if (!s) return;
    BodyDesc d;
    d.type = BodyType::Static;
    d.shape = LocalShape();
    d.position = node().TransformPoint(center);
    d.rotation = node().rotation();
    d.isTrigger = isTrigger;
    d.friction = friction;
    d.restitution = restitution;
    d.layer = gameObject()->layer();
    // Collider and Rigidbody both store the Component base pointer, so a reader of userData can
    // cast back to one type for either.
    d.userData = static_cast<Component*>(this);
    own_ = s->world().CreateBody(d);
    ownScene_ = s;
    syncedVersion_ = node().version();
}

void Collider::ReleaseOwnBody() {
    if (own_ && ownScene_) ownScene_->world().DestroyBody(own_);
    own_ = nullptr;
    ownScene_ = nullptr;
}

// ---------------------------------------------------------------- rigidbody

ShapeDesc Rigidbody::GatherShape(bool* allTriggers, float* friction, float* restitution) const {
    // The result is a trigger only if all live colliders are; a single solid one makes the whole
    // body solid.
    ShapeDesc compound = ShapeDesc::Compound();
    *allTriggers = true;
    bool first = true;
    for (Collider* c : gameObject()->GetComponents<Collider>()) {
        if (!c->live_) continue;
        compound.Add(c->LocalShape(), c->center * AbsScale(*this));
        *allTriggers = *allTriggers && c->isTrigger;
        // One body has one friction and restitution: the first live collider supplies them and
        // later ones are ignored.
        if (first) {
            *friction = c->friction;
            *restitution = c->restitution;
            first = false;
        }
    }
    // With no live collider the flag would still be true from its start value. Friction and
    // restitution then keep what the caller put in.
    if (first) *allTriggers = false;
    // A single collider at the origin needs no compound around it.
    if (compound.children.size() == 1 && compound.children[0].position == Vec3(0)) return compound.children[0].shape;
    return compound;
}

void Rigidbody::OnEnable() {
    if (body_) return;
    PhysicsScene* s = SceneOf(*this);
    if (!s) return;
    // Done before the new body exists, or the object would have a static and a moving body in the
    // same place. It follows the scene check so that colliders keep their bodies when this one
    // can't be made.
    for (Collider* c : gameObject()->GetComponents<Collider>()) c->ReleaseOwnBody();
    BodyDesc d;
    d.type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    d.shape = GatherShape(&d.isTrigger, &d.friction, &d.restitution);
    d.position = node().position();
    d.rotation = node().rotation();
    d.mass = mass;
    d.linearDamping = linearDamping;
    d.angularDamping = angularDamping;
    d.useGravity = useGravity;
    d.continuousCollision = continuousCollision;
    d.layer = gameObject()->layer();
    d.userData = static_cast<Component*>(this);
    body_ = s->world().CreateBody(d);
    body_->SetInterpolate(interpolate);
    scene_ = s;
    syncedVersion_ = node().version();
}

void Rigidbody::OnDisable() {
    if (body_ && scene_) scene_->world().DestroyBody(body_);
    // Must be null before the loop: CreateOwnBody does nothing while attachedRigidbody still finds
    // a body.
    body_ = nullptr;
    scene_ = nullptr;
    for (Collider* c : gameObject()->GetComponents<Collider>()) c->CreateOwnBody();
}

Rigidbody::~Rigidbody() {
    if (body_ && scene_) scene_->world().DestroyBody(body_);
}

void Rigidbody::RebuildShape() {
    if (!body_) return;
    bool trig = false;
    // These values stay in force when no collider is live, and equal the Collider defaults.
    float fr = 0.6f, rest = 0;
    body_->SetShape(GatherShape(&trig, &fr, &rest));
    body_->SetTrigger(trig);
    body_->SetFriction(fr);
    body_->SetRestitution(rest);
}

void Rigidbody::SetKinematic(bool on) {
    // Stored even without a body, so the next OnEnable builds the right type.
    isKinematic = on;
    if (body_) body_->SetKinematic(on);
}

Vec3 Rigidbody::velocity() const { return body_ ? body_->linearVelocity() : Vec3(0); }
void Rigidbody::SetVelocity(const Vec3& v) { if (body_) body_->SetLinearVelocity(v); }
Vec3 Rigidbody::angularVelocity() const { return body_ ? body_->angularVelocity() : Vec3(0); }
void Rigidbody::SetAngularVelocity(const Vec3& w) { if (body_) body_->SetAngularVelocity(w); }
bool Rigidbody::IsSleeping() const { return body_ && body_->IsSleeping(); }

void Rigidbody::MovePosition(const Vec3& p) {
    if (!body_) return;
    body_->MovePosition(p);
    if (!body_->isKinematic()) {
        node().SetPosition(p);
        // Read after the node is written, so the recorded version covers this move.
        syncedVersion_ = node().version();
    }
}

void Rigidbody::MoveRotation(const Quat& r) {
    if (!body_) return;
    body_->MoveRotation(r);
    if (!body_->isKinematic()) {
        node().SetRotation(r);
        syncedVersion_ = node().version();
    }
}

}  // namespace tl
