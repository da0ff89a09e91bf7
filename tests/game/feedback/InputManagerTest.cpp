/*
 * Covers how InputManager turns touches and mouse buttons into clicks, double taps, long taps,
 * swipes, pinches, a joystick and points on a plane, and how DraggableItem follows a finger. The
 * tests inject an event, step a frame so that it is taken in, and then ask; the answers hold for
 * that frame, so the order of these steps matters. Positions are pixels on a 540x960 screen. The
 * camera looks straight down, so a finger moving up the screen moves along +z in the world.
 */
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "game/feedback/DraggableItem.h"
#include "game/feedback/InputManager.h"
#include "FeedbackFixture.h"

namespace tl {
namespace {

// A camera 10 above the origin looking straight down on a 540x960 screen.
class InputManagerTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        // Static, so it survives from one test to the next, and a tap time left over could pair up
        // with the first tap here.
        InputManager::lastTapTime = 0;
        engine->AddModule<PhysicsModule>();
        cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->node().SetPosition(Vec3(0, 10, 0));
        cam->node().SetEulerAngles(Vec3(90, 0, 0));
    }
    // The collider keeps its default size of one unit, so its top lies 0.5 above the given
    // position.
    GameObject* Box(const std::string& name, Vec3 pos) {
        GameObject* go = GameObject::Create(name);
        go->node().SetPosition(pos);
        go->AddComponent<BoxCollider>();
        return go;
    }
    static constexpr Vec2 kCentre{270, 480};
    GameObject* cam = nullptr;
};

TEST_F(InputManagerTest, TapOnAnObjectIsAClickOnThatObjectOnlyOnThePressFrame) {
    GameObject* box = Box("Crate", Vec3(0, 0, 0));
    GameObject* other = Box("Other", Vec3(4, 0, 0));
    Frames(1);
    Input::InjectTap(kCentre);
    Frames(1);
    EXPECT_TRUE(InputManager::Clicked());
    EXPECT_TRUE(InputManager::Clicked(box));
    EXPECT_FALSE(InputManager::Clicked(other));
    GameObject* clicked = nullptr;
    EXPECT_TRUE(InputManager::Clicked("Crate", clicked));
    EXPECT_EQ(clicked, box);
    // A miss also clears the out parameter, so the box found just before does not linger in it.
    EXPECT_FALSE(InputManager::Clicked("Other", clicked));
    EXPECT_EQ(clicked, nullptr);
    EXPECT_NEAR(InputManager::ClickedHit().point.y, 0.5f, 1e-3f) << "the top face of the unit box";
    Frames(1);
    EXPECT_FALSE(InputManager::Clicked(box)) << "the release frame is no click";
    // The stored hit belongs to the press frame and is emptied on the next.
    EXPECT_EQ(InputManager::ClickedHit().body, nullptr);
}

TEST_F(InputManagerTest, ATapOnUiIsNoWorldTap) {
    GameObject* box = Box("Crate", Vec3(0, 0, 0));
    UiModule::Current();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::CreateChild(canvas->node(), "Panel");
    panel->AddComponent<RectNode>()->SetAnchor({0, 0}).SetPosition({540, 960}).SetSize({400, 400});
    panel->AddComponent<UiImage>();
    Frames(1);

    Input::InjectTap(kCentre);  // over the panel
    Frames(1);
    EXPECT_FALSE(InputManager::Clicked());
    EXPECT_FALSE(InputManager::Clicked(box));
    // With the pointer on UI the plane query answers with the zero vector too, as it does when no
    // button is down.
    EXPECT_EQ(InputManager::RaycastYPlane(0), Vec3(0));
    Frames(2);

    Input::InjectMouseButton(0, true, kCentre);  // a mouse, no finger
    Frames(1);
    EXPECT_FALSE(InputManager::Clicked(box));
    Input::InjectMouseButton(0, false, kCentre);
    Frames(2);

    Input::InjectTap(kCentre + Vec2(0, 300));  // beside the panel, still over nothing of the world
    Frames(1);
    // Clicked without a target only asks for a press outside the UI; it does not need an object
    // under the finger.
    EXPECT_TRUE(InputManager::Clicked());
    EXPECT_FALSE(InputManager::mouseOverUI);
}

TEST_F(InputManagerTest, DoubleTapsPairUpWithinTheirTime) {
    // lastTapTime starts at 0, so a tap within 0.3 s of the clock's start would already count as
    // the second of a pair.
    Seconds(1);
    auto tap = [&] {
        Input::InjectTap(kCentre);
        Frames(1);
        const bool d = InputManager::IsDoubleTap(0.3f);
        // Together with the frame above this makes 12 frames, 0.2 s between taps and so inside the
        // 0.3 s limit.
        Frames(11);  // 0.2 s per tap
        return d;
    };
    EXPECT_FALSE(tap());
    EXPECT_TRUE(tap());
    EXPECT_FALSE(tap()) << "a pair used up, the next tap starts a new one";
    EXPECT_TRUE(tap());
    Seconds(0.5f);
    EXPECT_FALSE(tap());
}

TEST_F(InputManagerTest, SwipeLongTapAndPinch) {
    Input::InjectPointerDown(kCentre);
    Frames(1);
    EXPECT_EQ(InputManager::GetSwipeVelocity(Input::GetTouch(0)), Vec2(0, 0)) << "a touch that just began";
    Input::InjectPointerMove(kCentre + Vec2(60, 0));
    Frames(1);
    const Vec2 v = InputManager::GetSwipeVelocity(Input::GetTouch(0));
    EXPECT_NEAR(v.x, 3600.f, 1.f) << "60 px in one frame of 1/60 s";
    EXPECT_NEAR(v.y, 0.f, 1e-3f);
    // The finger has now been down for about 0.7 s, between the two limits asked for below.
    Frames(40);
    EXPECT_TRUE(InputManager::IsLongTap(Input::GetTouch(0), 0.5f));
    EXPECT_FALSE(InputManager::IsLongTap(Input::GetTouch(0), 1.f));
    EXPECT_EQ(InputManager::GetPinchZoomDelta(), 0.f) << "one finger";

    Input::InjectPointerDown(kCentre + Vec2(60, 200), 1);
    // This frame records the first distance of 200 px; the delta needs it as the previous value.
    Frames(1);
    Input::InjectPointerMove(kCentre + Vec2(60, 10), 0);  // 200 px apart, then 150
    Input::InjectPointerMove(kCentre + Vec2(60, 160), 1);
    Frames(1);
    EXPECT_NEAR(InputManager::GetPinchZoomDelta(), 50.f, 1e-3f) << "pinching in";
    Input::InjectPointerDown(kCentre + Vec2(-100, 0), 2);
    Frames(1);
    EXPECT_EQ(InputManager::GetPinchZoomDelta(), 0.f) << "three fingers";
}

TEST_F(InputManagerTest, MoveableJoystickCentreFollowsTheFinger) {
    const float maxSize = 0.1f;  // viewport units: 54 px across
    Input::InjectPointerDown(kCentre);
    Frames(1);
    EXPECT_EQ(InputManager::GetMoveableJoyStick(maxSize), Vec2(0, 0));
    // Moves the finger by three times maxSize, 0.3 of the screen's width. The stick gives at most
    // length 1 and the centre is dragged along until it trails by one maxSize, so it ends at 0.5 +
    // 0.2 = 0.7.
    Input::InjectPointerMove(kCentre + Vec2(3 * maxSize * 540, 0));
    Frames(1);
    const Vec2 j = InputManager::GetMoveableJoyStick(maxSize);
    EXPECT_NEAR(j.x, 1.f, 1e-4f);
    EXPECT_NEAR(j.y, 0.f, 1e-4f);
    EXPECT_NEAR(InputManager::Instance()->moveableJoystickPos.x, 0.5f + 2 * maxSize, 1e-4f);
    Input::InjectPointerUp(kCentre);
    Frames(1);
    EXPECT_EQ(InputManager::GetMoveableJoyStick(maxSize), Vec2(0, 0));
}

TEST_F(InputManagerTest, DragDeltaAndPlaneRaycasts) {
    EXPECT_EQ(InputManager::RaycastYPlane(0), Vec3(0)) << "button up";
    Input::InjectPointerDown(kCentre);
    Frames(1);
    const Vec3 ground = InputManager::RaycastYPlane(-2);  // the plane y = 2
    EXPECT_NEAR(ground.y, 2.f, 1e-4f);
    EXPECT_NEAR(ground.x, 0.f, 1e-4f);
    EXPECT_NEAR(ground.z, 0.f, 1e-4f);
    // The argument is the plane's height with its sign turned, so -20 means y = 20, above the
    // camera at 10 that looks down. Zero is the answer for a miss and cannot be told from a real
    // hit at the origin.
    EXPECT_EQ(InputManager::RaycastYPlane(-20), Vec3(0)) << "a plane behind the camera";
    EXPECT_EQ(InputManager::RaycastZPlane(0), Vec3(0)) << "a ray parallel to the plane";

    Input::InjectPointerMove(kCentre + Vec2(54, 96));
    Frames(1);
    const Vec2 d = InputManager::GetDeltaViewPortInput();
    // 54 of 540 px is 0.1 of the width; times 540 / 960 it becomes 0.05625, so equal finger travel
    // gives equal numbers on both axes.
    EXPECT_NEAR(d.x, 0.1f * 540.f / 960.f, 1e-5f) << "x in the same units as y";
    EXPECT_NEAR(d.y, 0.1f, 1e-5f);
    // The flag turns the sign of y.
    EXPECT_NEAR(InputManager::GetDeltaViewPortInput(true).y, -0.1f, 1e-5f);
    Frames(1);
    EXPECT_EQ(InputManager::GetDeltaViewPortInput(), Vec2(0)) << "a still finger";
}

TEST_F(InputManagerTest, DraggableItemFollowsTheFingerOnItsPlaneUntilReleased) {
    GameObject* item = Box("Item", Vec3(0, 1, 0));
    auto* drag = item->AddComponent<DraggableItem>();
    // Without interpolation the item sits right on the finger's point, so two frames are enough to
    // compare positions.
    drag->interpolationType = DraggableItem::InterpolationType::None;
    Frames(1);
    Input::InjectPointerDown(kCentre);
    Frames(2);
    ASSERT_TRUE(drag->itemIsPickedUp);
    EXPECT_TRUE(log->Contains("Click"));
    // 1 viewport unit at 10 - 1 = 9 below the camera spans 2 * 9 * tan(30 deg) world units.
    Input::InjectPointerMove(kCentre + Vec2(0, 96));
    Frames(2);
    // The view is 2 * 9 * 0.577 = 10.39 units high at the item's plane, and 96 of 960 px is a
    // tenth of it, about 1.04.
    const float expectedZ = 0.1f * 2.f * 9.f * std::tan(30.f * math::kDeg2Rad);
    EXPECT_NEAR(item->node().position().z, expectedZ, 1e-3f);
    EXPECT_NEAR(item->node().position().y, 1.f, 1e-4f) << "the plane through the item";
    Input::InjectPointerUp(kCentre + Vec2(0, 96));
    Frames(1);
    EXPECT_FALSE(drag->itemIsPickedUp);
    // 200 px is about 2 units at this depth, while the box reaches only 0.5 from its centre.
    Input::InjectPointerDown(kCentre + Vec2(200, 0));  // a tap beside it picks nothing up
    Frames(2);
    EXPECT_FALSE(drag->itemIsPickedUp);
}

}  // namespace
}  // namespace tl
