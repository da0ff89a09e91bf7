/*
 * Checks one health bar on its own, and at the end the range ring. SetFill takes the fill, the
 * health for the number, the damage, and the flags for a tick and a crit. The main fill jumps at
 * once while the red fill waits and slides after it, and damage numbers go round one ring of slots
 * for hits and another for ticks. Time moves only through Frames, at 60 frames a second, so the
 * counts in the tests place each check just before or after a change.
 */
#include <gtest/gtest.h>
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectNode.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/RangeCircle.h"
#include "game/readout/ReadoutBuilders.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

class HealthbarCanvasTest : public EngineTest {
protected:
    // The frame run here comes before any hit, so the timings in the tests start after it.
    HealthbarCanvas* Bar(const HealthBarLook& look = {}) {
        HealthbarCanvas* bar = BuildHealthBar(look)->GetComponent<HealthbarCanvas>();
        Frames(1);
        return bar;
    }
    // Returns the text with its colour markup, unlike PlainText.
    static std::string Text(const Ref<GameObject>& slot) { return slot->GetComponent<TextLabel>()->text; }
};

TEST_F(HealthbarCanvasTest, TheRedBarWaitsASecondFromTheFirstHitThenSlidesToTheFillInHalfASecond) {
    HealthbarCanvas* bar = Bar();
    bar->SetFill(0.8f, -1, 2, false, false);
    Frames(30);  // 0.5 s later a second hit: the countdown is not extended
    bar->SetFill(0.5f, -1, 3, false, false);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.5f);
    // 58 frames after the first hit, two short of the second. Had the second hit restarted the
    // wait, the red bar would still be full at the next check.
    Frames(28);  // just under 1 s after the first hit
    EXPECT_FLOAT_EQ(bar->redFill(), 1.f);
    Frames(2 + 15);  // a quarter of a second into the slide
    // Frame 75 is 15 frames into a 30-frame slide from 1 to 0.5, hence 0.75. The slide moves 1/60
    // a frame, so the tolerance allows two frames.
    EXPECT_NEAR(bar->redFill(), 0.75f, 1.f / 30);
    Frames(16);
    EXPECT_FLOAT_EQ(bar->redFill(), 0.5f);
    EXPECT_TRUE(bar->redIsCaughtUp);
    // A later hit starts a new countdown from there.
    bar->SetFill(0.25f, -1, 3, false, false);
    // 50 frames are still within the new one-second wait; 95 are past the wait and the slide
    // together.
    Frames(50);
    EXPECT_FLOAT_EQ(bar->redFill(), 0.5f);
    Frames(45);
    EXPECT_FLOAT_EQ(bar->redFill(), 0.25f);
}

TEST_F(HealthbarCanvasTest, TheNumberShowsHealthRoundedUpAndNeverBelowZero) {
    HealthBarLook look;
    look.number = true;
    HealthbarCanvas* bar = Bar(look);
    const struct {
        float health;
        const char* shown;
    } cases[] = {{-1, "0"}, {12.2f, "13"}, {40, "40"}, {0.01f, "1"}, {-7.5f, "0"}};
    // Rounding up keeps a living figure from showing 0: 0.01 reads as 1. Values below zero are
    // shown as 0.
    for (const auto& c : cases) {
        bar->SetFill(0.5f, c.health, 0, false, false);
        EXPECT_EQ(bar->healtBarNumber->text, c.shown) << c.health;
    }
}

TEST_F(HealthbarCanvasTest, HitsFillTheRingInTurnAndTheEighthReusesTheFirstSlot) {
    HealthbarCanvas* bar = Bar();
    ASSERT_EQ(bar->damageTexts.size(), 7u);
    ASSERT_EQ(bar->damageTextsDOT.size(), 7u);
    // Seven hits fill slots 0 to 6 and the index wraps to 0, so the eighth overwrites "1" with "8"
    // and moves the index to 1.
    for (int i = 0; i < 7; ++i) bar->SetFill(0.5f, -1, float(i + 1), false, false);
    EXPECT_EQ(bar->currentDamageTextIdx, 0);
    EXPECT_EQ(Text(bar->damageTexts[0]), "1");
    bar->SetFill(0.5f, -1, 8, false, false);
    EXPECT_EQ(Text(bar->damageTexts[0]), "8");
    EXPECT_EQ(Text(bar->damageTexts[1]), "2");
    EXPECT_EQ(bar->currentDamageTextIdx, 1);
    // Progress runs down from 1, so the reused slot has started afresh.
    EXPECT_FLOAT_EQ(bar->damageTextProgress[0], 1.f);
    // Each rises and is gone after 2/3 s.
    const Vec2 start = bar->damageTexts[0]->GetComponent<RectNode>()->anchoredPosition;
    // 20 frames are half of a number's 40-frame life; 42 are just past its end.
    Frames(20);
    EXPECT_GT(bar->damageTexts[0]->GetComponent<RectNode>()->anchoredPosition.y, start.y + 15);
    EXPECT_TRUE(bar->damageTexts[0]->activeSelf());
    Frames(22);
    EXPECT_FALSE(bar->damageTexts[0]->activeSelf());
    EXPECT_FALSE(bar->AnyNumberShowing());
}

TEST_F(HealthbarCanvasTest, ACritIsItsIntegerWithABangInYellowAndATickGoesToTheRedRing) {
    HealthbarCanvas* bar = Bar();
    // The damage is cut, not rounded: 12.7 gives 12 and the tick of 3.9 below gives 3. The crit's
    // yellow is markup in the text, while a tick's red is the label's own colour.
    EXPECT_EQ(HealthbarCanvas::DamageText(12.7f, true), "<color=#FFEB04>12!</color>");
    bar->SetFill(0.5f, -1, 12.7f, false, true);
    EXPECT_EQ(Text(bar->damageTexts[0]), "<color=#FFEB04>12!</color>");
    EXPECT_EQ(bar->damageTexts[0]->GetComponent<TextLabel>()->PlainText(), "12!");
    bar->SetFill(0.4f, -1, 3.9f, true, false);
    EXPECT_EQ(Text(bar->damageTextsDOT[0]), "3");
    EXPECT_EQ(bar->currentDamageTextIdx, 1) << "the tick left the hit ring alone";
    // The label's colour is checked after a frame has run.
    Frames(1);
    const Color c = bar->damageTextsDOT[0]->GetComponent<TextLabel>()->color;
    EXPECT_EQ(c.r, 1.f);
    EXPECT_EQ(c.g, 0.f);
    EXPECT_EQ(c.b, 0.f);
    // No damage, no number.
    bar->SetFill(0.4f, -1, 0, false, false);
    EXPECT_EQ(bar->currentDamageTextIdx, 1);
}

TEST_F(HealthbarCanvasTest, ARingWithoutSlotsShowsNothing) {
    HealthBarLook look;
    look.damageNumbers = false;
    HealthbarCanvas* bare = Bar(look);
    bare->SetFill(0.5f, -1, 4, false, true);
    bare->SetFill(0.5f, -1, 4, true, false);
    EXPECT_TRUE(bare->damageTexts.empty());
    EXPECT_TRUE(bare->damageTextsDOT.empty());
    // No elements at all: the ticks of a bleed find an empty ring.
    HealthbarCanvas* none = GameObject::Create("Bar")->AddComponent<HealthbarCanvas>();
    // Set before the first frame, so no slots are made from the templates.
    none->damageTextTemplate = none->damageTextTemplateDOT = nullptr;
    none->maxNumberOfDamageTextElements = 0;
    Frames(1);
    // Stepping the index round a ring of zero slots would divide by zero, so it has to stay at 0
    // for ticks and hits alike.
    none->SetFill(0.5f, -1, 4, true, false);
    none->SetFill(0.5f, -1, 4, false, false);
    EXPECT_EQ(none->currentDamageTextIdxDOT, 0);
}

TEST_F(HealthbarCanvasTest, TheBarFloatsOverItsModelAndGrowsWithIt) {
    GameObject* figure = GameObject::Create("Figure");
    figure->node().SetPosition({3, 0, 4});
    figure->node().SetLocalScale(Vec3(2));
    HealthbarCanvas* bar = Bar();
    // The height is scaled with the figure: 2 times its scale of 2 puts the bar at y = 4, and the
    // bar's own scale doubles too.
    bar->Follow(figure, 2);
    Frames(1);
    EXPECT_NEAR(glm::distance(bar->node().position(), Vec3(3, 4, 4)), 0.f, 1e-5f);
    EXPECT_NEAR(bar->node().localScale().x, bar->canvasScale * 2, 1e-6f);
    figure->node().SetPosition({-1, 0, 0});
    Frames(1);
    EXPECT_NEAR(glm::distance(bar->node().position(), Vec3(-1, 4, 0)), 0.f, 1e-5f);
}

TEST_F(HealthbarCanvasTest, TheRangeRingHasAPointPerUnitOfCircumferenceClosedOnItself) {
    GameObject* hero = GameObject::Create("Hero");
    RangeCircle* circle = BuildRangeCircle(*hero, Color::White())->GetComponent<RangeCircle>();
    Frames(1);
    // The count is the circumference times the points per unit, cut to an integer: radius 3 gives
    // 18.85, so 18, or 37 at two per unit. Radius 1 at 0.2 gives 1.26, so one point. A radius of
    // zero or less gives none.
    const struct {
        float radius, pointsPrUnit;
        size_t points;
    } cases[] = {{0, 1, 0}, {-2, 1, 0}, {3, 1, 18}, {2.5f, 1, 15}, {3, 2, 37}, {1, 0.2f, 1}};
    for (const auto& c : cases) {
        // Set before SetRadius, which works out the points from it.
        circle->pointsPrUnit = c.pointsPrUnit;
        circle->SetRadius(c.radius);
        ASSERT_EQ(circle->points.size(), c.points) << c.radius << " " << c.pointsPrUnit;
        EXPECT_EQ(circle->lr->positionCount(), int(c.points));
        if (c.points == 1) {
            // One point sits at angle 0 (no division by n - 1 = 0).
            EXPECT_NEAR(glm::distance(circle->points[0], Vec3(0, c.radius, 0)), 0.f, 1e-6f);
        } else if (c.points > 1) {
            // The last point repeats the first, which closes the ring, so 18 points make 17
            // segments.
            EXPECT_NEAR(glm::distance(circle->points.front(), circle->points.back()), 0.f, 1e-4f);
            for (const Vec3& p : circle->points) EXPECT_NEAR(glm::length(p), c.radius, 1e-4f);
        }
    }
    // Left over from the last case, whose single point is drawn next.
    EXPECT_EQ(circle->radius, 1.f);
    Frames(1);
    ASSERT_NE(circle->lr->mesh(), nullptr);
    EXPECT_EQ(circle->lr->mesh()->vertexCount(), 0) << "a single point draws nothing";
    circle->pointsPrUnit = 1;
    circle->SetRadius(3);
    Frames(1);
    EXPECT_EQ(circle->lr->mesh()->vertexCount(), 36);  // a ribbon: two corners per point
}

}  // namespace
}  // namespace tl::test
