/*
 * Drives the input layer frame by frame and checks what game code would read through Input.
 * Injected pointers, keys and wheel steps, or SDL events handed to the module, are queued and take
 * effect when Frames advances the engine. Down and up flags last a single frame, while held state
 * persists, so most tests step one frame at a time and look again.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, InjectedTapIsDownInOneFrameAndUpInTheNext) {
    Input::InjectTap({100, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The tap was injected once, but its release is held back to this frame. The touch is still
    // listed here as Ended, and it is gone a frame later.
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoQueuedTapsAreTwoSeparatePresses) {
    Input::InjectTap({10, 10});
    Input::InjectTap({20, 20});
    int downs = 0, ups = 0;
    // Six frames are enough for two presses and two releases of one frame each, with some to
    // spare. Merging the taps would leave the counts at 1.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        downs += Input::GetMouseButtonDown(0);
        ups += Input::GetMouseButtonUp(0);
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    Input::InjectPointerDown({50, 50});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 1.f / 60.f, 1e-4f);

    Input::InjectPointerMove({60, 45});
    Frames(1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // From (50, 50) to (60, 45) is (10, -5). The delta covers one frame and returns to zero in the
    // next one, when nothing moves.
    EXPECT_EQ(t.deltaPosition, Vec2(10, -5));
    EXPECT_EQ(Input::mousePosition(), Vec2(60, 45));  // the primary finger moves the mouse
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

    Input::InjectPointerCancel();
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The cancel carries no position, so the touch keeps its last one. The mouse button that
    // followed this finger is released as well.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(60, 45));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SecondFingerDoesNotDriveTheMouse) {
    Input::InjectPointerDown({10, 10}, 0);
    Frames(1);
    Input::InjectPointerDown({300, 300}, 1);
    // Press and move arrive in the same frame, yet the mouse must stay with finger 0 and report no
    // new press.
    Input::InjectPointerMove({310, 300}, 1);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::InjectPointerUp({310, 300}, 1);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));  // finger 0 still holds
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, KeysDownHeldUp) {
    Input::InjectKeyPress(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::BackPressed());
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    Input::InjectKey(Key::P, true);
    // After three frames the key is still held, but its down flag has long expired.
    Frames(3);
    EXPECT_TRUE(Input::GetKey(Key::P));
    EXPECT_FALSE(Input::GetKeyDown(Key::P));
    Input::InjectKey(Key::P, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::P));
}

// The window path: SDL events, including a press and release that arrive in one frame.
TEST_F(InputTest, SdlEventsAreTranslated) {
    InputModule* m = Input::Module();
    ASSERT_NE(m, nullptr);
    // Reused for several events, so it is zeroed again before the finger event to keep key data
    // from carrying over into the union.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    m->HandleSdlEvent(e);
    e.type = SDL_KEYUP;
    // The release arrives before any frame has run. It must wait for the next frame, or the press
    // would never be seen.
    m->HandleSdlEvent(e);
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;  // SDL's y runs down the window
    m->HandleSdlEvent(e);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_TRUE(Input::BackPressed());
    const Vec2 size = Input::screenSize();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's id 77 is mapped to the first finger slot, so game code sees small indices.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Positions are in pixels with y running up, so SDL's 0.25 from the top becomes 0.75 of the
    // height.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(0.25f * size.x, 0.75f * size.y));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
}

TEST_F(InputTest, WheelLastsOneFrame) {
    Input::InjectWheel({0, 2});
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));
    // With no new wheel event the delta falls back to zero instead of repeating.
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace tl
