/*
 * Plays small inline JSON controllers through AnimationController and checks state changes,
 * sampled values, events, clocks and track targets. Make builds an object and leaves it in go, and
 * X reads the animated x back, so a typical test plays a state, steps it and compares. Tests of
 * exact timing call Advance with chosen seconds and bypass the frame loop; those about clocks and
 * enabling run Frames, where thirty frames make half a second. Play alone does not move the node:
 * the pose is written at the next step or by ApplyNow.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "AnimTestUtil.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// "A" moves x from 0 to 10 over 1 s; "B" holds x at 20; "Loop" wraps x 0..1 every 0.5 s.
constexpr const char* kMoves = R"({
  "parameters": [ {"name": "go", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1},
                  {"name": "mode", "type": "int"}, {"name": "flag", "type": "bool"} ],
  "states": [
    {"name": "A", "length": 1, "tracks": [ {"property": "position", "x": [[0, 0], [1, 10]]} ],
     "transitions": [ {"to": "B", "exitTime": 1, "conditions": [ {"parameter": "go", "mode": "if"} ]},
                      {"to": "Loop", "conditions": [ {"parameter": "mode", "mode": "equals", "threshold": 2} ]} ]},
    {"name": "B", "length": 2, "tracks": [ {"property": "position", "x": [[0, 20], [2, 20]]} ]},
    {"name": "Loop", "length": 0.5, "loop": true, "speedParameter": "speed",
     "tracks": [ {"property": "position", "x": [[0, 0], [0.5, 1]]} ]},
    {"name": "Still", "length": 0}
  ],
  "anyState": [ {"to": "Still", "conditions": [ {"parameter": "flag", "mode": "if"} ]} ]
})";

class AnimationControllerTest : public test::EngineTest {
protected:
    // Each call replaces go, so X afterwards reads the newest object. A test with two controllers
    // has to keep the earlier pointer itself, as the unscaled clock test does with scaledGo.
    AnimationController* Make(const char* json, const char* name = "Animated") {
        go = GameObject::Create(name);
        return go->AddComponent<AnimationController>(test::ControllerData(json));
    }
    float X() const { return go->node().localPosition().x; }
    GameObject* go = nullptr;
};

TEST_F(AnimationControllerTest, NormalizedTimeFollowsLengthAndCountsLoops) {
    auto* a = Make(kMoves);
    EXPECT_EQ(a->GetCurrentStateName(), "A");  // the first state is the default
    a->Advance(0.25f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // The trigger is unset and mode is not 2, so neither transition out of A can fire and the
    // controller stays there long past its end.
    a->Advance(5);  // a one-shot holds its last frame
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_GE(a->normalizedTime(), 1);

    a->Play("Loop");
    // 1.125 s over a length of 0.5 s gives 2.25: two finished passes, and a fraction of 0.25 that
    // picks the sample.
    a->Advance(1.125f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 2.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-5);  // a quarter into the third pass
    EXPECT_FLOAT_EQ(a->GetStateLength("B"), 2);
    // Zero is a valid length, which Still has, so an unknown name has to answer with a value no
    // state can have.
    EXPECT_FLOAT_EQ(a->GetStateLength("Nope"), -1);
}

TEST_F(AnimationControllerTest, TriggerPersistsUntilATransitionConsumesIt) {
    auto* a = Make(kMoves);
    a->Advance(0.2f);
    a->SetTrigger("go");  // the transition waits for its exit time
    a->Advance(0.5f);
    EXPECT_TRUE(a->IsInState("A"));
    EXPECT_TRUE(a->GetBool("go"));
    // The steps add up to 0.2 + 0.5 + 0.4 = 1.1 s, past the exit time of 1. The condition and the
    // exit time now both hold, so the transition fires and clears the trigger in the same step. It
    // names no duration, and x is 20 at once, without a blend.
    a->Advance(0.4f);
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_FALSE(a->GetBool("go"));
    EXPECT_FLOAT_EQ(X(), 20);

    a->Play("A");
    a->SetTrigger("go");
    a->ResetTrigger("go");
    // Two seconds pass the exit time, so the cleared trigger is the one thing that keeps A
    // current.
    a->Advance(2);
    EXPECT_TRUE(a->IsInState("A"));
}

TEST_F(AnimationControllerTest, ConditionsOnIntAndBoolParameters) {
    auto* a = Make(kMoves);
    a->SetInteger("mode", 1);
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("A"));
    a->SetInteger("mode", 2);  // no exit time: leaves at once
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Loop"));
    // The flag stays true through both steps below, so the any-state condition still holds once
    // Still is current. Without the rule against entering the current state again, Still would
    // restart on every step.
    a->SetBool("flag", true);  // any-state transition
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Still"));
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsInState("Still"));  // no transition into itself
    EXPECT_EQ(a->GetInteger("mode"), 2);
}

TEST_F(AnimationControllerTest, CrossFadeBlendsByElapsedTimeOverDuration) {
    auto* a = Make(kMoves);
    a->Advance(0.5f);  // A at x = 5
    a->CrossFade("B", 0.5f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->GetNextStateName(), "B");
    a->Advance(0.25f);  // A at 7.5, B at 20, weight 0.5
    EXPECT_FLOAT_EQ(a->crossFadeWeight(), 0.5f);
    EXPECT_NEAR(X(), 13.75f, 1e-4);
    EXPECT_TRUE(a->IsInState("A"));
    a->Advance(0.25f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_FLOAT_EQ(a->crossFadeWeight(), 0);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_FLOAT_EQ(a->currentStateTime(), 0.5f);  // B played on during the fade
}

// Still has no position track, so the fade blends towards the rest pose. At half weight A is at
// 0.6 s with x = 6, and the mix with -3 gives 1.5. The starting position must be set before the
// first Advance, since a later one would not be the captured rest.
TEST_F(AnimationControllerTest, FadingIntoAStateWithoutTheTrackReturnsItToRest) {
    auto* a = Make(kMoves);
    go->node().SetLocalPosition({-3, 0, 0});  // rest pose, captured on the first step
    a->Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    a->CrossFade("Still", 0.2f);
    a->Advance(0.1f);
    EXPECT_NEAR(X(), (6 + -3) / 2.f, 1e-4);
    a->Advance(0.1f);
    EXPECT_FLOAT_EQ(X(), -3);
    a->Advance(0.1f);
    EXPECT_FLOAT_EQ(X(), -3);
}

TEST_F(AnimationControllerTest, PlayAtNormalizedTimeAndApplyNow) {
    auto* a = Make(kMoves);
    // The second argument is a normalized time, so 1 starts the state at its end. ApplyNow then
    // writes that pose without moving time on.
    a->Play("A", 1);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1);
    EXPECT_FLOAT_EQ(X(), 0);  // nothing written until a step
    a->ApplyNow();
    EXPECT_FLOAT_EQ(X(), 10);
    a->Play("A");
    a->ApplyNow();
    EXPECT_FLOAT_EQ(X(), 0);
    // An unknown name is logged and otherwise ignored: the state that was playing stays current.
    a->Play("Missing");
    EXPECT_TRUE(a->IsInState("A"));
    EXPECT_TRUE(log->Contains("Animation state not found: Missing"));
}

// A plain Play of the current state would start it again from 0. This variant leaves the time at
// 0.5 when the name matches and acts as Play when it differs.
TEST_F(AnimationControllerTest, PlayUnlessCurrentKeepsARunningState) {
    auto* a = Make(kMoves);
    a->Advance(0.5f);
    a->PlayUnlessCurrent("A");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    a->PlayUnlessCurrent("B");
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
}

// The state's speed parameter and the controller's speed multiply. The first step adds 0.125 * 2 /
// 0.5 = 0.5 passes, the second 0.125 * 2 * 0.5 / 0.5 = 0.25, which makes 0.75.
TEST_F(AnimationControllerTest, FloatParameterDrivesStateSpeed) {
    auto* a = Make(kMoves);
    a->Play("Loop");
    a->SetFloat("speed", 2);
    a->Advance(0.125f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    a->speed = 0.5f;  // the controller's own speed multiplies in
    a->Advance(0.125f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.75f);
}

// Setting an unknown name does not create the parameter, and the repeated call adds no second
// warning, so code that sets it every frame does not flood the log.
TEST_F(AnimationControllerTest, UnknownParameterWarnsOnce) {
    auto* a = Make(kMoves);
    a->SetFloat("AnimSpeed", 2);
    a->SetFloat("AnimSpeed", 3);
    EXPECT_EQ(log->Count("Animation parameter not found: AnimSpeed"), 1);
    EXPECT_FALSE(a->HasParameter("AnimSpeed"));
}

// ---- events -------------------------------------------------------------------------------

constexpr const char* kEvents = R"({
  "states": [
    {"name": "Loop", "length": 1, "loop": true,
     "events": [ {"time": 0, "function": "Start"}, {"time": 0.5, "function": "Mid", "int": 7} ]},
    {"name": "Once", "length": 1,
     "events": [ {"time": 1, "function": "End"}, {"time": 0.25, "function": "Quarter"} ]}
  ]
})";

// Records handler calls in order. lastInt starts at -1, so a 7 can only have come from the event's
// own data.
class Listener : public Component {
public:
    std::vector<std::string> calls;
    int lastInt = -1;

protected:
    void Awake() override {
        // The lambda copies the pointer f, which refers to a string literal and so outlives the
        // loop. These three handlers take no arguments, while Mid below uses the form that
        // receives the event's arguments.
        for (const char* f : {"Start", "End", "Quarter"}) RegisterAnimationEvent(*this, f, [this, f] { calls.push_back(f); });
        RegisterAnimationEvent(*this, "Mid", [this](const AnimationEventArgs& e) {
            calls.push_back("Mid");
            lastInt = e.intParameter;
        });
    }
};

// Each event is due once per pass, however the time is cut into steps. The first two cases cover
// 2.625 s and 2.6 s, which both cross 0, 0.5, 1, 1.5, 2 and 2.5 and so give six calls. The
// zero-length steps check that an event standing exactly at the current time is not fired twice:
// in the last case Mid fires on arrival at 0.5, and the step from there to 1.0 brings only the
// next Start.
TEST_F(AnimationControllerTest, EventsFireOncePerPassAlsoWhenAFrameSkipsPastThem) {
    struct Case {
        const char* name;
        std::vector<float> steps;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"small steps", std::vector<float>(21, 0.125f), {"Start", "Mid", "Start", "Mid", "Start", "Mid"}},
        {"one long step", {2.6f}, {"Start", "Mid", "Start", "Mid", "Start", "Mid"}},
        {"apply then step", {0, 0, 0.5f}, {"Start", "Mid"}},
        {"lands exactly", {0.5f, 0, 0.5f}, {"Start", "Mid", "Start"}},
    };
    for (const auto& c : cases) {
        auto* a = Make(kEvents);
        auto* l = go->AddComponent<Listener>();
        for (float s : c.steps) a->Advance(s);
        EXPECT_EQ(l->calls, c.expected) << c.name;
        EXPECT_EQ(l->lastInt, 7) << c.name;
        GameObject::DestroyImmediate(go);
    }
}

// The data lists End before Quarter, yet they fire in time order. The second long step adds
// nothing, as a one-shot does not pass its events again. Starting at normalized time 1 skips End
// too, although End sits exactly there; code can thus put an object in its final pose without a
// completion event.
TEST_F(AnimationControllerTest, OneShotEventsFireOnceAndNotWhenPlayedAtTheEnd) {
    auto* a = Make(kEvents);
    auto* l = go->AddComponent<Listener>();
    a->Play("Once");
    a->Advance(3);
    a->Advance(3);
    EXPECT_EQ(l->calls, (std::vector<std::string>{"Quarter", "End"}));
    l->calls.clear();
    a->Play("Once", 1);
    a->Advance(0.5f);
    EXPECT_TRUE(l->calls.empty());
}

TEST_F(AnimationControllerTest, MissingReceiverWarnsOnce) {
    auto* a = Make(kEvents, "Lonely");
    // Three seconds cross Mid at 0.5, 1.5 and 2.5, so one log entry shows that the warning does
    // not repeat with each pass.
    a->Advance(3);
    EXPECT_EQ(log->Count("Animation event has no receiver: Mid on Lonely"), 1);
}

// A handler that deactivates the object (a closing popup does) ends the step's events.
class Closer : public Component {
public:
    int quarters = 0, ends = 0;

protected:
    void Awake() override {
        RegisterAnimationEvent(*this, "Quarter", [this] {
            ++quarters;
            // Runs while the controller is still working through the events of its step, so the
            // controller has to notice the change between one event and the next.
            gameObject()->SetActive(false);
        });
        RegisterAnimationEvent(*this, "End", [this] { ++ends; });
    }
};

TEST_F(AnimationControllerTest, HandlerThatDeactivatesTheObjectStopsFurtherEvents) {
    auto* a = Make(kEvents);
    auto* c = go->AddComponent<Closer>();
    a->Play("Once");
    // The step is long enough to cross both Quarter at 0.25 and End at 1, so ends can stay 0 only
    // if the rest of the step was dropped.
    a->Advance(2);
    EXPECT_EQ(c->quarters, 1);
    EXPECT_EQ(c->ends, 0);
    EXPECT_TRUE(a->IsInState("Loop"));  // deactivation sent it back to its default state
}

// ---- clocks and enabling ------------------------------------------------------------------

TEST_F(AnimationControllerTest, UnscaledControllerAdvancesWhileTimeIsStopped) {
    auto* scaled = Make(kMoves, "Scaled");
    // The next Make overwrites go, so the first object is saved here for the check on its
    // position.
    GameObject* scaledGo = go;
    auto* real = Make(kMoves, "Real");
    real->useUnscaledTime = true;
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled->normalizedTime(), 0);
    EXPECT_NEAR(real->normalizedTime(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(scaledGo->node().localPosition().x, 0);
    EXPECT_NEAR(X(), 5, 1e-3);
    // The time scale is shared through Time, and this fixture does not restore it, so the test
    // puts it back itself.
    Time::SetTimeScale(1);
}

TEST_F(AnimationControllerTest, DisabledControllerWritesNothingAndResetsToDefault) {
    auto* a = Make(kMoves);
    Frames(30);
    a->SetEnabled(false);
    // 42 is a value that no track in kMoves produces, so a write by the disabled controller would
    // show. Frames, Advance and ApplyNow are all tried against it.
    go->node().SetLocalPosition({42, 0, 0});
    Frames(30);
    a->Advance(0.5f);
    a->ApplyNow();
    EXPECT_FLOAT_EQ(X(), 42);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);

    a->Play("B");  // a play while disabled stands when enabled again
    a->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(a->IsInState("B"));
    EXPECT_FLOAT_EQ(X(), 20);

    // With this set, switching the object off and on keeps B, where the disabling above went back
    // to the default state at time 0.
    a->keepStateOnDisable = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->IsInState("B"));
}

// ---- targets ------------------------------------------------------------------------------

TEST_F(AnimationControllerTest, TracksDriveChildrenMaterialsAndBoundProperties) {
    float meter = 0.25f;
    // A bound property has a reader and a writer. The reader returns false for an object it does
    // not serve, here any not named Gauge. Both lambdas hold the local meter by reference, so the
    // binding must be removed before this test returns.
    AnimationBindings::Register("Test.meter", {[&](GameObject& g, float& v) {
                                                   if (g.name() != "Gauge") return false;
                                                   v = meter;
                                                   return true;
                                               },
                                               [&](GameObject&, float v) { meter = v; }});
    auto* a = Make(R"({"states": [ {"name": "S", "length": 1, "tracks": [
        {"path": "Body/Arm", "property": "rotation", "y": [[0, 0], [1, 90]]},
        {"path": "Body", "property": "scale", "additive": true, "y": [[0, 1], [1, 3]]},
        {"path": "Body", "property": "material.color", "name": "_Color", "a": [[0, 1], [1, 0]]},
        {"path": "Body", "property": "material.float", "name": "_Fade", "value": [[0, 0], [1, 1]]},
        {"path": "Gauge", "property": "bound", "name": "Test.meter", "value": [[0, 0], [1, 1]]},
        {"path": "Ghost", "property": "position", "x": [[0, 0], [1, 1]]} ]} ]})");
    // The children are created after the controller, so the track paths have to be resolved no
    // earlier than the Advance below. Paths are relative to the controller's own object.
    GameObject* body = GameObject::CreateChild(go->node(), "Body");
    body->node().SetLocalScale({2, 2, 2});
    GameObject* arm = GameObject::CreateChild(body->node(), "Arm");
    GameObject::CreateChild(go->node(), "Gauge");
    auto shared = std::make_shared<Material>("Lit");
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    auto* r = body->AddComponent<MeshRenderer>(meshes::Box(), shared);

    a->Advance(0.5f);
    EXPECT_NEAR(math::EulerAngles(arm->node().localRotation()).y, 45, 1e-3);
    // At half time the y track gives 2, which times the rest value 2 makes 4. The channels the
    // track leaves out, x and z, stay at 2.
    EXPECT_EQ(body->node().localScale(), Vec3(2, 4, 2));  // additive scale multiplies the rest pose
    ASSERT_NE(r->sharedMaterial(), shared);                // animated on its own copy
    // The colour track has only an alpha channel, so red, green and blue keep the values of the
    // shared material.
    EXPECT_EQ(r->material()->GetColor("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(r->material()->GetFloat("_Fade"), 0.5f);
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(meter, 0.5f);
    EXPECT_EQ(log->Count("Animation target not found: 'Ghost' under Animated"), 1);
    AnimationBindings::Unregister("Test.meter");
}

}  // namespace
}  // namespace tl
