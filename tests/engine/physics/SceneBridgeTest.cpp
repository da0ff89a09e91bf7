// Rigidbody and collider components: bodies follow and drive their nodes, hooks reach the
// components of both objects, and a scene with local physics steps only by hand.
#include <string>
#include <vector>
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// Logs the hooks its object receives, so a test can compare the whole sequence at once.
struct HookLog : Component {
    std::vector<std::string> calls;
    std::vector<Component*> others;
    Collision last;
    void OnTriggerEnter(Component* o) override { Add("trigger enter", o); }
    void OnTriggerStay(Component* o) override { Add("trigger stay", o); }
    void OnTriggerExit(Component* o) override { Add("trigger exit", o); }
    void OnCollisionEnter(const Collision& c) override { Add("contact enter", c.other); last = c; }
    void OnCollisionStay(const Collision& c) override { Add("contact stay", c.other); }
    void OnCollisionExit(const Collision& c) override { Add("contact exit", c.other); }
    void Add(const std::string& s, Component* o) {
        // A stay hook arrives step after step, so only a change of text adds an entry. The list
        // below still grows on each call, so the two share no index beyond the first entry.
        if (calls.empty() || calls.back() != s) calls.push_back(s);  // runs collapsed
        others.push_back(o);
    }
};

class SceneBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PhysicsWorld::ResetSettings();
        physics = engine->AddModule<PhysicsModule>();
    }
    // The engine and its module go down first, then the process-wide settings are reset for the
    // next test.
    void TearDown() override {
        EngineTest::TearDown();
        PhysicsWorld::ResetSettings();
    }
    // The size is in full extents here, unlike ShapeDesc::Box: 1 high and centred at y = -0.5 puts
    // the surface at y = 0. Rebuild follows because the size is written after the component was
    // added.
    GameObject* Floor() {
        GameObject* go = GameObject::Create("Floor");
        go->node().SetPosition({0, -0.5f, 0});
        go->AddComponent<BoxCollider>()->size = {20, 1, 20};
        go->GetComponent<BoxCollider>()->Rebuild();
        return go;
    }
    PhysicsModule* physics = nullptr;
};

TEST_F(SceneBridgeTest, DynamicBodyDrivesItsNodeAndBothObjectsHearTheContact) {
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<HookLog>();
    GameObject* box = GameObject::Create("Box");
    box->node().SetPosition({0, 3, 0});
    auto* boxCol = box->AddComponent<BoxCollider>();
    auto* rb = box->AddComponent<Rigidbody>();
    auto* boxLog = box->AddComponent<HookLog>();
    ASSERT_NE(rb->body(), nullptr);
    EXPECT_EQ(boxCol->body(), rb->body());
    // Stops at the first hook, so the log can hold nothing but the enter; 300 frames bound the
    // wait if no contact comes.
    FramesUntil([&] { return !boxLog->calls.empty(); }, 300);
    ASSERT_EQ(boxLog->calls, std::vector<std::string>{"contact enter"});
    EXPECT_EQ(floorLog->calls, std::vector<std::string>{"contact enter"});
    // Each side is handed the other object's collider, even where that object also has a
    // Rigidbody.
    EXPECT_EQ(boxLog->others.front(), floor->GetComponent<BoxCollider>());
    EXPECT_EQ(floorLog->others.front(), boxCol);
    EXPECT_GT(boxLog->last.normal.y, 0.9f);  // from the floor towards the box
    Frames(60);
    // The floor's surface is at 0 and the box's half height is 0.5, so it rests with its centre at
    // 0.5.
    EXPECT_NEAR(box->node().position().y, 0.5f, 0.02f);
    EXPECT_EQ(boxLog->calls.back(), "contact stay");
    // Moving the node by hand teleports the body.
    box->node().SetPosition({5, 4, 0});
    Frames(1);
    // Only x is compared, since gravity may already have changed y within the frame.
    EXPECT_NEAR(rb->body()->position().x, 5, 1e-4f);
    EXPECT_EQ(boxLog->calls.back(), "contact exit");
}

TEST_F(SceneBridgeTest, BodyOfACopyMadeAtAPoseStartsThere) {
    Resources::RegisterTemplate("Test/Crate", [](Scene& s) {
        GameObject* go = GameObject::Create("Crate", &s);
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
        return go;
    });
    const Quat turn = math::Euler({0, 45, 0});
    GameObject* crate = Resources::Instantiate("Test/Crate", Vec3{5, 4, -2}, turn);
    // Cleared before the first assertion that can leave the test, so a failure does not pass the
    // template on to later tests.
    Resources::ClearTemplates();
    ASSERT_NE(crate, nullptr);
    PhysicsBody* body = crate->GetComponent<Rigidbody>()->body();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(glm::length(body->position() - Vec3(5, 4, -2)), 0.f, 1e-5f) << "made where the copy stands";
    // q and -q are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(body->rotation(), turn)), 1.f, 1e-5f);
}

TEST_F(SceneBridgeTest, KinematicNodeDrivesItsBodyThroughATrigger) {
    GameObject* zone = GameObject::Create("Zone");
    auto* zoneCol = zone->AddComponent<BoxCollider>();
    zoneCol->size = {2, 2, 2};
    zoneCol->isTrigger = true;
    zoneCol->Rebuild();
    auto* zoneLog = zone->AddComponent<HookLog>();
    GameObject* hero = GameObject::Create("Hero");
    hero->node().SetPosition({-4, 0, 0});
    hero->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* rb = hero->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->RebuildShape();
    auto* heroLog = hero->AddComponent<HookLog>();
    // 80 moves of 0.1 take the hero from x = -4 to 4. The zone reaches from -1 to 1 and the
    // sphere's radius is 0.3, so they overlap between about -1.3 and 1.3, which leaves room for
    // enter, many stays and exit.
    for (int i = 0; i < 80; ++i) {
        hero->node().Translate({0.1f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(zoneLog->calls, (std::vector<std::string>{"trigger enter", "trigger stay", "trigger exit"}));
    EXPECT_EQ(heroLog->calls, (std::vector<std::string>{"trigger enter", "trigger stay", "trigger exit"}));
    EXPECT_EQ(heroLog->others.front(), zoneCol);
    EXPECT_NEAR(rb->body()->position().x, hero->node().position().x, 1e-4f);
    // Queries find the components' bodies; triggers only when asked.
    auto& world = physics->main().world();
    // The hero has stopped near x = 4, out of reach, so only the trigger lies inside this sphere.
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 0.5f).empty());
    auto hits = world.OverlapSphere({0, 0, 0}, 0.5f, kAllLayers, QueryTriggers::Collide);
    ASSERT_EQ(hits.size(), 1u);
    // The body's user data leads from a query hit back to the collider component.
    EXPECT_EQ(static_cast<Component*>(hits[0].body->userData()), zoneCol);
}

TEST_F(SceneBridgeTest, LocalPhysicsSceneStepsOnlyWhenSimulated) {
    Scene* dice = SceneManager::CreateScene("DicePhysicsScene");
    PhysicsScene& local = physics->CreateLocalPhysics(*dice);
    GameObject* die = GameObject::Create("Die");
    die->node().SetPosition({0, 5, 0});
    die->AddComponent<BoxCollider>();
    auto* rb = die->AddComponent<Rigidbody>();
    // The move comes after the components are added, so a body already made has to change worlds.
    SceneManager::MoveGameObjectToScene(die, dice);
    Frames(30);  // the main world steps, the die's world does not (its body moves over on the next Simulate)
    for (int i = 0; i < 10; ++i) local.Simulate(0.02f);
    EXPECT_EQ(&rb->body()->world(), &local.world());
    // Semi-implicit Euler over ten steps: 0.02 squared is 0.0004 and 1 + 2 + ... + 10 = 55, a fall
    // of about 0.216 to y = 4.784. Any fall during the 30 frames before would show here.
    EXPECT_NEAR(die->node().position().y, 5 - 9.81f * 0.0004f * 55, 1e-3f);
    // The die's body has left the main world and was not copied.
    EXPECT_EQ(physics->main().world().bodyCount(), 0);
}

}  // namespace
}  // namespace tl::test
