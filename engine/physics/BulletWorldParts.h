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
    // Pools for contact manifolds and collision algorithms, in pairs. Bullet's default (4096 of
    // each, several megabytes) made creating a world cost more than a whole headless frame;
    // past this many pairs Bullet takes further ones from the heap.
    static constexpr int kContactPoolSize = 256;

    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerPairFilter filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
        return info;
    }

    BulletWorldParts();
    ~BulletWorldParts();
    void AddBody(PhysicsBody* body);
    void RemoveBody(PhysicsBody* body);
    // Drops the body's broadphase pairs and their contact manifolds (after a teleport, so a
    // new pose starts with no memory of the old contacts).
    void ForgetContacts(PhysicsBody* body);
};

}  // namespace tl
