#pragma once
// The physics module of the engine loop, and the physics scenes that tie scene objects to
// bodies. Every scene uses the main physics scene, stepped each fixed step, unless it was given
// a local one (CreateLocalPhysics), which only steps when told to (Simulate).
#include <map>
#include <memory>
#include <vector>
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace tl {

class Rigidbody;
class Collider;
class Scene;

// A world plus the scene components that own its bodies.
class PhysicsScene {
public:
    explicit PhysicsScene(std::string name);
    ~PhysicsScene();
    PhysicsWorld& world() { return world_; }
    // One step of dt: nodes of kinematic and moved bodies drive their bodies, the world steps,
    // dynamic bodies drive their nodes, then the trigger and contact hooks run.
    void Simulate(float dt);

private:
    friend class Rigidbody;
    friend class Collider;
    void Deliver(const ContactEvent& e);
    void Deliver(const TriggerEvent& e);
    PhysicsWorld world_;
};

class PhysicsModule : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;

    // The module of the current engine, or null.
    static PhysicsModule* Current();

    PhysicsScene& main() { return *main_; }
    // Gives `scene` its own physics scene (a private world stepped only by Simulate).
    PhysicsScene& CreateLocalPhysics(Scene& scene);
    // The physics scene that bodies of objects in `scene` live in.
    PhysicsScene& SceneFor(const Scene* scene);
    // Shorthand: the physics scene of the engine's current module for `scene`, or null.
    static PhysicsScene* For(const Scene* scene);

    void FixedStep(float dt) override;
    void OnSceneUnloading(Scene& scene) override;

private:
    std::unique_ptr<PhysicsScene> main_;
    std::map<const Scene*, std::unique_ptr<PhysicsScene>> local_;
};

}  // namespace tl
