// A grid of cells in a masked viewport that scrolls by drag and wheel: where the cells go, that
// nothing outside the mask is drawn or pressed, and how the content coasts after a fling.
#include <gtest/gtest.h>
#include <cmath>
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace tl {
namespace {

class ScrollViewTest : public test::UiTest {
protected:
    // An 800x600 viewport centred at canvas (540, 960) over a grid of `cells` 200x280 cells in 3
    // columns, 20 apart, inside 40 of padding: three rows fill 960 units.
    void Build(int cells) {
        GameObject* view = MakeRect(canvasObject->node(), "Viewport", {540, 960}, {800, 600});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollView>();
        GameObject* content = GameObject::CreateChild(view->node(), "Content");
        content->AddComponent<RectNode>()->SetAnchors({0, 1}, {1, 1}).SetPivot({0, 1}).SetSize({0, 0});
        grid = content->AddComponent<GridLayout>();
        grid->params = GridParams{{200, 280}, {20, 20}, {40, 40, 40, 40}, 3};
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = GameObject::CreateChild(content->node(), "Cell" + std::to_string(i));
            cell->AddComponent<RectNode>();
            cell->AddComponent<UiImage>();
            Button* b = cell->AddComponent<Button>();
            b->onClick.Subscribe([this, i] { clicked.push_back(i); });
        }
        grid->Apply();
        scroll->content = content->GetComponent<RectNode>();
    }
    static Vec2 Centre(GameObject* go) { return go->GetComponent<RectNode>()->ScreenCenter(); }
    GameObject* Cell(int i) { return grid->gameObject()->node().children()[size_t(i)]->gameObject(); }

    ScrollView* scroll = nullptr;
    GridLayout* grid = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, TheGridPlacesCellsInRowsAndSizesItsContent) {
    Build(7);
    EXPECT_EQ(grid->CellCenter(0), Vec2(140, -180));
    EXPECT_EQ(grid->CellCenter(2), Vec2(580, -180));
    EXPECT_EQ(grid->CellCenter(4), Vec2(360, -480));
    EXPECT_EQ(grid->CellCenter(6), Vec2(140, -780));
    EXPECT_EQ(grid->ContentSize(7), Vec2(720, 40 + 3 * 280 + 2 * 20 + 40));
    EXPECT_EQ(grid->ContentSize(2), Vec2(40 + 2 * 200 + 20 + 40, 360));
    EXPECT_EQ(grid->ContentSize(0), Vec2(80, 80));
    EXPECT_EQ(grid->gameObject()->GetComponent<RectNode>()->size().y, 960.f);
    EXPECT_EQ(Cell(4)->GetComponent<RectNode>()->anchoredPosition, Vec2(360, -480));
    // Screen: the viewport's top-left is canvas (140, 1260), pixels (70, 630).
    EXPECT_EQ(Centre(Cell(0)), Screen({140 + 140, 1260 - 180}));
    Cell(1)->SetActive(false);
    grid->Apply();
    EXPECT_EQ(Cell(2)->GetComponent<RectNode>()->anchoredPosition, Vec2(360, -180)) << "inactive cells leave no gap";
    EXPECT_EQ(scroll->MaxOffset(), Vec2(0, 660 - 600)) << "six cells: two rows";
}

TEST_F(ScrollViewTest, NothingOutsideTheMaskIsDrawnOrPressed) {
    Build(7);
    const Vec4 viewport{70, 330, 400, 300};  // screen pixels
    int drawnCells = 0;
    for (const DrawList::Entry& e : Drawn()) {
        ASSERT_TRUE(e.quad.clip);
        EXPECT_EQ(e.quad.clipRect, viewport);
        ++drawnCells;
    }
    EXPECT_EQ(drawnCells, 7);
    // Cell 6 sits in the third row, below the viewport's bottom (row 3 spans 660..940 down).
    const Vec2 hidden = Centre(Cell(6));
    EXPECT_LT(hidden.y, viewport.y);
    Input::InjectTap(hidden);
    Frames(3);
    EXPECT_TRUE(clicked.empty()) << "a cell outside the mask takes no press";
    // Row 2 (centres 480 down) is cut at 600: its visible top part takes presses, not the rest.
    const Vec2 cut = Centre(Cell(4));
    Input::InjectTap({cut.x, viewport.y + 5});
    Frames(3);
    Input::InjectTap({cut.x, viewport.y - 5});
    Frames(3);
    EXPECT_EQ(clicked, std::vector<int>{4});

    // A mask inside the mask: the visible area is where both overlap.
    Cell(0)->AddComponent<RectMask>();
    GameObject* badge = MakeRect(Cell(0)->node(), "Badge", {200, 280}, {100, 100});
    badge->AddComponent<UiImage>();
    bool found = false;
    for (const DrawList::Entry& e : Drawn())
        if (e.quad.corners[0].x == Screen({140 + 40 + 150, 0}).x) {
            found = true;
            EXPECT_EQ(e.quad.clipRect, Vec4(90, 470, 100, 140)) << "the cell's rect, inside the viewport";
        }
    EXPECT_TRUE(found);
}

TEST_F(ScrollViewTest, ADragScrollsWithoutClickingAndTheWheelStepsWithinTheEnds) {
    Build(12);  // four rows: 1260 high, 660 to scroll
    ASSERT_EQ(scroll->MaxOffset(), Vec2(0, 660));
    const Vec2 start = Centre(Cell(4));
    Input::InjectPointerDown(start);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointerMove(start + Vec2(0, 10.f * i));
        Frames(1);
    }
    EXPECT_TRUE(scroll->dragging());
    // 100 pixels up; scrolling starts past the 12-pixel threshold, at 20: 80 pixels are 160
    // canvas units.
    EXPECT_FLOAT_EQ(scroll->offset().y, 160);
    EXPECT_EQ(Cell(4)->GetComponent<RectNode>()->ScreenCenter(), start + Vec2(0, 80));
    scroll->params.decelerationRate = 0;  // stops at the release
    Input::InjectPointerUp(start + Vec2(0, 100));
    Frames(3);
    EXPECT_TRUE(clicked.empty()) << "a press that scrolled is no click";
    EXPECT_FLOAT_EQ(scroll->offset().y, 160);

    Input::InjectMouseMove(start);
    Input::InjectWheel({0, -1});  // towards the user: further down the list
    Frames(2);
    EXPECT_FLOAT_EQ(scroll->offset().y, 280);
    for (int i = 0; i < 10; ++i) {
        Input::InjectWheel({0, -1});
        Frames(2);
    }
    EXPECT_FLOAT_EQ(scroll->offset().y, 660) << "stops at the last row";
    Input::InjectMouseMove({1000, 1900});
    Input::InjectWheel({0, 3});
    Frames(2);
    EXPECT_FLOAT_EQ(scroll->offset().y, 660) << "the wheel outside the viewport scrolls nothing";
}

TEST_F(ScrollViewTest, AFlingCoastsSlowingByTheRateAndStopsAtTheEnd) {
    Build(12);
    scroll->params.decelerationRate = 0.25f;
    scroll->Fling({0, 400});
    const float dt = 0.5f;
    float expected = 0, speed = 400;
    for (int i = 0; i < 4; ++i) {
        scroll->Coast(dt);
        expected += speed * dt;
        speed *= std::sqrt(0.25f);
        EXPECT_NEAR(scroll->offset().y, expected, 1e-3f) << "step " << i;
        EXPECT_NEAR(scroll->velocity().y, speed, 1e-3f) << "step " << i;
    }
    scroll->Fling({300, -100000});  // sideways is not an axis of this view; the speed is capped
    EXPECT_EQ(scroll->velocity(), Vec2(0, -8000));
    scroll->Coast(dt);
    EXPECT_EQ(scroll->offset(), Vec2(0, 0));
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0)) << "the top end stops it";
    scroll->Fling({0, 3000});
    Input::InjectPointerDown(Centre(Cell(1)));
    Frames(1);
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0)) << "a finger catches coasting content";
}

TEST_F(ScrollViewTest, AWheelNotchGlidesAboutOneStepAndQuickNotchesAddUp) {
    Build(12);  // 660 to scroll
    scroll->params.decelerationRate = 0.135f;
    Input::InjectMouseMove(Centre(Cell(4)));
    Input::InjectWheel({0, -1});
    Frames(2);
    const float early = scroll->offset().y;
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 60.f) << "it glides instead of jumping the whole step";
    Frames(240);
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
    EXPECT_NEAR(scroll->offset().y, 120.f, 6.f) << "one notch, about one step";
    for (int i = 0; i < 3; ++i) {
        Input::InjectWheel({0, -1});
        Frames(1);
    }
    Frames(240);
    EXPECT_NEAR(scroll->offset().y, 480.f, 20.f) << "three more notches, about three steps";
    for (int i = 0; i < 5; ++i) {
        Input::InjectWheel({0, -1});
        Frames(1);
    }
    Frames(240);
    EXPECT_FLOAT_EQ(scroll->offset().y, 660) << "the glide stops at the last row";
}

}  // namespace
}  // namespace tl
