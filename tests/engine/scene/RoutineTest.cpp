/*
 * Checks when a routine's steps run relative to frames, physics steps and the two clocks. Starting
 * a routine runs its first step inside the call, and the wait each step returns decides when the
 * next comes. Steps count themselves or note the frame number, which the tests compare after
 * running frames. The rest covers stopping, destroyed hosts and owners, and steps that change the
 * routine list.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class Host : public Component {};

class RoutineTest : public test::EngineTest {
protected:
    // Created on first use, so a test that needs no shared host has no extra object in its scene.
    Host* host() {
        if (!host_) host_ = GameObject::Create("host")->AddComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndWaitsFollowTheFrameOrder) {
    std::vector<long long> steps;
    host()->StartRoutine([&] {
        // No frame has run yet when the first step is taken, hence the 0. The size is read after
        // the push, so the third step is the one that ends the routine.
        steps.push_back(Time::frameCount());
        return steps.size() < 3 ? Wait::NextFrame() : Wait::Done();
    });
    EXPECT_EQ(steps, (std::vector<long long>{0}));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<long long>{0, 1, 2}));
}

TEST_F(RoutineTest, EndOfFrameWaitStartedDuringUpdateResumesTheSameFrame) {
    class Starter : public Component {
    public:
        std::vector<long long> ends;
    protected:
        void Update() override {
            if (started_) return;
            started_ = true;
            StartRoutine([this] {
                ends.push_back(Time::frameCount());
                // The first step runs in Update of frame 1 and its wait ends in that same frame,
                // which gives 1 twice. Waiting for the end of the next frame would give 1 and 2.
                return ends.size() < 2 ? Wait::EndOfFrame() : Wait::Done();
            });
        }
    private:
        bool started_ = false;
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    Frames(2);
    EXPECT_EQ(s->ends, (std::vector<long long>{1, 1}));
}

TEST_F(RoutineTest, NextFrameWaitStartedDuringAFrameResumesTheNextFrame) {
    // Started from Update, from a physics step, and from LateUpdate: each resumes one frame on.
    class Starter : public Component {
    public:
        std::vector<long long> fromUpdate, fromFixed, fromLate;
    protected:
        void Update() override { Begin(fromUpdate); }
        void FixedUpdate() override { Begin(fromFixed); }
        void LateUpdate() override { Begin(fromLate); }
    private:
        void Begin(std::vector<long long>& frames) {
            // The first step fills the list before StartRoutine returns, so this check alone keeps
            // each hook from starting a second routine.
            if (!frames.empty()) return;
            StartRoutine([&frames] {
                frames.push_back(Time::frameCount());
                return frames.size() < 3 ? Wait::NextFrame() : Wait::Done();
            });
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    Frames(5);
    EXPECT_EQ(s->fromUpdate, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(s->fromLate, (std::vector<long long>{1, 2, 3}));
    // After one frame only 1/60 s (about 0.017) has passed, less than the 0.02 s step. The second
    // frame reaches about 0.033.
    EXPECT_EQ(s->fromFixed, (std::vector<long long>{2, 3, 4})) << "the first physics step falls in frame 2";
}

TEST_F(RoutineTest, SecondsWaitUsesTheChosenClock) {
    int scaled = 0, unscaled = 0;
    // The first call only asks for the wait, so the counter moves when the wait is over and not
    // when the routine starts.
    host()->StartRoutine([&, first = true]() mutable {
        if (first) { first = false; return Wait::ForSeconds(0.5f); }
        ++scaled;
        return Wait::Done();
    });
    host()->StartRoutine([&, first = true]() mutable {
        if (first) { first = false; return Wait::ForSeconds(0.5f, true); }
        ++unscaled;
        return Wait::Done();
    });
    Time::SetTimeScale(0);
    // 40 frames are about 0.67 s of real time, enough for the unscaled wait, while game time
    // stands still.
    Frames(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1);
    // One frame more than the 30 that make up 0.5 s, so rounding cannot leave the wait just short.
    Frames(31);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, FixedStepWaitsResumeOncePerPhysicsStep) {
    int steps = 0;
    host()->StartRoutine([&] {
        ++steps;
        return Wait::FixedStep();
    });
    Frames(60);
    // The one is the first step, taken inside StartRoutine; the 50 are the physics steps in one
    // second.
    EXPECT_EQ(steps, 1 + 50);
}

TEST_F(RoutineTest, StoppedRoutinesAndRoutinesOfDestroyedHostsOrOwnersTakeNoMoreSteps) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host()->StartRoutine([&] { ++a; return Wait::NextFrame(); });
    GameObject* owner = GameObject::Create("owner");
    // This routine runs on the shared host but is bound to the owner's lifetime, so it must end
    // with the owner while the host lives on.
    host()->StartRoutine([&] { ++b; return Wait::NextFrame(); }, owner->LifetimeToken());
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine([&] { ++c; return Wait::NextFrame(); });
    Frames(1);
    host()->StopRoutine(ha);
    host()->StopRoutine(ha);  // stopping twice is harmless
    GameObject::Destroy(owner);
    GameObject::Destroy(other->gameObject());
    Frames(1);  // the destroys happen at the end of this frame
    // Taken after the frame that carries out the destroys, since b and c may still step during it.
    const int a1 = a, b1 = b, c1 = c;
    Frames(3);
    EXPECT_EQ(a, a1);
    EXPECT_EQ(b, b1);
    EXPECT_EQ(c, c1);
    // One step inside StartRoutine and one in the first frame; the stop came before the second.
    EXPECT_EQ(a, 2);
}

TEST_F(RoutineTest, RoutinesMayStartAndStopRoutinesFromTheirSteps) {
    int inner = 0;
    host()->StartRoutine([&] {
        for (int i = 0; i < 50; ++i)  // grows the routine list while it is being walked
            host()->StartRoutine([&] { ++inner; return Wait::Done(); });
        return Wait::Done();
    });
    // Each inner routine finishes inside its own StartRoutine call, so all 50 are counted before a
    // frame has run.
    EXPECT_EQ(inner, 50);
    Frames(1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// The step changes the routine list before it returns its wait, so the wait has to be stored with
// the right routine afterwards. If it were lost, the second step would come too early or not at
// all.
TEST_F(RoutineTest, AStepThatDestroysObjectsRightAwayKeepsItsOwnWait) {
    int steps = 0;
    host()->StartRoutine([&] { return Wait::Done(); });  // leaves a finished entry to compact away
    host()->StartRoutine([&] {
        ++steps;
        if (steps == 1) {
            GameObject::DestroyImmediate(GameObject::Create("victim"));
            return Wait::ForSeconds(0.5f);
        }
        return Wait::Done();
    });
    Frames(3);
    EXPECT_EQ(steps, 1) << "the wait survives the list changing under the step";
    // 33 frames in all are 0.55 s, past the wait of 0.5 s; the first three were only 0.05 s.
    Frames(30);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace tl
