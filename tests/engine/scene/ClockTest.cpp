#include <gtest/gtest.h>
#include <vector>
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// What the clocks read inside each physics step.
class FixedClockProbe : public Component {
public:
    struct Reading { float time, fixedTime, fixedUnscaled, unscaled; };
    std::vector<Reading> readings;

protected:
    void FixedUpdate() override {
        readings.push_back({Time::time(), Time::fixedTime(), Time::fixedUnscaledTime(), Time::unscaledTime()});
    }
};

using ClockTest = test::EngineTest;

TEST_F(ClockTest, TimeInsideAPhysicsStepIsTheStepsOwnTime) {
    auto* probe = GameObject::Create("probe")->AddComponent<FixedClockProbe>();
    Frames(30);  // 0.5 s: 25 steps of 0.02 s, most of them between two frames' times
    ASSERT_EQ(probe->readings.size(), 25u);
    for (size_t i = 0; i < probe->readings.size(); ++i) {
        EXPECT_EQ(probe->readings[i].time, probe->readings[i].fixedTime) << "step " << i;
        EXPECT_NEAR(probe->readings[i].fixedTime, 0.02f * static_cast<float>(i + 1), 1e-5f) << "step " << i;
    }
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f) << "outside the step it is the frame's time again";
}

TEST_F(ClockTest, FixedUnscaledTimeKeepsPaceWithRealTimeAcrossAPause) {
    auto* probe = GameObject::Create("probe")->AddComponent<FixedClockProbe>();
    Frames(30);
    Time::SetTimeScale(0);
    Frames(120);  // two real seconds with time standing still
    Time::SetTimeScale(1);
    probe->readings.clear();
    Frames(30);
    ASSERT_FALSE(probe->readings.empty());
    for (const auto& r : probe->readings) {
        EXPECT_LE(r.fixedUnscaled, r.unscaled + 1e-5f);
        EXPECT_GE(r.fixedUnscaled, r.unscaled - Time::fixedDeltaTime() - 1e-5f);
    }
    EXPECT_NEAR(probe->readings.back().fixedTime, 1.f, 1e-5f) << "game time did not move during the pause";
}

TEST_F(ClockTest, LongFrameCapAppliesToScaledTime) {
    struct Case { float scale; double realDelta; float expectedDelta; };
    const Case cases[] = {
        {1.f, 0.01, 0.01f},        // short frames pass as they are
        {2.f, 1.0, 1.f / 3.f},     // fast motion: capped after scaling
        {0.5f, 1.0, 1.f / 3.f},    // half speed: half a second of game time, capped
        {0.1f, 1.0, 0.1f},         // slow motion: a tenth, below the cap
        {4.f, 0.05, 0.2f},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        const float before = Time::time();
        engine->Frame(c.realDelta);
        EXPECT_NEAR(Time::deltaTime(), c.expectedDelta, 1e-6f) << "scale " << c.scale << ", real " << c.realDelta;
        EXPECT_NEAR(Time::time() - before, c.expectedDelta, 1e-5f) << "scale " << c.scale;
    }
}

}  // namespace
}  // namespace tl
