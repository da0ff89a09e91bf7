/*
 * Connects physics worlds to scene objects in both directions. A PhysicsScene's Simulate first
 * re-homes bodies whose object changed scene, then pushes moved nodes into their bodies, steps the
 * world and writes the results back to the nodes. Contact and trigger events come back through
 * Deliver, which calls the hooks on both objects' components. The link is each body's user data,
 * holding its Rigidbody or Collider as a Component. PhysicsModule picks the world for a scene: its
 * local one if created, else the main one.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tl {

// Reaches the protected physics hooks of components.
class PhysicsDispatch {
public:
    static void Trigger(Component& c, PairPhase phase, Component* other) {
        switch (phase) {
            case PairPhase::Enter: c.OnTriggerEnter(other); break;
            case PairPhase::Stay: c.OnTriggerStay(other); break;
            case PairPhase::Exit: c.OnTriggerExit(other); break;
        }
    }
    static void Contact(Component& c, PairPhase phase, const Collision& col) {
        switch (phase) {
            case PairPhase::Enter: c.OnCollisionEnter(col); break;
            case PairPhase::Stay: c.OnCollisionStay(col); break;
            case PairPhase::Exit: c.OnCollisionExit(col); break;
        }
    }
};

namespace {

// The user data must have been stored as a Component pointer, since a cast from void* cannot
// adjust a derived one.
Component* OwnerOf(const PhysicsBody* b) { return b ? static_cast<Component*>(b->userData()) : nullptr; }

// What the other side sees: the object's first collider, else the Rigidbody itself.
Component* Representative(Component* owner) {
    if (!owner || !owner->gameObject()) return owner;
    if (auto* c = owner->gameObject()->GetComponent<Collider>()) return c;
    return owner;
}

// Objects being destroyed or inactive get no hooks. The list is copied, and each component is
// checked just before its call, because an earlier hook may have requested its destruction.
template <typename F> void ForEachHookTarget(Component* owner, F&& f) {
    if (!owner || !owner->gameObject()) return;
    GameObject* go = owner->gameObject();
    if (go->IsDestroyRequested() || !go->activeInHierarchy()) return;
    const auto components = go->components();  // hooks may add components
    for (const auto& c : components)
        if (c && !c->IsDestroyRequested()) f(*c);
}

}  // namespace

PhysicsScene::PhysicsScene(std::string name) : world_(std::move(name)) {
    world_.onContact().Subscribe([this](const ContactEvent& e) { Deliver(e); });
    world_.onTrigger().Subscribe([this](const TriggerEvent& e) { Deliver(e); });
}

PhysicsScene::~PhysicsScene() {
    // Components that outlive the scene (engine teardown order) must not touch dead bodies.
    for (PhysicsBody* b : world_.bodies()) {
        Component* c = OwnerOf(b);
        // A body belongs either to a Rigidbody or to a Collider that has a body of its own, and
        // each keeps its own pointers to clear.
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            rb->body_ = nullptr;
            rb->scene_ = nullptr;
        } else if (auto* col = dynamic_cast<Collider*>(c)) {
            col->own_ = nullptr;
            col->ownScene_ = nullptr;
        }
    }
}

// The order matters: node changes must reach the bodies before the step, and results are written
// only after it, or game code's moves would be overwritten.
void PhysicsScene::Simulate(float dt) {
    // Objects moved into another scene take their bodies along.
    std::vector<Component*> moved;
    // Collected first, because re-creating bodies can change the list being walked.
    for (PhysicsBody* b : world_.bodies()) {
        Component* c = OwnerOf(b);
        if (c && c->gameObject() && PhysicsModule::For(c->gameObject()->scene()) != this) moved.push_back(c);
    }
    for (Component* c : moved) {
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            rb->OnDisable();
            rb->OnEnable();
        } else if (auto* col = dynamic_cast<Collider*>(c)) {
            col->ReleaseOwnBody();
            col->CreateOwnBody();
        }
    }
    // Nodes moved by game code drive their bodies.
    for (PhysicsBody* b : world_.bodies()) {
        Component* c = OwnerOf(b);
        if (!c || !c->gameObject()) continue;
        SceneNode& n = c->gameObject()->node();
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            // An unchanged version means nobody moved the node since the last sync. If 7 was
            // synced and game code makes it 8, the body follows.
            if (n.version() == rb->syncedVersion_) continue;
            // A kinematic body sweeps to the node during the step and pushes others; a dynamic one
            // jumps there.
            if (b->isKinematic()) {
                b->MovePosition(n.position());
                b->MoveRotation(n.rotation());
            } else {
                b->Teleport(n.position(), n.rotation());
            }
            rb->syncedVersion_ = n.version();
        } else if (auto* col = dynamic_cast<Collider*>(c)) {
            if (n.version() == col->syncedVersion_) continue;
            // The body sits at the collider's centre, which is given in the node's local space.
            b->Teleport(n.TransformPoint(col->center), n.rotation());
            col->syncedVersion_ = n.version();
        }
    }
    world_.Step(dt);
    // Bodies drive their nodes (a kinematic one is where its node or MovePosition put it).
    for (PhysicsBody* b : world_.bodies()) {
        auto* rb = dynamic_cast<Rigidbody*>(OwnerOf(b));
        // Sleeping bodies have not moved, so their nodes are left alone and keep their version.
        if (!rb || !rb->gameObject() || b->IsSleeping()) continue;
        SceneNode& n = rb->gameObject()->node();
        n.SetPositionAndRotation(b->position(), b->rotation());
        // Records the version after our own write, or the next Simulate would take it for a move
        // by game code and teleport the body.
        rb->syncedVersion_ = n.version();
    }
}

void PhysicsScene::Deliver(const TriggerEvent& e) {
    Component* a = OwnerOf(e.pair.a);
    Component* b = OwnerOf(e.pair.b);
    // Both sides are resolved before any hook runs, as hooks may change the components.
    Component* ra = Representative(a);
    Component* rb = Representative(b);
    ForEachHookTarget(a, [&](Component& c) { PhysicsDispatch::Trigger(c, e.phase, rb); });
    ForEachHookTarget(b, [&](Component& c) { PhysicsDispatch::Trigger(c, e.phase, ra); });
}

void PhysicsScene::Deliver(const ContactEvent& e) {
    Component* a = OwnerOf(e.pair.a);
    Component* b = OwnerOf(e.pair.b);
    Collision forA{Representative(b), e.point, e.normal, e.relativeSpeed};
    // The normal is reversed for the second object, so each side gets it from its own point of
    // view; point and speed are shared.
    Collision forB{Representative(a), e.point, -e.normal, e.relativeSpeed};
    ForEachHookTarget(a, [&](Component& c) { PhysicsDispatch::Contact(c, e.phase, forA); });
    ForEachHookTarget(b, [&](Component& c) { PhysicsDispatch::Contact(c, e.phase, forB); });
}

PhysicsModule::PhysicsModule() : main_(std::make_unique<PhysicsScene>("Physics")) {}

PhysicsModule::~PhysicsModule() = default;

// Null when no engine is running, which For passes on to its callers.
PhysicsModule* PhysicsModule::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetModule<PhysicsModule>() : nullptr;
}

PhysicsScene& PhysicsModule::CreateLocalPhysics(Scene& scene) {
    // The lookup inserts an empty slot that is filled on the first call; later calls for the same
    // scene return the existing world.
    auto& slot = local_[&scene];
    if (!slot) slot = std::make_unique<PhysicsScene>(scene.name());
    return *slot;
}

// A null scene has no entry and so gets the main world.
PhysicsScene& PhysicsModule::SceneFor(const Scene* scene) {
    auto it = local_.find(scene);
    return it == local_.end() ? *main_ : *it->second;
}

PhysicsScene* PhysicsModule::For(const Scene* scene) {
    PhysicsModule* m = Current();
    return m ? &m->SceneFor(scene) : nullptr;
}

// Only the main world advances here; a local one moves when its own Simulate is called.
void PhysicsModule::FixedStep(float dt) { main_->Simulate(dt); }

void PhysicsModule::OnSceneUnloading(Scene& scene) {
    // The scene's objects are torn down after this; their bodies go with the local world.
    local_.erase(&scene);
}

}  // namespace tl
