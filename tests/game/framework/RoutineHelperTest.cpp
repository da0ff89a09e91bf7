/*
 * These tests start routines through RoutineHelper and HelperRoutines, move time on with Frames at
 * 60 frames a second, and compare what the callbacks recorded. A tween or loop started through
 * RoutineHelper takes its first step inside the starting call and later ones as frames run, which
 * explains the exact counts below. Routines can follow game time or real time, and end early
 * through their handle or with their owner. The last test covers Timer, which moves only when its
 * Update is called.
 */
#include <gtest/gtest.h>
#include <vector>
#include "game/framework/HelperRoutines.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Timer.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using RoutineHelperTest = test::EngineTest;

TEST_F(RoutineHelperTest, DelayedCallWaitsOnTheChosenClock) {
    int scaled = 0, unscaled = 0;
    RoutineHelper::DelayedCall(0.5f, [&] { ++scaled; });
    RoutineHelper::DelayedCall(0.5f, [&] { ++unscaled; }, {.unscaledTime = true});
    Time::SetTimeScale(0);
    // The delay of 0.5 s is 30 frames, so 31 are enough for the real clock while the scaled one
    // gains nothing.
    Frames(31);
    EXPECT_EQ(unscaled, 1) << "real time passes while the game is stopped";
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    // 29 frames make about 0.48 s of game time, just short of the delay; the 2 after them carry it
    // past 0.5 s.
    Frames(29);
    EXPECT_EQ(scaled, 0);
    Frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineHelperTest, LinearLerpStaysInRangeAndEndsWithOneBeforeCompleting) {
    std::vector<float> values;
    bool completed = false, completedAfterOne = false;
    RoutineHelper::Lerp(0.25f, [&](float t) { values.push_back(t); },
                        [&] {
                            completed = true;
                            // The order is checked inside the callback, since afterwards the list
                            // could not show whether the 1 came before completion. The exact
                            // comparison needs a last step of 1 itself, not a value near it.
                            completedAfterOne = !values.empty() && values.back() == 1.f;
                        });
    // The value 0 is reported during the Lerp call, before any frame has run.
    EXPECT_EQ(values, (std::vector<float>{0.f}));
    Frames(30);
    ASSERT_TRUE(completed);
    EXPECT_TRUE(completedAfterOne);
    for (float v : values) {
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 1.f);
    }
}

TEST_F(RoutineHelperTest, CurveLerpPassesOvershootUnclampedButTypedLerpClampsToTheEndValue) {
    // The curve peaks at 1.4 half way and ends at 1.2. Unclamped, the typed lerp from 0 to 10
    // would reach 14 and finish at 12; clamped, it stops at 10.
    const Curve overshoot({{0, 0, 0, 0}, {0.5f, 1.4f, 0, 0}, {1, 1.2f, 0, 0}});
    float maxProgress = 0, maxValue = 0, completedWith = -1;
    RoutineHelper::Lerp(0.5f, overshoot, [&](float v) { maxProgress = std::max(maxProgress, v); }, nullptr);
    RoutineHelper::LerpFloat(0, 10, 0.5f, overshoot, [&](float v) { maxValue = std::max(maxValue, v); },
                             [&](float v) { completedWith = v; });
    Frames(40);
    // More than 1.2 can only come from the peak, as the curve ends at 1.2.
    EXPECT_GT(maxProgress, 1.2f);
    EXPECT_LE(maxValue, 10.f);
    EXPECT_EQ(completedWith, 10.f);
}

TEST_F(RoutineHelperTest, ZeroDurationEndsAtTheSecondStepWithTheEndValue) {
    std::vector<float> values;
    bool done = false;
    RoutineHelper::LerpFloat(2, 8, 0, [&](float v) { values.push_back(v); }, [&](float) { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    // The start value 2 arrives during the call and the end value 8 with the single frame, so even
    // a zero duration reports both ends.
    EXPECT_EQ(values, (std::vector<float>{2, 8}));
}

TEST_F(RoutineHelperTest, StoppedTweenNeverCompletesAndOwnedRoutinesEndWithTheirOwner) {
    bool stoppedCompleted = false, ownedCompleted = false;
    int ownedUpdates = 0;
    DelayedRoutine r = RoutineHelper::Lerp(0.2f, [](float) {}, [&] { stoppedCompleted = true; });
    GameObject* owner = GameObject::Create("owner");
    RoutineHelper::Lerp(
        0.2f, [&](float) { ++ownedUpdates; }, [&] { ownedCompleted = true; }, {.owner = owner});
    Frames(2);
    RoutineHelper::StopRoutine(r);
    GameObject::Destroy(owner);
    Frames(1);
    // The count is taken one frame after the owner is destroyed; any later growth would mean the
    // routine had outlived it. The 30 frames that follow are well past the 12 that 0.2 s needs.
    const int updatesWhenDestroyed = ownedUpdates;
    Frames(30);
    EXPECT_FALSE(stoppedCompleted);
    EXPECT_FALSE(ownedCompleted);
    EXPECT_EQ(ownedUpdates, updatesWhenDestroyed);
    RoutineHelper::StopRoutine(r);  // stopping an ended routine does nothing
}

TEST_F(RoutineHelperTest, RoutinesSurviveASceneReload) {
    SceneManager::RegisterScene("Reloaded", nullptr);
    int calls = 0;
    // The call is due after about 6 frames, so the scene is replaced while it is still waiting.
    RoutineHelper::DelayedCall(0.1f, [&] { ++calls; });
    SceneManager::LoadScene("Reloaded");
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineHelperTest, EventQueueRunsStepsStrictlyInTurn) {
    std::vector<int> order;
    bool done = false;
    // With no steps to wait for, the queue completes before the call returns.
    RoutineHelper::PlayEventQueue([&] { done = true; }, {});
    EXPECT_TRUE(done);

    done = false;
    // A step holds the queue until it calls next. This one passes next to a delayed call, so step
    // 3 cannot start for 0.1 s.
    RoutineHelper::QueueStep later = [&](RoutineHelper::Callback next) {
        order.push_back(2);
        RoutineHelper::DelayedCall(0.1f, next);
    };
    RoutineHelper::PlayEventQueue([&] { done = true; },
                                  {[&](RoutineHelper::Callback next) { order.push_back(1); next(); }, later,
                                   [&](RoutineHelper::Callback next) { order.push_back(3); next(); }});
    // Step 1 calls next at once, so step 2 has already begun inside the same PlayEventQueue call.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(done);
    Frames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(done);
}

TEST_F(RoutineHelperTest, RunLoopsUntilItsConditionFailsOrForeverWithoutOne) {
    int a = 0, b = 0;
    bool aDone = false;
    RoutineHelper::Run([&] { ++a; }, [&] { return a < 5; }, [&] { aDone = true; });
    DelayedRoutine forever = RoutineHelper::Run([&] { ++b; }, nullptr);
    Frames(20);
    EXPECT_EQ(a, 5);
    EXPECT_TRUE(aDone);
    // One run happens in the starting call and one in each of the 20 frames, which makes 21.
    EXPECT_EQ(b, 21);
    RoutineHelper::StopRoutine(forever);
    Frames(3);
    EXPECT_EQ(b, 21);
}

TEST_F(RoutineHelperTest, AnimateValueChangeSkipsTheFirstCallAndIsNotClamped) {
    std::vector<float> values;
    auto* host = GameObject::Create("host")->AddComponent<RoutineHelper>();
    host->StartRoutine(HelperRoutines::AnimateValueChange([&](float t) { values.push_back(t); }, 0.1f));
    // Unlike Lerp, this routine does not report a 0 when it starts.
    EXPECT_TRUE(values.empty());
    Frames(10);
    ASSERT_FALSE(values.empty());
    // The last value may pass 1, because elapsed time over duration is handed on without a clamp.
    EXPECT_GE(values.back(), 1.f);
}

TEST_F(RoutineHelperTest, AnimateValueChangeReadsItsOptionsClockAndEndsWithItsOwner) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHelper>();
    GameObject* owner = GameObject::Create("owner");
    bool realDone = false, gameDone = false, ownedDone = false;
    int ownedUpdates = 0;
    host->StartRoutine(HelperRoutines::AnimateValueChange(nullptr, 0.1f, [&] { realDone = true; },
                                                          {.unscaledTime = true}));
    host->StartRoutine(HelperRoutines::AnimateValueChange(nullptr, 0.1f, [&] { gameDone = true; }));
    host->StartRoutine(HelperRoutines::AnimateValueChange([&](float) { ++ownedUpdates; }, 1.f,
                                                          [&] { ownedDone = true; }, {.owner = owner}));
    Frames(2);
    GameObject::Destroy(owner);
    Frames(1);
    const int updatesWhenDestroyed = ownedUpdates;
    // After 3 frames the game clock stands at about 0.05 of 0.1 s, so freezing it holds the second
    // routine half way while the first finishes on real time.
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(realDone) << "real time passes while the game is stopped";
    EXPECT_FALSE(gameDone);
    Time::SetTimeScale(1);
    // 70 frames also exceed the 1 s the owned routine would need, so its missing completion is due
    // to the destroyed owner and not to lack of time.
    Frames(70);
    EXPECT_TRUE(gameDone);
    EXPECT_FALSE(ownedDone);
    EXPECT_EQ(ownedUpdates, updatesWhenDestroyed);
}

TEST_F(RoutineHelperTest, RepeatTimerFiresTwiceInTwoAndAHalfSeconds) {
    int done = 0;
    Timer timer(1.f, Timer::TimerSetting::Repeat, [&] { ++done; });
    struct Stepper : Component {
        // The timer is borrowed from the test's stack, so frames may run only while that variable
        // lives.
        Timer* t = nullptr;
        void Update() override { t->Update(); }
    };
    GameObject::Create("stepper")->AddComponent<Stepper>()->t = &timer;
    Frames(151);  // the first frame only starts the component
    // 150 updates make 2.5 s: the timer fires at 1 s and 2 s, and the remaining 0.5 s stays in
    // time.
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(timer.time, 0.5f, 0.02f);
    EXPECT_FALSE(timer.IsDone());

    Timer once(0.1f, Timer::TimerSetting::Once);
    // No frame runs here, so each Update adds the same frame time again: 10 / 60 is about 0.17 s,
    // past the 0.1 s limit.
    for (int i = 0; i < 10; ++i) once.Update();
    EXPECT_TRUE(once.IsDone());
    EXPECT_FALSE(once.IsPlaying());
}

}  // namespace
}  // namespace tl
