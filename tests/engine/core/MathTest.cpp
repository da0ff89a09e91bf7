/*
 * Pins the conventions the math helpers must keep: angles in degrees, yaw turning +Z towards +X,
 * Euler order, rounding, and results for degenerate input. Most tests run a table of inputs
 * against expected values. Rotations are judged by where they send the axes or by the angle
 * between them, since two quaternions of opposite sign describe the same rotation. Random supplies
 * seeded inputs for the Euler round trip.
 */
#include "engine/core/Math.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace tl {
namespace {

using namespace math;

// Compares per component, so a failure names the axis that is off.
void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
    EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

// Catches NaN from a division by a zero length, which would otherwise show up as a confusing
// mismatch further on.
bool IsFinite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(MathLookRotation, TurnsForwardOntoDirectionAndKeepsUp) {
    struct Case { Vec3 dir; Vec3 right; };  // where +X must end up
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, -1}},
        {{-1, 0, 0}, {0, 0, 1}},
        {{0, 0, -1}, {-1, 0, 0}},
        {{3, 0, 3}, {0.70710678f, 0, -0.70710678f}},
    };
    // Checking all three axes fixes the rotation completely; forward alone would leave the roll
    // around it open. The {3, 0, 3} case also shows that the direction need not be unit length.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << "," << c.dir.z);
        const Quat q = LookRotation(c.dir);
        ExpectVecNear(q * Forward(), glm::normalize(c.dir));
        ExpectVecNear(q * Up(), Up());
        ExpectVecNear(q * Right(), c.right);
    }
}

TEST(MathLookRotation, TiltedAndDegenerateInputs) {
    // Looking down and ahead: up tilts forward, right stays level.
    const Quat down = LookRotation({0, -1, 1});
    ExpectVecNear(down * Forward(), glm::normalize(Vec3(0, -1, 1)));
    ExpectVecNear(down * Right(), Right());
    EXPECT_GT((down * Up()).y, 0.f);

    // A zero vector has no direction, so the result must be exactly the identity and not NaN.
    const Quat zero = LookRotation(Vec3(0));
    EXPECT_EQ(zero, Identity());

    // Forward parallel to up: still a valid rotation that looks the right way.
    for (const Vec3 dir : {Vec3(0, 1, 0), Vec3(0, -2, 0)}) {
        const Quat q = LookRotation(dir);
        ASSERT_TRUE(IsFinite(q));
        // Right and up are left unchecked here: with forward parallel to up, the roll is
        // ambiguous.
        ExpectVecNear(q * Forward(), glm::normalize(dir));
    }
}

TEST(MathEuler, AppliesZThenXThenY) {
    struct Case { Vec3 euler; Vec3 in; Vec3 out; };
    const Case cases[] = {
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // positive pitch looks down
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // positive yaw turns right
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},  // X before Y
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // Z before Y
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // Z before X
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVecNear(Euler(c.euler) * c.in, c.out);
        // Quaternion products apply from right to left, so this is Z first, then X, then Y.
        const Quat composed = AngleAxis(c.euler.y, Up()) * AngleAxis(c.euler.x, Right()) *
                              AngleAxis(c.euler.z, Forward());
        EXPECT_LT(Angle(Euler(c.euler), composed), 1e-3f);
    }
}

TEST(MathEuler, EulerAnglesInvertsEuler) {
    struct Case { Vec3 in; Vec3 expected; };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -60, 735}, {330, 300, 15}},
        {{0, 0, 0}, {0, 0, 0}},
        {{45, 180, 270}, {45, 180, 270}},
    };
    // Angles come back wrapped into one turn: -30 gives 330, -60 gives 300, and 735 loses two full
    // turns to give 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectVecNear(EulerAngles(Euler(c.in)), c.expected, 1e-3f);
    }

    // Any rotation, gimbal lock included, comes back as the same rotation with angles in [0, 360).
    Random::InitState(7);
    // The listed triples have a pitch of 90 or -90 degrees (270 is the same as -90), where yaw and
    // roll turn about the same axis and can't be told apart.
    std::vector<Vec3> inputs = {{90, 40, 0}, {-90, 10, 20}, {270, 0, 5}};
    for (int i = 0; i < 500; ++i)
        inputs.push_back({Random::Range(-400.f, 400.f), Random::Range(-400.f, 400.f),
                          Random::Range(-400.f, 400.f)});
    for (const Vec3& in : inputs) {
        const Vec3 e = EulerAngles(Euler(in));
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(e[k], 0.f);
            EXPECT_LT(e[k], 360.f);
        }
        // Compares rotations and not angles, because different triples can describe the same
        // rotation.
        EXPECT_LT(Angle(Euler(e), Euler(in)), 0.01f) << in.x << "," << in.y << "," << in.z;
    }
}

TEST(MathRounding, HalfToEven) {
    struct Case { float v; int expected; };
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Adding 0.5 and flooring would
    // fail on 0.49999997 and 8388609, where the float sum itself rounds up. Values beyond int
    // saturate and NaN gives 0.
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {0.49999997f, 0}, {2.6f, 3}, {-2.6f, -3}, {-0.4f, 0}, {7.f, 7}, {8388609.f, 8388609},
        {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.v), c.expected) << c.v;
        // Round returns a float and has no int limits to saturate at, so the huge and NaN rows
        // apply to RoundToInt alone.
        if (std::isfinite(c.v) && std::fabs(c.v) < 1e9f) {
            EXPECT_EQ(Round(c.v), static_cast<float>(c.expected)) << c.v;
        }
    }
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
}

TEST(MathScalar, AnglesAndSteps) {
    struct DeltaCase { float from, to, expected; };
    const DeltaCase deltas[] = {
        {0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
        {720, 45, 45}, {-45, 45, 90},
    };
    // The short way round, signed: 0 to 270 is -90, and 350 to 10 crosses zero for +20. A half
    // turn comes out as +180 in both directions.
    for (const auto& c : deltas) EXPECT_NEAR(DeltaAngle(c.from, c.to), c.expected, 1e-4f) << c.from << "->" << c.to;

    struct MoveCase { float cur, target, maxDelta, expected; };
    const MoveCase moves[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 4, 6}, {5, 5, 1, 5}};
    for (const auto& c : moves) EXPECT_FLOAT_EQ(MoveTowards(c.cur, c.target, c.maxDelta), c.expected);
    // The target is 5 units away, so a step of 2.5 lands halfway, while the step of 6 below stops
    // at the target instead of overshooting.
    ExpectVecNear(MoveTowards(Vec3(0), Vec3(3, 4, 0), 2.5f), Vec3(1.5f, 2, 0));
    ExpectVecNear(MoveTowards(Vec3(0), Vec3(3, 4, 0), 6.f), Vec3(3, 4, 0));

    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.f);
    EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.f);
    EXPECT_FLOAT_EQ(Clamp01(0.25f), 0.25f);
    // Both ends are equal, so the span is zero; the result must be 0 and not a division by zero.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0.f);
    // The value climbs to 2 and turns back, so 3 is one past the turn and gives 1.
    EXPECT_FLOAT_EQ(PingPong(3.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Repeat(-1.f, 3.f), 2.f);
}

TEST(MathRotation, RotateTowardsAndFromTo) {
    const Quat target = Euler(0, 90, 0);
    // A 30 degree step out of 90 leaves 60 to go; the 200 degree step further down must stop at
    // the target.
    const Quat step = RotateTowards(Identity(), target, 30);
    EXPECT_NEAR(Angle(Identity(), step), 30.f, 1e-2f);
    EXPECT_NEAR(Angle(step, target), 60.f, 1e-2f);
    EXPECT_LT(Angle(RotateTowards(Identity(), target, 200), target), 1e-3f);

    struct Case { Vec3 from, to; };
    // Opposite vectors have no unique rotation axis, so a plain cross product would be zero. Such
    // rows require a finite rotation that reaches the target, whichever axis is used.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-2, 0, 0}},
                          {{0, 1, 0}, {0, -1, 0}}, {{1, 2, 3}, {1, 2, 3}}};
    for (const auto& c : cases) {
        const Quat q = FromToRotation(c.from, c.to);
        ASSERT_TRUE(IsFinite(q));
        ExpectVecNear(q * glm::normalize(c.from), glm::normalize(c.to));
    }
    EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
    EXPECT_FLOAT_EQ(Angle(Vec3(0), Vec3(1, 0, 0)), 0.f);
}

TEST(MathPerlin, StaysInUnitRangeVariesAndRepeats) {
    // Start at the opposite ends of the range, so that the first samples replace them.
    float lo = 1, hi = 0;
    for (float x = -40.f; x < 40.f; x += 0.173f) {
        for (float y = -40.f; y < 40.f; y += 0.311f) {
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.f) << x << "," << y;
            ASSERT_LE(n, 1.f) << x << "," << y;
            ASSERT_EQ(n, PerlinNoise(x, y));
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    }
    // The range checks alone would accept a constant, so the extremes must also lie far apart.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    // Lattice points are zero crossings; nearby samples are close (the noise is smooth).
    EXPECT_FLOAT_EQ(PerlinNoise(3, -7), 0.5f);
    EXPECT_NEAR(PerlinNoise(1.3f, 2.2f), PerlinNoise(1.301f, 2.2f), 0.01f);
    // Input too large to have a useful fraction, or NaN, must give the neutral 0.5.
    EXPECT_FLOAT_EQ(PerlinNoise(1e30f, NAN), 0.5f);
}

TEST(MathColor, FromHex) {
    struct Case { const char* text; bool ok; Color expected; };
    const Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
    const Case cases[] = {
        {"#FF8000", true, {1, 128 / 255.f, 0, 1}},
        {"#ff800080", true, {1, 128 / 255.f, 0, 128 / 255.f}},
        {"#000000", true, {0, 0, 0, 1}},
        {"FF8000", false, untouched},
        {"#FF80", false, untouched},
        {"#FF80001", false, untouched},
        {"#GG0000", false, untouched},
        {"", false, untouched},
        {nullptr, false, untouched},
    };
    for (const auto& c : cases) {
        // Starts from the marker colour, so a rejected string must leave the output exactly as it
        // was. In accepted strings 80 is 128, hence 128/255, and a missing alpha means 1.
        Color out = untouched;
        EXPECT_EQ(Color::FromHex(c.text, out), c.ok) << (c.text ? c.text : "null");
        EXPECT_EQ(out, c.expected) << (c.text ? c.text : "null");
    }
}

TEST(MathTRS, ScalesThenRotatesThenTranslates) {
    const Mat4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    // Scaling makes the point (2, 0, 0), the yaw turns it to (0, 0, -2), and the translation gives
    // (1, 2, 1). Any other order ends elsewhere.
    const Vec4 p = m * Vec4(1, 0, 0, 1);
    ExpectVecNear(Vec3(p), Vec3(1, 2, 1));
}

}  // namespace
}  // namespace tl
