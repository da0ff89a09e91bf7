/*
 * Drives the UI with injected pointer input and checks which button reacts, what lies on top and
 * what is drawn. Tests place objects in canvas units, use Screen to get the matching screen point,
 * inject input there and run frames before reading a click counter. Raycasts and drawn quads are
 * asked for directly, without running a frame first. A tap is both a press and a release, so taps
 * are followed by two frames.
 */
#include <gtest/gtest.h>
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiAutomation.h"

namespace tl {
namespace {

using test::UiTest;

TEST_F(UiTest, ClickIsPressAndReleaseOnTheSameButton) {
    int clicks = 0;
    Button* b = MakeButton(canvasObject->node(), "Roll", {540, 300}, {300, 120}, &clicks);
    const Vec2 on = Screen({540, 300}), off = Screen({540, 1200});

    Input::InjectPointerDown(on);
    // The press gets a frame of its own, so the pressed state can be seen before the release makes
    // the click.
    Frames(1);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicks, 0);
    Input::InjectPointerUp(on);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isPressed());

    // Pressed on the button, released elsewhere; and pressed elsewhere, released on it.
    Input::InjectPointerDown(on);
    Frames(1);
    Input::InjectPointerMove(off);
    Input::InjectPointerUp(off);
    Frames(1);
    Input::InjectTap(off);
    Frames(2);
    Input::InjectPointerDown(off);
    Frames(1);
    Input::InjectPointerUp(on);
    Frames(1);
    // The count still stands at 1: neither of the mixed gestures, nor the tap wholly off the
    // button between them, added a click.
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    Input::InjectTap(on);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->CurrentTint(), b->disabledColor);
}

TEST_F(UiTest, TopMostTargetWinsAndABlockerSwallowsTaps) {
    int clicks = 0;
    MakeButton(canvasObject->node(), "Roll", {540, 300}, {300, 120}, &clicks);
    UiImage* blocker = MakeBlocker(canvasObject->node());  // after the button: on top, though invisible
    const Vec2 on = Screen({540, 300});
    struct Step {
        const char* what;
        std::function<void()> set;
        int clicksAfter;
    };
    CanvasGroup* group = blocker->gameObject()->AddComponent<CanvasGroup>();
    // The steps build on one another: each changes the state the last one left, and clicksAfter is
    // a running total. A total equal to the one before means the tap was swallowed, so moving or
    // adding a step changes the numbers after it.
    const Step steps[] = {
        {"blocker over the button", [] {}, 0},
        {"blocker's group lets rays through", [&] { group->blocksRaycasts = false; }, 1},
        {"blocker not a raycast target", [&] { group->blocksRaycasts = true; blocker->raycastTarget = false; }, 2},
        {"blocker back, a faded group still blocks", [&] { blocker->raycastTarget = true; group->alpha = 0; }, 2},
        {"blocker deactivated", [&] { blocker->gameObject()->SetActive(false); }, 3},
    };
    for (const Step& s : steps) {
        s.set();
        Input::InjectTap(on);
        Frames(2);
        EXPECT_EQ(clicks, s.clicksAfter) << s.what;
    }
    // The last step left the blocker inactive, so the ray now reaches the button.
    EXPECT_EQ(ui->Raycast(on)->name(), "Roll");
}

TEST_F(UiTest, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    GameObject* overlayGo = GameObject::Create("Overlay");
    Canvas* overlay = overlayGo->AddComponent<Canvas>();
    MakeBlocker(overlayGo->node());
    int clicks = 0;
    MakeButton(canvasObject->node(), "Roll", {540, 300}, {300, 120}, &clicks);
    // No frame runs between these changes and the raycasts, so a raycast has to use the current
    // sorting values.
    overlay->sortingOrder = 5;
    EXPECT_EQ(ui->Raycast(Screen({540, 300}))->name(), "Blocker");
    overlay->sortingOrder = -5;
    EXPECT_EQ(ui->Raycast(Screen({540, 300}))->name(), "Roll");
    // The order is still -5 here, so the layer alone lifts the overlay back on top.
    overlay->sortingLayerName = "Overlay";  // a higher layer beats any order
    EXPECT_EQ(ui->Raycast(Screen({540, 300}))->name(), "Blocker");

    // Many points from one layout, as the bot asks: the covered button, then uncovered.
    Button* roll = UiAutomation::FindButton("Canvas/Roll");
    ASSERT_NE(roll, nullptr);
    // Answers come back in the order of the points. A covered button gives null, just as a point
    // with no button does.
    EXPECT_EQ(ui->ButtonsAt({Screen({540, 300}), Screen({20, 20})}), (std::vector<Button*>{nullptr, nullptr}));
    overlay->SetEnabled(false);
    EXPECT_EQ(ui->ButtonsAt({Screen({540, 300}), Screen({20, 20})}), (std::vector<Button*>{roll, nullptr}));
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesAndInteractableStopsClicks) {
    GameObject* panel = MakeRect(canvasObject->node(), "Panel", {540, 960}, {800, 800});
    CanvasGroup* outer = panel->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    GameObject* inner = MakeRect(panel->node(), "Inner", {400, 400}, {400, 400});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    int clicks = 0;
    Button* b = MakeButton(inner->node(), "Ok", {200, 200}, {200, 100}, &clicks);
    // The alphas of both groups and the image multiply: 0.5 * 0.5 * 0.8 = 0.2. The red channel is
    // left as it is.
    b->GetComponent<UiImage>()->color = {1, 0, 0, 0.8f};

    auto drawn = Drawn();
    // Panel and Inner have no image, so the button's quad is the one thing drawn.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].quad.color.a, 0.2f, 1e-6f);
    EXPECT_EQ(drawn[0].quad.color.r, 1.f);

    // The flag is set on the outer group, two levels above the button, and has to reach it through
    // the inner group, which still allows input.
    outer->interactable = false;
    EXPECT_FALSE(b->IsInteractable());
    Input::InjectTap(b->GetComponent<RectNode>()->ScreenCenter());
    Frames(2);
    EXPECT_EQ(clicks, 0);
    outer->interactable = true;
    Input::InjectTap(b->GetComponent<RectNode>()->ScreenCenter());
    Frames(2);
    EXPECT_EQ(clicks, 1);

    outer->alpha = 0;
    // At a combined alpha of 0 the quads are left out altogether, not built as transparent ones.
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(UiTest, PointerOverUiForMouseAndTouch) {
    MakeImage(canvasObject->node(), "Bar", {540, 100}, {1080, 200});
    Input::InjectPointerDown(Screen({540, 100}));
    Frames(1);
    EXPECT_TRUE(UiModule::IsPointerOverUI());
    // The injected press answers both to the form without an id and to pointer 0; pointer 1 is not
    // down.
    EXPECT_TRUE(UiModule::IsPointerOverUI(0));
    EXPECT_FALSE(UiModule::IsPointerOverUI(1));
    // The bar reaches up to y = 200, so this point is clear of it, though the pointer is still
    // held down.
    Input::InjectPointerMove(Screen({540, 1000}));
    Frames(1);
    EXPECT_FALSE(UiModule::IsPointerOverUI());
}

TEST_F(UiTest, ButtonsByPathForTheBot) {
    GameObject* panel = MakeRect(canvasObject->node(), "Main", {540, 960}, {1080, 1920});
    int clicks = 0;
    Button* b = MakeButton(panel->node(), "RollButton", {540, 300}, {300, 120}, &clicks);

    EXPECT_TRUE(UiAutomation::PressButtonByPath("Canvas/Main/RollButton"));
    // No frame has run: pressing by path clicks at once, without going through pointer input.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiAutomation::PressButtonByPath("Canvas/Main/Nothing"));
    b->interactable = false;
    EXPECT_FALSE(UiAutomation::PressButtonByPath("Canvas/Main/RollButton"));
    EXPECT_TRUE(log->Contains("PressButtonByPath: button not interactable: Canvas/Main/RollButton"));
    b->interactable = true;

    // A tap goes through hit testing: a blocker swallows it.
    UiImage* blocker = MakeBlocker(canvasObject->node());
    // True means that the tap was sent, not that it clicked: it is returned here although the
    // blocker swallows the tap.
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Canvas/Main/RollButton"));
    Frames(2);
    EXPECT_EQ(clicks, 1);
    blocker->gameObject()->SetActive(false);
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Canvas/Main/RollButton"));
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    // The test does not hand this camera to the canvas, so hit testing has to find it by itself.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->node().SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    GameObject* worldGo = GameObject::Create("MoveCounter");
    Canvas* world = worldGo->AddComponent<Canvas>();
    world->renderMode = Canvas::RenderMode::WorldSpace;
    world->sortingLayerName = "Overhead";
    worldGo->AddComponent<RectNode>()->SetSize({200, 200});
    worldGo->node().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2x2 world units
    int clicks = 0;
    GameObject* b = GameObject::CreateChild(worldGo->node(), "Badge");
    b->AddComponent<RectNode>()->Stretch();
    b->AddComponent<UiImage>();
    b->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });

    const Vec2 centre = UiAutomation::ScreenCenter(*b);
    // The canvas sits at the world origin, straight ahead of the camera, so its centre falls in
    // the middle of the 540 by 960 screen.
    EXPECT_NEAR(centre.x, 270, 1e-2f);
    EXPECT_NEAR(centre.y, 480, 1e-2f);
    Input::InjectTap(centre);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].quad.space, DrawSpace::World);
    EXPECT_EQ(drawn[0].layer, DrawList::LayerIndex("Overhead"));
    // World quads are in world units: 200 * 0.01 is 2 across, centred on the origin, so the right
    // edge is at 1.
    EXPECT_NEAR(drawn[0].quad.corners[2].x, 1.f, 1e-5f);

    // A canvas that takes no input is drawn as before, and a press passes it by.
    world->receivesInput = false;
    Input::InjectTap(centre);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    // Turning input off must not remove the canvas from the drawn quads.
    EXPECT_EQ(Drawn().size(), 1u);
}

}  // namespace
}  // namespace tl

namespace tl::test {

TEST_F(UiTest, ADisabledButtonGreysItsTargetGraphicAlsoOnAChild) {
    int clicks = 0;
    Button* b = MakeButton(canvasObject->node(), "Roll", {540, 300}, {400, 160}, &clicks);
    b->GetComponent<UiImage>()->color = {1, 1, 1, 0};  // the invisible hit area
    UiImage* face = MakeImage(b->node(), "Face", {200, 80}, {400, 160});
    // Presses are left to the button's own transparent image, so the face serves for looks alone.
    face->raycastTarget = false;
    b->targetGraphic = face;
    // Takes the first quad that is not fully transparent, which skips the hit area and finds the
    // face. Clear means that nothing visible was drawn.
    auto faceColour = [&] {
        for (auto& e : Drawn())
            if (e.quad.color.a > 0) return e.quad.color;
        return Color::Clear();
    };
    EXPECT_EQ(faceColour().r, 1.f);
    b->interactable = false;
    // The face is drawn with full red while enabled, so its red channel now shows the disabled
    // tint directly.
    EXPECT_NEAR(faceColour().r, b->disabledColor.r, 1e-6f);
}

}  // namespace tl::test
