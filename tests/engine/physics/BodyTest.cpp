// Body kinds, kinematic moves, sleep, continuous collision, constraints and shapes.
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, KinematicIgnoresGravityAndSwitchesToDynamicAndBack) {
    PhysicsWorld w;
    PhysicsBody* b = Cube(w, {0, 5, 0}, BodyType::Kinematic);
    b->SetLinearVelocity({1, 0, 0});  // ignored on a kinematic body
    Run(w, 10);
    // Exact equality is intended: a kinematic body is not integrated at all, so neither gravity
    // nor the velocity set above may shift it by even a rounding error.
    EXPECT_EQ(b->position(), Vec3(0, 5, 0));
    b->SetKinematic(false);
    EXPECT_TRUE(b->isDynamic());
    b->SetLinearVelocity({2, 0, 0});
    Run(w, 10);
    EXPECT_LT(b->position().y, 4.9f);
    // Ten steps of 0.02 s at 2 units/s give 0.4. The tight tolerance also shows that no noticeable
    // damping acts by default.
    EXPECT_NEAR(b->position().x, 0.4f, 1e-4f);
    const Vec3 stopAt = b->position();
    b->SetKinematic(true);
    // Turning kinematic must drop the falling velocity, so the body holds the exact pose it had at
    // the switch.
    EXPECT_EQ(b->linearVelocity(), Vec3(0));
    Run(w, 10);
    EXPECT_EQ(b->position(), stopAt);
    // Static bodies stay static.
    PhysicsBody* s = Floor(w);
    s->SetKinematic(false);
    EXPECT_EQ(s->type(), BodyType::Static);
}

TEST_F(BodyTest, MovePositionSweepsAKinematicBodyAndPushesDynamicOnes) {
    PhysicsWorld w;
    Floor(w);
    PhysicsBody* pusher = Cube(w, {-2, 0.5f, 0}, BodyType::Kinematic);
    PhysicsBody* box = Cube(w, {0, 0.5f, 0});
    pusher->SetInterpolate(true);
    Run(w, 5);
    for (int i = 1; i <= 50; ++i) {
        // Each target is computed from i, not added to the last position, so errors can't build
        // up. The last one is -2 + 50 * 0.05 = 0.5, beyond the box's starting x of 0.
        pusher->MovePosition({-2 + 0.05f * i, 0.5f, 0});
        w.Step(0.02f);
        // The target is reached at the end of the step; the step before is the start pose.
        EXPECT_NEAR(pusher->position().x, -2 + 0.05f * i, 1e-5f);
        // Halfway between the last two poses: after the first step that is between -2 and -1.95,
        // so -1.975.
        EXPECT_NEAR(pusher->InterpolatedPosition(0.5f).x, -2 + 0.05f * (i - 0.5f), 1e-5f);
    }
    EXPECT_GT(box->position().x, 0.4f);
    // Teleport moves at once with no history to interpolate from.
    pusher->Teleport({5, 3, 0}, math::Euler(0, 90, 0));
    // Had the old pose at x = 0.5 been kept, a blend of 0.3 would give 0.5 + 0.3 * 4.5 = 1.85
    // instead of 5.
    EXPECT_EQ(pusher->InterpolatedPosition(0.3f), pusher->position());
    EXPECT_NEAR(pusher->position().x, 5, 1e-6f);
}

TEST_F(BodyTest, RestingBodySleepsAfterTheWorldsDeactivationTimeAndWakesOnVelocity) {
    for (float deactivation : {0.5f, 2.f}) {
        PhysicsWorld w;
        w.SetDeactivationTime(deactivation);
        Floor(w);
        PhysicsBody* b = Cube(w, {0, 0.5f, 0});
        int steps = 0;
        // The cap of 500 steps is 10 s, far beyond either deactivation time, and ends the loop if
        // the body never sleeps.
        while (!b->IsSleeping() && steps < 500) {
            w.Step(0.02f);
            ++steps;
        }
        // The tolerance is two and a half steps: for 0.5 s, 23 to 27 steps pass.
        EXPECT_NEAR(steps * 0.02f, deactivation, 0.05f) << deactivation;
        b->SetLinearVelocity({0, 3, 0});
        EXPECT_FALSE(b->IsSleeping());
        w.Step(0.02f);
        EXPECT_GT(b->position().y, 0.5f);
        b->Sleep();
        EXPECT_TRUE(b->IsSleeping());
        EXPECT_EQ(b->linearVelocity(), Vec3(0));
        b->WakeUp();
        EXPECT_FALSE(b->IsSleeping());
    }
    PhysicsWorld never;
    // Zero turns sleeping off; the 300 steps below are 6 s, three times the longest time tried
    // above.
    never.SetDeactivationTime(0);
    Floor(never);
    PhysicsBody* b = Cube(never, {0, 0.5f, 0});
    Run(never, 300);
    EXPECT_FALSE(b->IsSleeping());
}

TEST_F(BodyTest, SleepThresholdsDecideWhatCountsAsResting) {
    PhysicsWorld w;
    w.SetDeactivationTime(0.2f);
    PhysicsBody* b = Cube(w, {0, 0, 0});
    // With no gravity and no floor the body just drifts, so its speed against the thresholds alone
    // decides whether it sleeps.
    b->SetUseGravity(false);
    b->SetSleepThresholds(0.1f, 0.1f);
    b->SetLinearVelocity({0.5f, 0, 0});
    Run(w, 30);
    EXPECT_FALSE(b->IsSleeping());
    // The drift of about 0.5 now lies under the threshold, so a moving body counts as resting, and
    // falling asleep clears its velocity.
    b->SetSleepThresholds(1.f, 1.f);
    Run(w, 30);
    EXPECT_TRUE(b->IsSleeping());
    EXPECT_EQ(b->linearVelocity(), Vec3(0));
}

TEST_F(BodyTest, ContinuousCollisionStopsAFastBodyAtAThinFloor) {
    for (bool ccd : {false, true}) {
        PhysicsWorld w;
        PhysicsWorld::SetGravity({0, 0, 0});
        BodyDesc floor;
        floor.type = BodyType::Static;
        floor.shape = ShapeDesc::Box({5, 0.02f, 5});
        w.CreateBody(floor);
        BodyDesc ball;
        ball.shape = ShapeDesc::Sphere(0.1f);
        ball.position = {0, 3, 0};
        ball.continuousCollision = ccd;
        PhysicsBody* b = w.CreateBody(ball);
        // Without continuous collision the centre goes 3, 0.6, -1.8. The ball touches the plate
        // only within 0.12 of y = 0, so no step ends in contact.
        b->SetLinearVelocity({0, -120, 0});  // 2.4 units per step
        Run(w, 5);
        if (ccd) EXPECT_GT(b->position().y, 0) << "passed through with continuous collision";
        else EXPECT_LT(b->position().y, -1) << "the test setup no longer tunnels without it";
    }
}

TEST_F(BodyTest, FrozenRotationAndPositionAxesStayPut) {
    PhysicsWorld w;
    PhysicsWorld::SetGravity({0, 0, 0});
    PhysicsBody* b = Cube(w, {0, 0, 0});
    b->SetFreezeRotation(true);
    b->SetFreezePosition(false, true, false);
    // Applied off centre, this impulse has a torque about all three axes as well as a push along y
    // and z, so both freezes are put to work at once.
    b->AddImpulseAtPosition({0, 1, 1}, {0.5f, 0.5f, 0});
    Run(w, 10);
    EXPECT_NEAR(b->position().y, 0, 1e-6f);
    EXPECT_GT(b->position().z, 0.1f);
    EXPECT_NEAR(math::Angle(b->rotation(), math::Identity()), 0, 1e-3f);
    b->SetFreezeRotation(false);
    b->AddTorqueImpulse({0, 1, 0});
    Run(w, 10);
    EXPECT_GT(math::Angle(b->rotation(), math::Identity()), 1);
}

TEST_F(BodyTest, ForcesAndImpulsesChangeMomentumByMass) {
    PhysicsWorld w;
    PhysicsWorld::SetGravity({0, 0, 0});
    PhysicsBody* b = Cube(w, {0, 0, 0});
    b->SetMass(2);
    b->SetDamping(0, 0);
    // An impulse acts at once, without a step: 4 / 2 = 2.
    b->AddImpulse({4, 0, 0});
    EXPECT_NEAR(b->linearVelocity().x, 2, 1e-5f);
    b->AddForce({0, 100, 0});  // one step: dv = F/m dt
    // 100 / 2 * 0.02 = 1; if the force outlived this step, the next one would bring the velocity
    // to 2.
    w.Step(0.02f);
    EXPECT_NEAR(b->linearVelocity().y, 1, 1e-4f);
    w.Step(0.02f);
    EXPECT_NEAR(b->linearVelocity().y, 1, 1e-4f);  // forces last one step
}

TEST_F(BodyTest, ShapesRestWhereTheirGeometrySays) {
    PhysicsWorld w;
    // A floor of two triangles at y = 1.
    BodyDesc mesh;
    mesh.type = BodyType::Static;
    // The index order makes both triangles face up.
    mesh.shape = ShapeDesc::Mesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}}, {0, 2, 1, 0, 3, 2});
    w.CreateBody(mesh);
    PhysicsBody* ball = Ball(w, {0, 3, 0}, 0.5f);
    BodyDesc capsule;
    capsule.shape = ShapeDesc::Capsule(0.25f, 2.f);
    capsule.position = {2, 3, 0};
    PhysicsBody* cap = w.CreateBody(capsule);
    // Kept upright, the capsule rests with its centre at 1 + 2 / 2 = 2, as its height of 2
    // includes the round ends; toppled, it would lie at 1.25.
    cap->SetFreezeRotation(true);
    BodyDesc dumbbell;  // two unit cubes one unit either side of the origin
    dumbbell.shape = ShapeDesc::Compound().Add(ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {-1, 0, 0}).Add(ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {1, 0, 0});
    dumbbell.position = {-2, 3, 2};
    PhysicsBody* bell = w.CreateBody(dumbbell);
    Run(w, 150);
    EXPECT_NEAR(ball->position().y, 1.5f, 0.02f);
    EXPECT_NEAR(cap->position().y, 2.f, 0.02f);
    EXPECT_NEAR(bell->position().y, 1.5f, 0.02f);
    // A dynamic body built from a mesh moves as its hull.
    BodyDesc hull = mesh;
    hull.type = BodyType::Dynamic;
    // One face lies in the local plane y = 0, so the body's position comes to rest at the floor's
    // height of 1. That holds only if position means the shape's origin, not its centre of mass.
    hull.shape = ShapeDesc::Mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3});
    hull.position = {3, 3, 3};
    PhysicsBody* tet = w.CreateBody(hull);
    Run(w, 150);
    EXPECT_NEAR(tet->position().y, 1.f, 0.05f);
}

TEST_F(BodyTest, DisabledBodyTakesPartInNothing) {
    PhysicsWorld w;
    PhysicsBody* floor = Floor(w);
    PhysicsBody* b = Cube(w, {0, 0.5f, 0});
    floor->SetEnabled(false);
    Run(w, 10);
    EXPECT_LT(b->position().y, 0.3f);
    // The probe sits inside the floor but 5 units from the cube along z, so only the floor can be
    // counted. Enabling it again must show in queries without a step.
    EXPECT_TRUE(w.OverlapSphere({0, -0.5f, 5}, 0.2f).empty());
    floor->SetEnabled(true);
    EXPECT_EQ(w.OverlapSphere({0, -0.5f, 5}, 0.2f).size(), 1u);
}

}  // namespace
}  // namespace tl::test
