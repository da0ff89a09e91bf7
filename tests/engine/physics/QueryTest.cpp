// Overlap and ray queries: shapes, layer masks, triggers, compound children, ordering.
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        PhysicsWorld::SetGravity({0, 0, 0});
        // Bodies on a line along x: cubes at x = 0 (layer 0), 3 (layer 1), 6 (layer 2, trigger).
        a = Cube(w, {0, 0, 0}, BodyType::Static, 0);
        b = Cube(w, {3, 0, 0}, BodyType::Dynamic, 1);
        BodyDesc t;
        t.type = BodyType::Static;
        t.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
        t.position = {6, 0, 0};
        t.layer = 2;
        t.isTrigger = true;
        trig = w.CreateBody(t);
    }
    PhysicsWorld w;
    PhysicsBody *a = nullptr, *b = nullptr, *trig = nullptr;
};

TEST_F(QueryTest, OverlapShapesFindWhatTheyTouchSortedById) {
    using Bodies = std::vector<PhysicsBody*>;
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({1.5f, 0, 0}, 1.05f)), (Bodies{a, b}));
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({1.5f, 0, 0}, 0.95f)), Bodies{});
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({1.5f, 0, 0}, 10)), (Bodies{a, b}));  // trigger skipped
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({1.5f, 0, 0}, 10, kAllLayers, QueryTriggers::Collide)),
              (Bodies{a, b, trig}));
    // A box turned 90 degrees about y reaches along x with its z extent.
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapBox({1.5f, 0, 0}, {0.2f, 0.2f, 1.1f}, math::Euler(0, 90, 0))), (Bodies{a, b}));
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapBox({1.5f, 0, 0}, {0.2f, 0.2f, 1.1f}, math::Identity())), Bodies{});
    // A vertical capsule from above reaches down to the cube at x = 3 only.
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapCapsule({3, 0.8f, 0}, {3, 5, 0}, 0.4f)), (Bodies{b}));
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapCapsule({-1.2f, 0, 0}, {4.2f, 0, 0}, 0.1f)), (Bodies{a, b}));
}

TEST_F(QueryTest, LayerMasksSelectLayers) {
    using Bodies = std::vector<PhysicsBody*>;
    PhysicsLayers::SetName(1, "Enemy");
    PhysicsLayers::SetName(2, "Ground");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Ground"), 2);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Nope"), -1);
    const LayerMask enemy = PhysicsLayers::GetMask({"Enemy"});
    EXPECT_EQ(enemy, LayerBit(1));
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({3, 0, 0}, 10, enemy)), (Bodies{b}));
    EXPECT_EQ(PhysicsWorld::Bodies(w.OverlapSphere({3, 0, 0}, 10, LayerBit(0) | LayerBit(2), QueryTriggers::Collide)),
              (Bodies{a, trig}));
    EXPECT_TRUE(w.OverlapSphere({3, 0, 0}, 10, 0).empty());
    RayHit hit;
    EXPECT_TRUE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 100, &hit, enemy));
    EXPECT_EQ(hit.body, b);
    b->SetLayer(5);
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 100, &hit, enemy));
}

TEST_F(QueryTest, RaysReportPointNormalDistanceAndAllHitsInOrder) {
    RayHit hit;
    ASSERT_TRUE(w.Raycast({-5, 0.1f, 0}, {2, 0, 0}, 100, &hit));  // direction need not be unit
    EXPECT_EQ(hit.body, a);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 4.4f, &hit));  // too short
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {0, 0, 0}, 100, &hit));   // no direction
    EXPECT_TRUE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 0, &hit));      // 0 = unlimited
    // From the far side: the trigger is skipped unless asked for.
    auto all = w.RaycastAll({10, 0, 0}, {-1, 0, 0}, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, b);
    EXPECT_EQ(all[1].body, a);
    EXPECT_LT(all[0].distance, all[1].distance);
    all = w.RaycastAll({10, 0, 0}, {-1, 0, 0}, 100, kAllLayers, QueryTriggers::Collide);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, trig);
    // A ray that starts inside a body does not report it.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, 100, &hit));
    EXPECT_EQ(hit.body, b);
}

TEST_F(QueryTest, CompoundChildrenAreReportedByIndex) {
    BodyDesc d;
    d.type = BodyType::Static;
    d.shape = ShapeDesc::Compound().Add(ShapeDesc::Sphere(0.5f), {0, 0, 10}).Add(ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {0, 0, 13});
    PhysicsBody* c = w.CreateBody(d);
    auto hits = w.OverlapSphere({0, 0, 13}, 0.7f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, c);
    EXPECT_EQ(hits[0].childIndex, 1);
    RayHit hit;
    ASSERT_TRUE(w.Raycast({0, 5, 10}, {0, -1, 0}, 10, &hit));
    EXPECT_EQ(hit.body, c);
    EXPECT_EQ(hit.childIndex, 0);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // Plain shapes report -1.
    ASSERT_TRUE(w.Raycast({0, 5, 0}, {0, -1, 0}, 10, &hit));
    EXPECT_EQ(hit.childIndex, -1);
}

}  // namespace
}  // namespace tl::test
