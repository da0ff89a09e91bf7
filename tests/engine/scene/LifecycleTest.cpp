/*
 * Pins down when component hooks run and in which order, from creation through activation, frames
 * and scene loads to destruction. Components write their hooks to a shared list, and each test
 * changes objects, steps whole frames and compares the list. Creation and activation hooks run
 * inside the call that causes them, while Start, queued destroys and scene loads wait for a frame.
 * The later tests cover template copies, typed lookups and which components are walked for
 * updates.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "HookProbe.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Global so that entries survive the components that wrote them; LifecycleTest clears it before
// each of its tests.
std::vector<std::string> g_calls;

// Records every hook it receives as "<name>:<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string tagName = "r", bool disableInAwake = false)
        : tag_(std::move(tagName)), disableInAwake_(disableInAwake) {}
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

protected:
    void Awake() override {
        g_calls.push_back(tag_ + ":Awake");
        // Awake runs before OnEnable is due, so switching off here suppresses OnEnable for good
        // unless the component is enabled later.
        if (disableInAwake_) SetEnabled(false);
    }
    void OnEnable() override { g_calls.push_back(tag_ + ":OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ":Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_calls.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ":OnDestroy"); }

private:
    std::string tag_;
    bool disableInAwake_;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the engine is up, so each test begins with an empty list whatever the
        // previous teardown wrote to it.
        g_calls.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Some builders capture locals of their test by reference. Dropping them here keeps a
        // later test from calling one whose captures are gone.
        Resources::ClearTemplates();
    }
    std::vector<std::string> calls;  // outlives the engine, whose teardown still runs hooks
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (Calls{"a:Awake", "a:OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (Calls{"a:Awake", "a:OnEnable", "a:Start"}));
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    // With the frame above this makes 60 frames, so 60 updates against 1 / 0.02 = 50 physics
    // steps.
    Frames(59);  // one second of game time at 60 fps: 50 physics steps of 0.02 s
    EXPECT_EQ(r->updates, 60);
    EXPECT_EQ(r->fixedUpdates, 50);
    GameObject::Destroy(go);
    EXPECT_NE(go->scene(), nullptr) << "destroy waits for the end of the frame";
    // The object is already queued for destroy, but it is alive until the frame runs, so a Ref can
    // still be taken.
    Ref<Recorder> ref(r);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls.back(), "a:OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivatedAndDisabledComponentStillAwakes) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object runs no hook at all; Awake and OnEnable both come with the
    // first SetActive(true).
    go->AddComponent<Recorder>("a");
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"a:Awake", "a:OnEnable"}));

    g_calls.clear();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b", /*disableInAwake=*/true);
    EXPECT_EQ(g_calls, (Calls{"b:Awake"})) << "disabled inside its own Awake: no OnEnable";
    Frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b:Start"), 0) << "no Start while disabled";
}

// Hidden before its first frame (a pool's spare copy), made active and put away again, however
// often: it starts once, on the first frame it is shown through, and never while hidden.
TEST_F(LifecycleTest, AComponentHiddenBeforeItsStartStartsOnceWhenShownAgain) {
    GameObject* go = GameObject::Create("spare");
    auto* r = go->AddComponent<Recorder>("s");
    // The component has already had Awake and OnEnable, so only its Start is outstanding while it
    // is hidden.
    go->SetActive(false);
    Frames(3);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s:Start"), 0);
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);  // queued twice before a frame ran
    Frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s:Start"), 1);
    // One from AddComponent and one from each of the two SetActive(true) calls. Enabling repeats
    // with every activation, unlike Start.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s:OnEnable"), 3);
    go->SetActive(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s:Start"), 1) << "started once for good";
    // One update from the single frame and two from the last pair; the three hidden frames add
    // none.
    EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::CreateChild(parent->node(), "c");
    auto* r = child->AddComponent<Recorder>("c");
    Frames(1);
    // The child's own active flag is not touched. It goes inactive through its parent, and its
    // component gets OnDisable inside this call.
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "c:OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(3);
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c:OnEnable");
    Frames(2);
    // One update before the pause and two after it, with none for the three frames in between.
    EXPECT_EQ(r->updates, 3) << "updates again once its parent is back";
}

// What is switched off leaves the per-frame walk and comes back in its place: after a pause
// (object put away, or its component disabled) the updates run in the scene's order again.
TEST_F(LifecycleTest, ObjectsSwitchedOffAndOnAgainUpdateInSceneOrder) {
    class Tick : public Component {
    public:
        explicit Tick(std::string tagName) : tag_(std::move(tagName)) {}
    protected:
        void Update() override { g_calls.push_back(tag_); }
    private:
        std::string tag_;
    };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->AddComponent<Tick>("a");
    auto* bTick = b->AddComponent<Tick>("b");
    c->AddComponent<Tick>("c");
    Frames(1);
    b->SetActive(false);
    Frames(2);
    // The component is disabled while its object is inactive, so bringing b back on the next line
    // does not bring back its updates. This covers both ways out of the walk: a leaves through its
    // object, b through its object and then its component.
    bTick->SetEnabled(false);
    b->SetActive(true);
    a->SetActive(false);
    Frames(2);
    g_calls.clear();
    a->SetActive(true);
    bTick->SetEnabled(true);
    Frames(1);
    // c never left the walk, yet a and b run before it again. Appending returning components at
    // the end would give c first.
    EXPECT_EQ(g_calls, (Calls{"a", "b", "c"}));
}

TEST_F(LifecycleTest, ChildrenDieWithParentAndDestroyHooksSeeDisabledFirst) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    GameObject* child = GameObject::CreateChild(parent->node(), "c");
    child->AddComponent<Recorder>("c");
    g_calls.clear();
    Ref<GameObject> childRef(child);
    GameObject::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // Disabling covers the whole tree before the first OnDestroy, so a destroy hook never finds a
    // component below it still enabled.
    EXPECT_EQ(g_calls, (Calls{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, TimedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    GameObject::Destroy(go, 0.5f);
    // Half a second is 30 frames at 60 fps. 29 frames fall short of it and 31 are past it, so
    // rounding in the summed time cannot decide the result.
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, TemplateCopyAwakesInsideTheCallWithTheWholeTreeBuilt) {
    // The start value of -1 tells an Awake that never ran from one that ran and saw no children.
    int childrenSeenInAwake = -1;
    class Probe : public Component {
    public:
        explicit Probe(int* out) : out_(out) {}
    protected:
        void Awake() override { *out_ = node().childCount(); }
    private:
        int* out_;
    };
    Resources::RegisterTemplate("Test/Tree", [&](Scene& s) {
        GameObject* root = GameObject::Create("Tree", &s);
        // The probe is added before the leaf exists. It can only count one child if Awake is held
        // back until the builder has returned the finished tree.
        root->AddComponent<Probe>(&childrenSeenInAwake);
        GameObject::CreateChild(root->node(), "Leaf");
        return root;
    });
    GameObject* copy = Resources::Instantiate("Test/Tree");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(childrenSeenInAwake, 1);
    EXPECT_EQ(Resources::Instantiate("Test/Missing"), nullptr);
    Resources::ClearTemplates();
}

TEST_F(LifecycleTest, SceneLoadHappensAtFrameBoundaryAndKeepsKeepAliveObjects) {
    SceneManager::RegisterScene("First", [](Scene& s) { GameObject::Create("first-obj", &s)->AddComponent<Recorder>("f"); });
    SceneManager::RegisterScene("Second", [](Scene& s) { GameObject::Create("second-obj", &s); });
    SceneManager::LoadScene("First");
    // LoadScene only queues the load, so the scene that was active stays active until the frame
    // has run.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "First");
    // Build indices follow the order of registration: First is 0 and Second is 1, which is the
    // number loaded below.
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);

    GameObject* survivor = GameObject::Create("survivor");
    GameObject::DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef(survivor);
    Ref<GameObject> firstRef(SceneManager::GetActiveScene()->FindByName("first-obj"));
    std::vector<std::string> changes;
    // The handler reads the names of both scenes, so the old scene must still exist when the event
    // is raised.
    SceneManager::activeSceneChanged().Subscribe([&](Scene* a, Scene* b) { changes.push_back(a->name() + ">" + b->name()); });
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(changes, (std::vector<std::string>{"First>Second"}));
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(survivorRef);
    // The scene being left destroys its objects with their normal hooks, and the kept object is
    // not among them.
    EXPECT_EQ(g_calls.back(), "f:OnDestroy");

    // An unknown name logs an error and leaves the active scene as it is.
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(log->Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    b->AddComponent<Recorder>("b");
    // Placed in a second scene to show that the search spans scenes: a and c make 2, and the
    // inactive b makes 3.
    GameObject::Create("c", SceneManager::CreateScene("Extra"))->AddComponent<Recorder>("c");
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(LifecycleTest, TimeScaleZeroRunsNoFixedStepsButUpdatesGoOn) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>("a");
    // Without game time no physics step falls due, but Update runs per frame and unscaled time
    // goes on: 30 / 60 = 0.5 s.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(r->fixedUpdates, 0);
    EXPECT_EQ(r->updates, 30);
    EXPECT_FLOAT_EQ(Time::time(), 0.f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4f);
    Time::SetTimeScale(1);
    engine->Frame(5.0);  // a long hitch: catch-up is capped
    // A frame's game time is capped at a third of a second, which holds 16 whole steps of 0.02 s.
    // The bound of 17 leaves room for one more from time carried over.
    EXPECT_LE(r->fixedUpdates, 17);
}

// Destroy called in Awake is deferred, so OnEnable still follows. The object is then disabled and
// destroyed without a Start, even when it was built at the frame boundary and meets its first
// destroy pass a frame later.
TEST_F(LifecycleTest, ObjectDestroyedInItsCreationHookNeverStarts) {
    auto build = [&](Scene* scene) {
        GameObject* go = GameObject::Create("short-lived", scene);
        go->SetActive(false);  // so the hook's action is in place before it runs
        go->AddComponent<test::HookProbe>(calls, "s")->onAwake = [](test::HookProbe& self) {
            GameObject::Destroy(self.gameObject());
        };
        go->SetActive(true);
    };
    SceneManager::RegisterScene("DiesAtOnce", [&](Scene& s) { build(&s); });
    for (const bool atFrameBoundary : {false, true}) {
        calls.clear();
        if (atFrameBoundary) SceneManager::LoadScene("DiesAtOnce");  // built after this frame's destroys
        else build(nullptr);
        // Three frames give a wrongly queued Start, or a second round of destroy hooks, time to
        // show up in the list.
        Frames(3);
        EXPECT_EQ(calls, (std::vector<std::string>{"s:Awake", "s:OnEnable", "s:OnDisable", "s:OnDestroy"}))
            << (atFrameBoundary ? "built by a scene load" : "built between frames");
    }
}

// Builders nest here: the scene builder copies Inner, then copies Outer, whose own builder copies
// Inner again. An outer build in progress must not hold back the Awake of a finished inner copy.
TEST_F(LifecycleTest, TemplateCopiedInsideABuilderHasAwokenWhenInstantiateReturns) {
    Resources::RegisterTemplate("Test/Inner", [&](Scene& s) {
        GameObject* root = GameObject::Create("Inner", &s);
        root->AddComponent<test::HookProbe>(calls, "inner");
        return root;
    });
    int awokenAtReturn = 0;
    auto copyInner = [&](const char* where) {
        GameObject* copy = Resources::Instantiate("Test/Inner");
        ASSERT_NE(copy, nullptr) << where;
        EXPECT_TRUE(copy->GetComponent<test::HookProbe>()->HasAwoken()) << where;
        // HasAwoken counts as 0 or 1, so the final 2 also proves that both builders really ran.
        awokenAtReturn += copy->GetComponent<test::HookProbe>()->HasAwoken();
    };
    Resources::RegisterTemplate("Test/Outer", [&](Scene& s) {
        copyInner("inside a template builder");
        return GameObject::Create("Outer", &s);
    });
    SceneManager::RegisterScene("Builds", [&](Scene&) {
        copyInner("inside a scene builder");
        Resources::Instantiate("Test/Outer");
    });
    SceneManager::LoadScene("Builds");
    Frames(1);
    EXPECT_EQ(awokenAtReturn, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "inner:Awake"), 2);
}

TEST_F(LifecycleTest, InstantiateAtAPoseShowsTheFinalPoseToCreationAndEnableHooks) {
    struct PoseProbe : Component {
        // Starts at a value no expected coordinate matches, so a hook that never ran fails the
        // checks.
        Vec3 inAwake{-1}, inEnable{-1};
        Quat rotationInAwake{};
        void Awake() override {
            inAwake = node().position();
            rotationInAwake = node().rotation();
        }
        void OnEnable() override { inEnable = node().position(); }
    };
    Resources::RegisterTemplate("Test/Posed", [](Scene& s) {
        GameObject* root = GameObject::Create("Posed", &s);
        root->node().SetLocalPosition({7, 7, 7});  // the template's own pose is replaced
        // The probe sits on a child without an offset, so its world pose equals the root's. It
        // shows that the pose is set on the whole tree before any hook runs.
        GameObject::CreateChild(root->node(), "part")->AddComponent<PoseProbe>();
        return root;
    });
    GameObject* parent = GameObject::Create("parent");
    parent->node().SetPosition({10, 0, 0});
    const Quat turn = math::Euler({0, 90, 0});
    // The pose is given in world space. Under a parent at x = 10 the root needs a local x of -9,
    // and reading the arguments as local would put it at x = 11.
    GameObject* copy = Resources::Instantiate("Test/Posed", Vec3{1, 2, 3}, turn, &parent->node());
    ASSERT_NE(copy, nullptr);
    auto* probe = copy->GetComponentInChildren<PoseProbe>();
    EXPECT_EQ(copy->node().parent(), &parent->node());
    for (const Vec3& seen : {probe->inAwake, probe->inEnable, copy->node().position()}) {
        EXPECT_NEAR(seen.x, 1, 1e-5f);
        EXPECT_NEAR(seen.y, 2, 1e-5f);
        EXPECT_NEAR(seen.z, 3, 1e-5f);
    }
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(probe->rotationInAwake, turn)), 1.f, 1e-5f);
}

TEST_F(LifecycleTest, TypedLookupsFollowComponentsAddedAndRemoved) {
    struct Base : Component {};
    struct Derived : Base {};
    struct Other : Component {};
    GameObject* go = GameObject::Create("a");
    // Asked before anything is added, so that an empty answer, if remembered, has to be dropped
    // when a matching component arrives.
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
    auto* other = go->AddComponent<Other>();
    auto* derived = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Base>(), derived) << "a lookup answered 'none' before sees the new one";
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    auto* base = go->AddComponent<Base>();
    // A lookup by base type takes the first match in the order of adding, even if a later
    // component has exactly that type.
    EXPECT_EQ(go->GetComponent<Base>(), derived) << "still the first in order";
    GameObject::Destroy(derived);
    EXPECT_EQ(go->GetComponent<Base>(), derived) << "present until the frame ends";
    Frames(1);
    // With the first match gone, the lookup must move on to the next one instead of handing out
    // the freed component.
    EXPECT_EQ(go->GetComponent<Base>(), base);
    EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{base}));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// Only the hooks a class overrides are walked each frame: a component without them leaves the
// walk, and one added later to an older object is called in the scene's object order.
class UpdateOnly : public Component {
public:
    UpdateOnly(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

private:
    // Update is the only hook overridden here, so the list shows just the per-frame walk and the
    // order within it.
    void Update() override { log_.push_back(tag_); }
    std::vector<std::string>& log_;
    std::string tag_;
};
class NoFrameHooks : public Component {};

using FrameHookTest = test::EngineTest;

TEST_F(FrameHookTest, OnlyOverriddenHooksAreWalkedAndLateJoinersKeepTheObjectOrder) {
    std::vector<std::string> calls;
    GameObject* older = GameObject::Create("older");
    // Gives the older object a component and a place in the scene's order without putting anything
    // into the walk.
    older->AddComponent<NoFrameHooks>();
    GameObject* newer = GameObject::Create("newer");
    newer->AddComponent<UpdateOnly>(calls, "newer");
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "newer", "newer"}));

    calls.clear();
    older->AddComponent<UpdateOnly>(calls, "older");  // joins after newer, walks before it
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"older", "newer", "older", "newer"})) << "in scene order";

    calls.clear();
    newer->GetComponent<UpdateOnly>()->SetEnabled(false);
    // The list has to stay empty over both frames, so a component queued for destroy gets no
    // Update in the first one either.
    GameObject::Destroy(older->GetComponent<UpdateOnly>());
    Frames(2);
    EXPECT_TRUE(calls.empty());
    newer->GetComponent<UpdateOnly>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"newer"}));
}

}  // namespace
}  // namespace tl
