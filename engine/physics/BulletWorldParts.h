#pragma once
// The Bullet objects behind one PhysicsWorld. Private to the physics layer.
#include <btBulletDynamicsCommon.h>
#include <memory>

namespace tl {

class PhysicsBody;

// Lets pairs through only where the layer matrix says so, and skips pairs that can never
// matter (two static bodies, or two non-dynamic bodies neither of which is a trigger).
struct LayerPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct BulletWorldParts {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerPairFilter filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    BulletWorldParts();
    ~BulletWorldParts();
    void AddBody(PhysicsBody* body);
    void RemoveBody(PhysicsBody* body);
    // Drops the body's broadphase pairs and their contact manifolds (after a teleport, so a
    // new pose starts with no memory of the old contacts).
    void ForgetContacts(PhysicsBody* body);
};

}  // namespace tl
