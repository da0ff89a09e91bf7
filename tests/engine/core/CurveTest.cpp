#include "engine/core/Curve.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Curve, HoldsEndValuesBeyondTheKeys) {
    const Curve c = Curve::Linear(1, 10, 3, 20);
    struct Case { float t, expected; };
    const Case cases[] = {{-100, 10}, {0, 10}, {1, 10}, {2, 15}, {3, 20}, {3.5f, 20}, {1e9f, 20}};
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-4f) << k.t;
    EXPECT_FLOAT_EQ(c.Evaluate(NAN), 10.f);

    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0.f);
    EXPECT_FLOAT_EQ(Curve({{2, 7, 5, 5}}).Evaluate(-1), 7.f);
    EXPECT_FLOAT_EQ(Curve({{2, 7, 5, 5}}).Evaluate(9), 7.f);
    EXPECT_FLOAT_EQ(Curve::Constant(0, 1, 4).Evaluate(0.3f), 4.f);
}

TEST(Curve, HermiteHitsKeysAndFollowsTangents) {
    const Curve c({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, -1, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2.f);
    EXPECT_FLOAT_EQ(c.Evaluate(3), -1.f);

    struct Case { float out0, in1, t, expected; };
    const Case cases[] = {
        {1, 1, 0.5f, 0.5f},     // slope tangents: a straight line
        {0, 0, 0.5f, 0.5f},     // flat tangents: symmetric S
        {0, 0, 0.25f, 0.15625f},  // ... starting slowly
        {2, 0, 0.5f, 0.75f},    // a steep start pulls the middle up
        {0, 2, 0.5f, 0.25f},    // a steep finish pulls it down
    };
    for (const auto& k : cases) {
        const Curve h({{0, 0, 0, k.out0}, {1, 1, k.in1, 0}});
        EXPECT_NEAR(h.Evaluate(k.t), k.expected, 1e-5f) << k.out0 << " " << k.in1 << " @" << k.t;
    }
    // Tangents are per unit time: a two-second span keeps a slope-1 line straight.
    EXPECT_NEAR(Curve({{0, 0, 1, 1}, {2, 2, 1, 1}}).Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(Curve::EaseInOut(0, 0, 2, 4).Evaluate(1), 2.f, 1e-5f);
    EXPECT_LT(Curve::EaseInOut(0, 0, 2, 4).Evaluate(0.5f), 1.f);
    // An infinite tangent steps.
    EXPECT_FLOAT_EQ(Curve({{0, 1, 0, INFINITY}, {1, 5, 0, 0}}).Evaluate(0.9f), 1.f);
}

TEST(Curve, KeysStaySorted) {
    Curve c({{2, 20, 0, 0}, {0, 0, 0, 0}});
    c.AddKey({1, 10, 0, 0});
    c.AddKey({3, 30, 0, 0});
    c.AddKey({-1, -10, 0, 0});
    ASSERT_EQ(c.Keys().size(), 5u);
    for (size_t i = 0; i < c.Keys().size(); ++i) EXPECT_FLOAT_EQ(c.Keys()[i].time, static_cast<float>(i) - 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 10.f);
}

}  // namespace
}  // namespace tl
