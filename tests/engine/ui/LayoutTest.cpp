/*
 * Checks RectNode arithmetic first as a plain function of a parent rectangle, then through nodes
 * placed under a live canvas. The table test calls Layout directly on unattached nodes, while the
 * fixture tests read screen corners and centres back. The fixture's screen is half its canvas, so
 * expected pixels are canvas numbers times 0.5.
 */
#include <gtest/gtest.h>
#include "UiFixture.h"

namespace tl {
namespace {

using test::UiTest;

TEST(RectNodeLayout, AnchorsPivotAndSize) {
    const UiRect parent{0, 0, 1080, 1920};
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    };
    // The size is added to the span between the anchors. The bottom bar spans 1080, so -40 leaves
    // 1040, and a pivot halfway along it at x 540 puts the left edge at 20.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {450, 930, 200, 100}},
        {"top-right corner, pivot at its top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {975, 1865, 100, 50}},
        {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 180}, {20, 0, 1040, 180}},
        {"full stretch with a negative size", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"pivot at the bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 300}, {540, 960, 300, 300}},
    };
    for (const Case& c : cases) {
        RectNode rn;
        rn.anchorMin = c.anchorMin;
        rn.anchorMax = c.anchorMax;
        rn.pivot = c.pivot;
        rn.anchoredPosition = c.position;
        rn.sizeDelta = c.size;
        EXPECT_EQ(rn.Layout(parent), c.expected) << c.what;
    }
}

TEST_F(UiTest, StretchInsetsAndCanvasScale) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);  // 540x960 against 1080x1920
    EXPECT_EQ(canvas->size(), Vec2(1080, 1920));
    GameObject* go = GameObject::CreateChild(canvasObject->node(), "Panel");
    RectNode* rn = go->AddComponent<RectNode>();
    // The insets run left, bottom, right, top: 1080 - 10 - 30 is 1040 and 1920 - 20 - 40 is 1860.
    rn->Stretch({10, 20, 30, 40});
    EXPECT_EQ(rn->size(), Vec2(1040, 1860));
    auto corners = rn->ScreenCorners();
    EXPECT_EQ(corners[0], Vec2(5, 10));
    EXPECT_EQ(corners[2], Vec2(525, 940));

    canvas->matchWidthOrHeight = 1;
    canvas->referenceResolution = {1080, 960};  // height rules: 960 screen pixels for 960 units
    // Matching the width would still give 540 / 1080 = 0.5, so 1 shows that the height decided.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
}

// Node scale (a popup's scale tween) and rotation act about the pivot, and children follow.
TEST_F(UiTest, NodeScaleAndRotationTurnAboutThePivot) {
    GameObject* popup = MakeRect(canvasObject->node(), "Popup", {540, 960}, {400, 200});
    GameObject* child = MakeRect(popup->node(), "Corner", {0, 0}, {0, 0});  // the popup's bottom-left
    popup->node().SetLocalScale({2, 2, 1});
    EXPECT_EQ(child->GetComponent<RectNode>()->ScreenCenter(), test::UiTest::Screen({540 - 400, 960 - 200}));

    popup->node().SetLocalScale({1, 1, 1});
    popup->node().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: bottom-left swings to bottom-right
    // The corner's offset from the pivot turns from (-200, -100) to (100, -200), which is where
    // the expected numbers come from.
    const Vec2 p = child->GetComponent<RectNode>()->ScreenCenter();
    EXPECT_NEAR(p.x, (540 + 100) * 0.5f, 1e-3f);
    EXPECT_NEAR(p.y, (960 - 200) * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace tl
