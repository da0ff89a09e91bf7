/*
 * Checks the shared random generator for two things: repeatability from a seed, and the exact
 * bounds of its ranges and shapes. The generator is global state, so each test seeds it first and
 * its statistical checks see the same draws on every run.
 */
#include "engine/core/Random.h"

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Random, ASeedFixesTheSequence) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<uint64_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(Random::NextU64());
        // Adds a ranged draw after the raw ones, so the comparison also covers the mapping from
        // raw bits to a range.
        out.push_back(static_cast<uint64_t>(Random::Range(0, 1000)));
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    Random::InitState(43);
    EXPECT_EQ(Random::Seed(), 43u);

    // Pinned values: the same seed must give the same run on every platform and build.
    Random::InitState(1);
    EXPECT_EQ(Random::NextU64(), 5761717516557699368ull);
    // Seeds again so the integers start from the beginning of the sequence and do not depend on
    // the raw draw above.
    Random::InitState(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{97, 79, 47, 45, 30, 16}));
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random::InitState(5);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    // The set proves that each allowed value turns up, the lower bound included; the asserts in
    // the loop only prove that nothing else does.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    struct Case { int a, b, expected; };
    // An empty or reversed range returns its first argument.
    const Case empty[] = {{5, 5, 5}, {5, 4, 5}, {INT_MAX, INT_MIN, INT_MAX}};
    for (const auto& c : empty) EXPECT_EQ(Random::Range(c.a, c.b), c.expected);
    // The width of this range does not fit in an int, so computing it in int arithmetic would
    // overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(9);
    // Five representable values: every one, the ends included, must come up, and nothing else.
    const float lo = 1.f;
    float hi = lo;
    // Four steps of one representable float each, so the range holds exactly five values.
    for (int i = 0; i < 4; ++i) hi = std::nextafter(hi, 2.f);
    std::set<float> seen;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(*seen.begin(), lo);
    EXPECT_EQ(*seen.rbegin(), hi);

    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        const float r = Random::Range(2.f, -2.f);  // reversed bounds still stay between them
        ASSERT_GE(r, -2.f);
        ASSERT_LE(r, 2.f);
    }
}

TEST(Random, PointsFillTheUnitBallAndDisc) {
    Random::InitState(11);
    Vec3 sum(0);
    float maxLen = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.f + 1e-6f);
        // For points spread evenly the sum nearly cancels, so a mean away from the origin reveals
        // a bias to one side. The largest length shows that points also reach close to the
        // surface.
        sum += p;
        maxLen = std::max(maxLen, glm::length(p));
    }
    EXPECT_GT(maxLen, 0.95f);
    EXPECT_LT(glm::length(sum / 4000.f), 0.05f);

    Vec2 sum2(0);
    for (int i = 0; i < 4000; ++i) {
        const Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.f + 1e-6f);
        sum2 += p;
    }
    EXPECT_LT(glm::length(sum2 / 4000.f), 0.05f);
}

}  // namespace
}  // namespace tl
