// Contact and trigger pairs: enter/stay/exit after each step, their order, the layer matrix,
// and listeners that destroy bodies.
#include <string>
#include "PhysicsTestUtil.h"

namespace tl::test {
namespace {

using EventsTest = PhysicsTest;

std::string Phase(PairPhase p) { return p == PairPhase::Enter ? "enter" : p == PairPhase::Stay ? "stay" : "exit"; }

// Records events as "phase a-b" by body id.
struct Recorder {
    std::vector<std::string> contacts, triggers;
    std::vector<ContactEvent> raw;
    explicit Recorder(PhysicsWorld& w) {
        w.onContact().Subscribe([this](const ContactEvent& e) {
            contacts.push_back(Phase(e.phase) + " " + std::to_string(e.pair.a->id()) + "-" + std::to_string(e.pair.b->id()));
            raw.push_back(e);
        });
        w.onTrigger().Subscribe([this](const TriggerEvent& e) {
            triggers.push_back(Phase(e.phase) + " " + std::to_string(e.pair.a->id()) + "-" + std::to_string(e.pair.b->id()));
        });
    }
    void Clear() { contacts.clear(); triggers.clear(); raw.clear(); }
};

TEST_F(EventsTest, ContactEntersOnceStaysThenExits) {
    PhysicsWorld w;
    PhysicsBody* floor = Floor(w);              // id 1
    PhysicsBody* box = Cube(w, {0, 1.0f, 0});   // id 2, falls 0.5
    Recorder r(w);
    int steps = 0;
    while (r.contacts.empty() && steps++ < 100) w.Step(0.02f);
    ASSERT_EQ(r.contacts, std::vector<std::string>{"enter 1-2"});
    const ContactEvent& e = r.raw[0];
    EXPECT_NEAR(e.normal.y, -1, 1e-3f);  // from the box (b) towards the floor (a)
    EXPECT_NEAR(e.point.y, 0, 0.05f);
    EXPECT_GT(e.relativeSpeed, 2.5f);     // about sqrt(2 g 0.5)
    r.Clear();
    Run(w, 3);
    EXPECT_EQ(r.contacts, (std::vector<std::string>{"stay 1-2", "stay 1-2", "stay 1-2"}));
    r.Clear();
    box->Teleport({0, 5, 0}, math::Identity());
    w.Step(0.02f);
    EXPECT_EQ(r.contacts, std::vector<std::string>{"exit 1-2"});
    EXPECT_TRUE(r.triggers.empty());
    (void)floor;
}

TEST_F(EventsTest, TriggerReportsEnterStayExitAndDoesNotPush) {
    PhysicsWorld w;
    PhysicsWorld::SetGravity({0, 0, 0});
    BodyDesc zone;
    zone.type = BodyType::Static;
    zone.shape = ShapeDesc::Box({1, 1, 1});
    zone.isTrigger = true;
    w.CreateBody(zone);                        // id 1
    PhysicsBody* ball = Ball(w, {-3, 0, 0}, 0.25f);  // id 2
    ball->SetLinearVelocity({10, 0, 0});       // 0.2 per step, crosses 2.5 units of overlap
    Recorder r(w);
    Run(w, 40);
    ASSERT_FALSE(r.triggers.empty());
    EXPECT_EQ(r.triggers.front(), "enter 1-2");
    EXPECT_EQ(r.triggers.back(), "exit 1-2");
    const auto stays = std::count(r.triggers.begin(), r.triggers.end(), std::string("stay 1-2"));
    EXPECT_GE(stays, 10);
    EXPECT_EQ(stays + 2, long(r.triggers.size()));
    EXPECT_TRUE(r.contacts.empty());
    EXPECT_NEAR(ball->linearVelocity().x, 10, 1e-4f);
}

TEST_F(EventsTest, EventsOfAStepComeSortedByBodyIds) {
    PhysicsWorld w;
    std::vector<PhysicsBody*> boxes;
    for (int i = 0; i < 4; ++i) boxes.push_back(Cube(w, {3.f * i, 0.5f, 0}));  // ids 1..4
    Floor(w);                                                                // id 5
    Recorder r(w);
    Run(w, 5);
    ASSERT_GE(r.contacts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(r.contacts.begin(), r.contacts.begin() + 4),
              (std::vector<std::string>{"enter 1-5", "enter 2-5", "enter 3-5", "enter 4-5"}));
}

TEST_F(EventsTest, LayerMatrixSeparatesLayers) {
    PhysicsWorld w;
    Floor(w, 0, 3);
    PhysicsBody* ghost = Cube(w, {0, 0.6f, 0}, BodyType::Dynamic, 4);
    PhysicsBody* solid = Cube(w, {3, 0.6f, 0}, BodyType::Dynamic, 5);
    PhysicsWorld::SetLayerCollision(3, 4, false);
    EXPECT_FALSE(PhysicsWorld::GetLayerCollision(4, 3));
    EXPECT_EQ(PhysicsWorld::LayerCollisionMask(3) & LayerBit(4), 0u);
    Recorder r(w);
    Run(w, 30);
    EXPECT_LT(ghost->position().y, -1);
    EXPECT_NEAR(solid->position().y, 0.5f, 0.02f);
    for (const auto& c : r.contacts) EXPECT_EQ(c.find("-2"), std::string::npos) << c;
    // Queries do not use the matrix: the ghost's layer is still found by mask.
    EXPECT_EQ(w.OverlapSphere(ghost->position(), 0.1f, LayerBit(4)).size(), 1u);
    // Turning the pair back on makes the matrix apply to bodies already in the world.
    PhysicsWorld::SetLayerCollision(3, 5, false);
    Run(w, 30);
    EXPECT_LT(solid->position().y, -1);
}

TEST_F(EventsTest, ListenerMayDestroyBodiesOfLaterEvents) {
    PhysicsWorld w;
    Floor(w);
    PhysicsBody* a = Cube(w, {0, 0.5f, 0});
    PhysicsBody* b = Cube(w, {3, 0.5f, 0});
    int calls = 0;
    w.onContact().Subscribe([&](const ContactEvent& e) {
        ++calls;
        w.DestroyBody(e.pair.a);  // the floor
        w.DestroyBody(b);         // the body of the next event
    });
    Run(w, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.bodies(), std::vector<PhysicsBody*>{a});
    EXPECT_TRUE(w.lastContactEvents().empty());
}

}  // namespace
}  // namespace tl::test
