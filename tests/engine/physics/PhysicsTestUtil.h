/*
 * Builds the static floors, cubes and balls the physics tests use, each in the world passed in,
 * and steps that world a fixed number of times. Gravity and the layer matrix are shared by all
 * worlds, so the fixture resets them on both sides of a test.
 */
#pragma once
// Small builders shared by the physics tests.
#include <gtest/gtest.h>
#include "engine/physics/PhysicsWorld.h"

namespace tl::test {

// Resets the process-wide physics settings around each test.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsWorld::ResetSettings(); }
    void TearDown() override { PhysicsWorld::ResetSettings(); }

    // Box takes half extents, so the centre sits 0.5 below the surface: top = -10 puts the centre
    // at y = -10.5.
    static PhysicsBody* Floor(PhysicsWorld& w, float top = 0, int layer = 0) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.shape = ShapeDesc::Box({20, 0.5f, 20});
        d.position = {0, top - 0.5f, 0};
        d.layer = layer;
        return w.CreateBody(d);
    }
    static PhysicsBody* Cube(PhysicsWorld& w, const Vec3& pos, BodyType type = BodyType::Dynamic, int layer = 0) {
        BodyDesc d;
        d.type = type;
        d.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
        d.position = pos;
        d.layer = layer;
        return w.CreateBody(d);
    }
    static PhysicsBody* Ball(PhysicsWorld& w, const Vec3& pos, float r, BodyType type = BodyType::Dynamic) {
        BodyDesc d;
        d.type = type;
        d.shape = ShapeDesc::Sphere(r);
        d.position = pos;
        return w.CreateBody(d);
    }
    static void Run(PhysicsWorld& w, int steps, float dt = 0.02f) {
        for (int i = 0; i < steps; ++i) w.Step(dt);
    }
};

}  // namespace tl::test
