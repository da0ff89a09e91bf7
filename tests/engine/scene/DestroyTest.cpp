// Destroying from inside hooks: an object already dying is skipped, so no hook runs twice, and
// whatever a dying object's hooks put under it dies with it.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "HookProbe.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using Calls = std::vector<std::string>;

// Each probe keeps a reference to calls rather than a copy, so the list has to outlive the probes
// writing to it. That is also what lets a test read what a component reported after it was freed.
class DestroyTest : public test::EngineTest {
protected:
    test::HookProbe* Probe(GameObject* go, const std::string& name) { return go->AddComponent<test::HookProbe>(calls, name); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    Calls calls;
};

// Every row starts with DestroyImmediate on the parent and makes a second DestroyImmediate from
// one of the hooks that this sets off. The target is by then part of the dying tree, so the nested
// call has to add nothing and the hook order is the same for all five rows.
TEST_F(DestroyTest, DestroyingADyingObjectAtOnceFromAHookRunsEachHookOnce) {
    // childActs picks whose probe acts, inDisable picks the hook it acts in, and targetChild picks
    // the object it destroys.
    struct Case { const char* what; bool childActs; bool inDisable; bool targetChild; };
    const Case cases[] = {
        {"parent's disable hook destroys the child", false, true, true},
        {"parent's destroy hook destroys the child", false, false, true},
        {"parent's disable hook destroys the parent", false, true, false},
        {"child's disable hook destroys the child", true, true, true},
        {"child's destroy hook destroys the parent", true, false, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::CreateChild(parent->node(), "child");
        test::HookProbe* p = Probe(parent, "p");
        test::HookProbe* k = Probe(child, "c");
        GameObject* target = c.targetChild ? child : parent;
        test::HookProbe* actor = c.childActs ? k : p;
        (c.inDisable ? actor->onDisable : actor->onDestroy) = [target](test::HookProbe&) {
            GameObject::DestroyImmediate(target);
        };
        // Taken while both objects are alive, because the raw pointers dangle after the destroy
        // and only a Ref can still be asked.
        Ref<GameObject> parentRef(parent), childRef(child);
        // Drops the Awake and OnEnable entries left by building the pair, so that the comparison
        // covers the destroy alone.
        calls.clear();
        GameObject::DestroyImmediate(parent);
        EXPECT_FALSE(parentRef) << c.what;
        EXPECT_FALSE(childRef) << c.what;
        // The whole tree is disabled, parent first, before the first destroy hook runs.
        EXPECT_EQ(calls, (Calls{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"})) << c.what;
    }
}

// The nested destroy falls between the child's OnDestroy and the end of the child's own destroy,
// so the parent's two entries come last. The parent still gets its full pair of hooks, and the
// child gets no second pair through it.
TEST_F(DestroyTest, ParentDestroyedFromItsChildsHookWhileTheChildDiesAlone) {
    // The child goes first; its hook takes the parent at once. Both die once and the child's
    // own destroy finishes without touching the freed parent.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::CreateChild(parent->node(), "child");
    Probe(parent, "p");
    Probe(child, "c")->onDestroy = [parent](test::HookProbe&) { GameObject::DestroyImmediate(parent); };
    Ref<GameObject> parentRef(parent), childRef(child);
    calls.clear();
    GameObject::DestroyImmediate(child);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls, (Calls{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(DestroyTest, ChildMadeOrParentedUnderADyingObjectDiesWithIt) {
    struct Case { const char* what; bool inDisable; bool deferred; bool reparent; };
    const Case cases[] = {
        {"made in the destroy hook", false, false, false},
        {"made in the disable hook", true, false, false},
        {"made in the destroy hook of a deferred destroy", false, true, false},
        {"parented in the destroy hook", false, false, true},
    };
    for (const Case& c : cases) {
        calls.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* bystander = GameObject::Create("bystander");
        Ref<GameObject> late;
        (c.inDisable ? Probe(parent, "p")->onDisable : Probe(parent, "p")->onDestroy) =
            [&, c, bystander](test::HookProbe& self) {
                // The hook either moves the existing bystander under the dying object or creates a
                // new child there. Both end up in late, so the checks below are the same for all
                // rows.
                GameObject* go = bystander;
                if (c.reparent) go->node().SetParent(&self.node());
                else go = GameObject::CreateChild(self.node(), "late");
                late = go;
                if (!c.reparent) Probe(go, "late");
            };
        // The bystander gets its probe before the destroy, and the hook adds one only to a child
        // it made. Two probes named "late" on one object would make the count 2.
        if (c.reparent) Probe(bystander, "late");
        if (c.deferred) {
            GameObject::Destroy(parent);
            Frames(1);
        } else {
            GameObject::DestroyImmediate(parent);
        }
        EXPECT_FALSE(late) << c.what;
        EXPECT_TRUE(late.Expired()) << c.what;
        // A count of one shows both that the hook really put something under the parent and that
        // it was not destroyed twice.
        EXPECT_EQ(Count("late:OnDestroy"), 1) << c.what;
        Frames(1);  // nothing is left pointing at the freed parent
    }
}

// Only the component is queued for destroy, but its hook takes the whole object at once. The
// sibling must still get its disable and destroy hooks, and the component already dying must not
// get its own again.
TEST_F(DestroyTest, ComponentWhoseDestroyHookDestroysItsObjectAtOnceDiesOnce) {
    GameObject* go = GameObject::Create("a");
    test::HookProbe* doomed = Probe(go, "doomed");
    Probe(go, "sibling");
    doomed->onDestroy = [go](test::HookProbe&) { GameObject::DestroyImmediate(go); };
    Ref<GameObject> ref(go);
    Frames(1);
    calls.clear();
    GameObject::Destroy(doomed);  // the component alone; its hook takes the object
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, (Calls{"doomed:OnDisable", "doomed:OnDestroy", "sibling:OnDisable", "sibling:OnDestroy"}));
}

}  // namespace
}  // namespace tl
