// The floating joystick, its view and the walking hero on the real engine headless: the stick's
// reach and following base, the poll of an injected finger (a press over UI is no press, a
// let-go is one release), the ring and knob following the stick, the hero walking on a baked
// mesh by keys and by finger (stopped and sliding at the mesh's edge, camera-relative), the
// swinging weapons waiting while it walks, and the enemies a trigger volume keeps.
#include <cmath>
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/hero/WeaponRock.h"
#include "game/joystick/HeroMover.h"
#include "game/joystick/Joystick.h"
#include "game/joystick/JoystickUI.h"
#include "game/joystick/ProximityCheck.h"
#include "WalkFixture.h"

namespace tl::test {
namespace {

// What the three static events reported.
struct StickEvents {
    int presses = 0, updates = 0, releases = 0;
    Vec2 lastBase{0, 0}, lastDirection{0, 0};
    ScopedSubscription a = Joystick::OnJoystickPress.SubscribeScoped([this](Vec2 p, float) {
        ++presses;
        lastBase = p;
    });
    ScopedSubscription b = Joystick::OnJoystickUpdate.SubscribeScoped([this](Vec2 p, float, Vec2 d) {
        ++updates;
        lastBase = p;
        lastDirection = d;
    });
    ScopedSubscription c = Joystick::OnJoystickRelease.SubscribeScoped([this] { ++releases; });
};

void ExpectNear(Vec2 a, Vec2 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

TEST(JoystickStick, TheStickReachesMaxDistanceAndTheBaseFollowsOnlyWhenAsked) {
    struct Case {
        bool follow;
        Vec2 pointer, direction, normalized, base;
    };
    const Case cases[] = {
        {false, {180, 100}, {50, 0}, {1, 0}, {100, 100}},  // 80 right: held at the rim
        {true, {180, 100}, {50, 0}, {1, 0}, {130, 100}},   // the base is dragged 30 after it
        {true, {130, 140}, {30, 40}, {0.6f, 0.8f}, {100, 100}},  // exactly on the rim: no drag
        {false, {100, 90}, {0, -10}, {0, -0.2f}, {100, 100}},
    };
    for (const Case& c : cases) {
        StickEvents events;
        Joystick stick(50, c.follow);
        EXPECT_EQ(stick.NormalizedDirection(), Vec2(0, 0));
        stick.Press({100, 100});
        stick.UpdateDirection(c.pointer);
        const std::string what = "follow " + std::to_string(c.follow) + " to " + std::to_string(c.pointer.x);
        ExpectNear(stick.direction, c.direction, 1e-4f, what);
        ExpectNear(stick.NormalizedDirection(), c.normalized, 1e-5f, what);
        ExpectNear(stick.position, c.base, 1e-4f, what);
        ExpectNear(events.lastBase, c.base, 1e-4f, what);  // the update reports the moved base
        EXPECT_EQ(events.presses, 1);
        EXPECT_EQ(events.updates, 1);
        stick.Stop();
        stick.Stop();  // only a pressed stick releases
        EXPECT_EQ(events.releases, 1);
        EXPECT_FALSE(stick.IsPressing());
        EXPECT_EQ(stick.NormalizedDirection(), Vec2(0, 0));
    }
}

class JoystickPollTest : public EngineTest {
protected:
    void PollFrame(Joystick& stick) {
        Frames(1);
        stick.Update();
    }
};

TEST_F(JoystickPollTest, AFingerPressesDragsAndReleasesOnceButNotOverUI) {
    // A button-sized image at the bottom of the screen (540 x 960 headless).
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectNode>()->Stretch();
    GameObject* button = GameObject::CreateChild(root->node(), "Button");
    button->AddComponent<RectNode>()->SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetSize({600, 300});
    button->AddComponent<UiImage>();
    ASSERT_NE(UiModule::Find(), nullptr);
    StickEvents events;
    Joystick stick(48, false);

    Input::InjectPointerDown({270, 60});  // on the image
    PollFrame(stick);
    EXPECT_FALSE(stick.IsPressing());
    Input::InjectPointerUp({270, 60});
    PollFrame(stick);

    Input::InjectPointerDown({270, 600});
    PollFrame(stick);
    ASSERT_TRUE(stick.IsPressing());
    ExpectNear(stick.position, {270, 600}, 1e-3f, "base where the finger landed");
    Input::InjectPointerMove({270, 500});  // 100 down: held at the rim
    PollFrame(stick);
    ExpectNear(stick.NormalizedDirection(), {0, -1}, 1e-5f, "dragged down");
    Input::InjectPointerMove({270, 90});  // over the image while held: still the stick
    PollFrame(stick);
    EXPECT_TRUE(stick.IsPressing());
    Input::InjectPointerUp({270, 90});
    PollFrame(stick);
    EXPECT_FALSE(stick.IsPressing());
    PollFrame(stick);
    PollFrame(stick);
    EXPECT_EQ(events.presses, 1);
    EXPECT_EQ(events.releases, 1);
}

TEST_F(JoystickPollTest, TheViewShowsTheRingAtTheBaseAndTheKnobUnderTheFingerWhilePressed) {
    JoystickUI* view = JoystickUI::Create();
    Frames(1);
    GameObject* area = view->areaRT->gameObject();
    EXPECT_FALSE(area->activeSelf());
    const float scale = view->canvas->scaleFactor();  // 540 x 960 on a 1080 x 1920 layout
    ASSERT_NEAR(scale, 0.5f, 1e-4f);
    Joystick stick(48, false);
    stick.Press({200, 300});
    EXPECT_TRUE(area->activeSelf());
    ExpectNear(view->areaRT->ScreenCenter(), {200, 300}, 0.01f, "ring at the base");
    ExpectNear(view->knob->ScreenCenter(), {200, 300}, 0.01f, "knob in the middle");
    const float side = 2 * 48 / scale + JoystickUI::kKnobSize * 0.5f;
    ExpectNear(view->areaRT->sizeDelta, {side, side}, 1e-3f, "ring spans the travel and half a knob");
    stick.UpdateDirection({260, 300});  // 60 right, held at 48
    ExpectNear(view->knob->ScreenCenter(), {248, 300}, 0.01f, "knob at the rim");
    stick.Release();
    EXPECT_FALSE(area->activeSelf());
    // It stops following once it is gone.
    GameObject::DestroyImmediate(view->gameObject());
    stick.Press({10, 10});
    stick.Release();
}

// A swinging weapon: the strike cycle every physics step, a hit whenever it strikes.
class WaitingSwing : public PlayerWeaponBase {
public:
    int strikes = 0;
    const char* perkId() const override { return "Test"; }
    float Radius() const override { return 2; }

protected:
    void FixedUpdate() override { StepStrikeCycle(Time::fixedDeltaTime()); }
    bool StrikeMainHand() override { return ++strikes > 0; }
};

TEST_F(HeroMoverTest, KeysWalkTheHeroOnTheMeshStopAtItsEdgeAndSlideAlongIt) {
    struct Case {
        std::initializer_list<Key> keys;
        Vec3 from;
        int steps;
        Vec3 to;
    };
    const float speed = 5;  // the shipped hero
    const Case cases[] = {
        {{Key::W}, {0, 0, 0}, 50, {0, 0, speed}},
        {{Key::Left}, {0, 0, 0}, 50, {-speed, 0, 0}},
        {{Key::S, Key::Down}, {0, 0, 0}, 25, {0, 0, -speed / 2}},
        {{Key::D}, {0, 0, 0}, 150, {kEdge, 0, 0}},                 // 15 units of walking, stopped at the edge
        {{Key::D, Key::W}, {8.5f, 0, 0}, 50, {kEdge, 0, speed * std::sqrt(0.5f)}},  // the wall slides it north
        {{Key::A, Key::D}, {2, 0, 2}, 50, {2, 0, 2}},            // opposite keys cancel
    };
    // A key lands at the next frame, which may come after that frame's physics step.
    const float oneStep = speed * 0.02f + 0.01f;
    for (const Case& c : cases) {
        PlayerController* hero = Walker(c.from);
        ASSERT_FLOAT_EQ(hero->moveSpeed, speed);
        Keys(c.keys, true);
        Steps(c.steps);
        const Vec3 at = hero->node().position();
        const std::string what = std::to_string(c.to.x) + "," + std::to_string(c.to.z);
        EXPECT_NEAR(at.x, c.to.x, oneStep) << what;
        EXPECT_NEAR(at.z, c.to.z, oneStep) << what;
        EXPECT_NEAR(at.y, 0, 0.2f) << what;
        Keys(c.keys, false);
        Steps(2);
        EXPECT_FALSE(hero->IsMoving()) << what;
        const Vec3 rest = hero->node().position();
        Steps(10);
        EXPECT_NEAR(glm::distance(rest, hero->node().position()), 0, 1e-5f) << what << ": stands once let go";
        GameObject::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(HeroMoverTest, AFingerDragWalksTheHeroAsTheCameraSeesTheGround) {
    // Behind and above the island, as the island camera sits, turned a quarter so that screen
    // up is -x on the ground.
    GameObject* camGo = GameObject::Create("Camera");
    camGo->node().SetPosition({12, 10, 0});
    camGo->node().SetRotation(math::LookRotation(Vec3(0, 0, 0) - Vec3(12, 10, 0)));
    auto* cam = camGo->AddComponent<Camera>();
    camGo->SetTag("MainCamera");
    PlayerController* hero = Walker({0, 0, 0});
    const float travel = hero->GetComponent<HeroMover>()->joystick().maxDistance;
    EXPECT_NEAR(travel, 960 * 0.05f, 1e-3f);
    Input::InjectPointerDown({270, 300});
    Steps(1);
    Input::InjectPointerMove({270, 300 + 2 * travel});  // up, beyond the rim: full speed
    Steps(51);
    Vec3 at = hero->node().position();
    EXPECT_NEAR(at.x, -5, 0.25f);
    EXPECT_NEAR(at.z, 0, 0.05f);
    // The walk shows on the screen as it was dragged: up.
    const Vec3 a = cam->WorldToScreenPoint({0, 0, 0}), b = cam->WorldToScreenPoint(at);
    EXPECT_GT(b.y - a.y, 20);
    EXPECT_NEAR(b.x - a.x, 0, 1);
    // Right on the screen is right on the ground too.
    const Vec3 right = HeroMover::GroundDirection({1, 0}, cam);
    EXPECT_GT(cam->WorldToScreenPoint(at + right).x, cam->WorldToScreenPoint(at).x + 10);
    Input::InjectPointerUp({270, 300 + 2 * travel});
    Steps(2);
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(hero->GetComponent<HeroMover>()->joystick().IsPressing());
}

TEST_F(HeroMoverTest, SwingingWeaponsWaitWhileTheHeroWalksAndThrowingOnesDoNot) {
    PlayerController* hero = Walker({0, 0, 0});
    auto* swing = GameObject::CreateChild(hero->node(), "Swing")->AddComponent<WaitingSwing>();
    WeaponRock* rock = hero->gameObject()->GetComponentInChildren<WeaponRock>();
    ASSERT_NE(rock, nullptr);
    AddEnemy({0, 0, -6}, 1e9f);
    Input::InjectKey(Key::D, true);
    Steps(60);
    EXPECT_TRUE(hero->IsMoving());
    EXPECT_EQ(swing->strikes, 0);
    EXPECT_LT(rock->lastAttackTime, rock->attackTimeBetween);  // it threw on the way
    Input::InjectKey(Key::D, false);
    Steps(3);
    EXPECT_EQ(swing->strikes, 1);
}

TEST_F(HeroMoverTest, ABlockedOrDeadHeroStandsAndLetsGoOfTheStick) {
    PlayerController* hero = Walker({0, 0, 0});
    StickEvents events;
    bool blocked = false;
    HeroMover::inputBlocked = [&blocked] { return blocked; };
    Input::InjectPointerDown({270, 300});
    Steps(1);
    Input::InjectPointerMove({370, 300});
    Steps(5);
    ASSERT_TRUE(hero->IsMoving());
    blocked = true;  // a popup opened under the finger
    Steps(5);
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_EQ(events.releases, 1);
    const Vec3 still = hero->node().position();
    Input::InjectKey(Key::W, true);
    Steps(10);
    EXPECT_EQ(hero->node().position(), still);
    blocked = false;
    Steps(10);
    EXPECT_GT(hero->node().position().z, still.z + 0.5f);
    AddEnemy({0, 0, 30}, 1e9f);  // a hit counts only while an enemy is registered
    hero->Hit(PlayerController::health() + 1);
    Steps(2);
    const Vec3 dead = hero->node().position();
    Steps(10);
    EXPECT_EQ(hero->node().position(), dead);
    EXPECT_FALSE(hero->IsMoving());
}

TEST_F(HeroMoverTest, OffTheMeshTheHeroWalksBackOntoTheNearestOne) {
    // Where an island's bridge ended before the island went away: 3 beyond the floor's edge.
    PlayerController* hero = Walker({kEdge + 3, 0, 0});
    Input::InjectKey(Key::W, true);  // whichever way the stick points
    Steps(2);
    const float x = hero->node().position().x;
    EXPECT_LT(x, kEdge + 3 - 0.05f);
    EXPECT_GT(x, kEdge + 3 - 0.25f) << "walked, not jumped";
    Steps(20);
    EXPECT_NEAR(hero->node().position().x, kEdge, 0.05f);
    EXPECT_GT(hero->node().position().z, 0.5f) << "on the mesh the stick steers again";
    hero->node().SetPosition({40, 0, 0});  // nothing within reach: it stays
    Steps(5);
    EXPECT_EQ(hero->node().position(), Vec3(40, 0, 0));
}

TEST_F(HeroMoverTest, AnEnemyGoneFromTheVolumeLeavesTheListAtTheNextStep) {
    GameObject* zone = GameObject::Create("Proximity");
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {6, 4, 6};
    box->isTrigger = true;
    box->Rebuild();
    auto* check = zone->AddComponent<ProximityCheck>();
    Dummy* inside = AddEnemy({1, 0, 1});
    Dummy* outside = AddEnemy({8, 0, 0});
    Steps(2);
    ASSERT_EQ(check->enemiesInRange.size(), 1u);
    EXPECT_EQ(check->enemiesInRange[0].get(), inside);
    outside->node().SetPosition({0, 0, -1});
    Steps(2);
    EXPECT_EQ(check->enemiesInRange.size(), 2u);
    GameObject::Destroy(inside->gameObject());  // gone at the frame's end, dropped by the next step
    Steps(2);
    ASSERT_EQ(check->enemiesInRange.size(), 1u);
    EXPECT_EQ(check->enemiesInRange[0].get(), outside);
    outside->node().SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_TRUE(check->enemiesInRange.empty());
}

}  // namespace
}  // namespace tl::test
