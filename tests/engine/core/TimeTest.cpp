/*
 * Checks how the global clock state limits the time scale and which step it reports inside
 * physics. Each test ends with a reset, since that state would otherwise leak into later tests.
 */
#include "engine/core/Time.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Time, TimeScaleIsNeverNegative) {
    struct Case { float in, expected; };
    const Case cases[] = {{2.f, 2.f}, {0.f, 0.f}, {-1.f, 0.f}, {NAN, 0.f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.in);
        EXPECT_EQ(Time::timeScale(), c.expected) << c.in;
    }
    Time::Reset();
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST(Time, DeltaTimeIsTheFixedStepInsidePhysics) {
    Time::Reset();
    Time::Mutable().deltaTime = 0.016f;
    EXPECT_EQ(Time::deltaTime(), 0.016f);
    // The frame's delta stays at 0.016, yet the getter must now return the fixed step.
    Time::Mutable().inFixedStep = true;
    EXPECT_EQ(Time::deltaTime(), Time::kDefaultFixedDelta);
    Time::Reset();
}

}  // namespace
}  // namespace tl
