// Stepping, the process-wide gravity and determinism of PhysicsWorld.
#include <cstring>
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

using WorldTest = PhysicsTest;

TEST_F(WorldTest, FreeFallFollowsGravityOneSolverStepPerCall) {
    PhysicsWorld w;
    PhysicsBody* b = Cube(w, {0, 10, 0});
    b->SetDamping(0, 0);
    Run(w, 10);
    EXPECT_EQ(w.stepCount(), 10);
    // Semi-implicit Euler: v_n = n g dt, y_n = y0 + g dt^2 n(n+1)/2.
    EXPECT_NEAR(b->linearVelocity().y, -9.81f * 0.2f, 1e-4f);
    EXPECT_NEAR(b->position().y, 10 - 9.81f * 0.02f * 0.02f * 55, 1e-4f);
    // A zero, negative or non-finite step does nothing.
    w.Step(0);
    w.Step(-1);
    w.Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(w.stepCount(), 10);
}

TEST_F(WorldTest, GravityIsSharedByEveryWorldAndBodiesCanOptOut) {
    PhysicsWorld main("Main"), dice("DicePhysicsScene");
    PhysicsBody* a = Cube(main, {0, 10, 0});
    PhysicsBody* b = Cube(dice, {0, 10, 0});
    PhysicsBody* floating = Cube(main, {5, 10, 0});
    floating->SetUseGravity(false);
    PhysicsWorld::SetGravity({0, -98.1f, 0});
    PhysicsWorld later("Later");
    PhysicsBody* c = Cube(later, {0, 10, 0});
    main.Step(0.02f);
    dice.Step(0.02f);
    later.Step(0.02f);
    for (PhysicsBody* body : {a, b, c}) EXPECT_NEAR(body->linearVelocity().y, -98.1f * 0.02f, 1e-3f);
    EXPECT_EQ(floating->linearVelocity(), Vec3(0));
    // A body made kinematic and dynamic again falls under the current gravity.
    a->SetKinematic(true);
    a->SetKinematic(false);
    main.Step(0.02f);
    EXPECT_NEAR(a->linearVelocity().y, -98.1f * 0.02f, 1e-3f);
}

// Two worlds fed the same bodies and velocities end bit for bit equal.
TEST_F(WorldTest, SameInputsGiveIdenticalResults) {
    auto simulate = [](std::vector<float>& out) {
        PhysicsWorld w;
        Floor(w);
        std::vector<PhysicsBody*> boxes;
        for (int i = 0; i < 6; ++i) {
            PhysicsBody* b = Cube(w, {0.3f * i, 0.6f + 1.05f * i, 0.1f * i});
            b->SetAngularVelocity({0.5f * i, 1, -0.2f * i});
            b->SetLinearVelocity({1.f - 0.3f * i, 0, 0.2f});
            boxes.push_back(b);
        }
        Run(w, 150);
        for (PhysicsBody* b : boxes) {
            const Vec3 p = b->position();
            const Quat q = b->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    };
    std::vector<float> first, second;
    simulate(first);
    simulate(second);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

TEST_F(WorldTest, BodiesKeepIdsInCreationOrderAndDestroyRemovesThem) {
    PhysicsWorld w;
    PhysicsBody* a = Cube(w, {0, 0, 0});
    PhysicsBody* b = Cube(w, {3, 0, 0});
    PhysicsBody* c = Cube(w, {6, 0, 0});
    EXPECT_LT(a->id(), b->id());
    EXPECT_LT(b->id(), c->id());
    const BodyId bid = b->id();
    w.DestroyBody(b);
    EXPECT_EQ(w.FindBody(bid), nullptr);
    EXPECT_EQ(w.bodies(), (std::vector<PhysicsBody*>{a, c}));
    EXPECT_TRUE(w.OverlapSphere({3, 0, 0}, 1).empty());
    PhysicsWorld other;
    w.DestroyBody(nullptr);
    other.DestroyBody(a);  // not its body: ignored
    EXPECT_EQ(w.bodyCount(), 2);
}

}  // namespace
}  // namespace tl::test
