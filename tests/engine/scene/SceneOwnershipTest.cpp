// A scene owns everything under its roots: parenting across scenes moves the child into its
// parent's scene, and an unload destroys every object it holds, with hooks.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "HookProbe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using Calls = std::vector<std::string>;

// Each probe appends "name:Hook" to the one calls list, so hooks from several objects can be
// counted after the objects are gone.
class SceneOwnershipTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Next", nullptr);
    }
    test::HookProbe* Probe(GameObject* go, const std::string& name) { return go->AddComponent<test::HookProbe>(calls, name); }
    // Counts whole-string matches, so asking for "a:OnDestroy" doesn't pick up "made:OnDestroy".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    // Looks for the address among the scene's owned objects and never dereferences `go`.
    static bool Holds(const Scene* s, const GameObject* go) {
        return std::any_of(s->objects().begin(), s->objects().end(), [&](auto& p) { return p.get() == go; });
    }
    Calls calls;
};

TEST_F(SceneOwnershipTest, ChildParentedAcrossScenesMovesWithItsSubtreeAndDiesWithTheParentsScene) {
    Scene* home = SceneManager::GetActiveScene();
    Scene* arena = SceneManager::CreateScene("Arena");
    GameObject* parent = GameObject::Create("parent", arena);
    GameObject* child = GameObject::Create("child", home);
    // Joined to the child before the move and never reparented itself, so it can only reach the
    // arena as part of the child's subtree.
    GameObject* grandchild = GameObject::CreateChild(child->node(), "grandchild");
    Probe(grandchild, "g");
    child->node().SetParent(&parent->node());
    EXPECT_EQ(child->scene(), arena);
    EXPECT_EQ(grandchild->scene(), arena);
    EXPECT_TRUE(Holds(arena, grandchild));
    EXPECT_FALSE(Holds(home, child));
    Frames(1);

    // Taken while the object is alive: after the unload the raw pointer dangles, and only the Ref
    // can tell that its target is gone.
    Ref<GameObject> grandchildRef(grandchild);
    SceneManager::UnloadScene(arena);
    Frames(1);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(Count("g:OnDestroy"), 1);
    // The arena was never made active, so unloading it must leave the active scene alone.
    EXPECT_EQ(SceneManager::GetActiveScene(), home);
}

TEST_F(SceneOwnershipTest, ChildOfAKeepAliveParentSurvivesTheLoadWithIt) {
    GameObject* keeper = GameObject::Create("keeper");
    // The keeper moves first, so the child gets into the keep-alive scene through SetParent alone.
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* child = GameObject::Create("child");
    Probe(child, "c");
    child->node().SetParent(&keeper->node());
    Ref<GameObject> childRef(child);
    SceneManager::LoadScene("Next");
    Frames(2);
    // Stops the test here if the child died, because the next line goes through the raw pointer.
    ASSERT_TRUE(childRef);
    EXPECT_EQ(child->scene(), SceneManager::KeepAliveScene());
    EXPECT_EQ(keeper->node().childCount(), 1);
    EXPECT_EQ(Count("c:OnDestroy"), 0);
}

TEST_F(SceneOwnershipTest, UnloadDestroysWhatItsHooksMakeAndRootsTheyDestroyFirst) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> made;
    // Runs in the middle of the unload: it adds an object to the scene being emptied and destroys
    // a root the unload has yet to reach. The unload has to cope with its list both growing and
    // shrinking.
    Probe(a, "a")->onDestroy = [&, b](test::HookProbe&) {
        GameObject* go = GameObject::Create("made during unload");
        Probe(go, "made");
        made = go;
        GameObject::DestroyImmediate(b);  // another root, later in the scene's list
    };
    Probe(b, "b");
    SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(Count("a:OnDestroy"), 1);
    // Once, although both the hook and the unload would get to b.
    EXPECT_EQ(Count("b:OnDestroy"), 1);
    EXPECT_EQ(Count("made:OnDestroy"), 1) << "made in the unloading scene, it goes with its hooks";
    EXPECT_TRUE(made.Expired());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
}

TEST_F(SceneOwnershipTest, MovingToTheKeepAliveSceneInsideUpdateDoesNotUpdateAgain) {
    GameObject* go = GameObject::Create("mover");
    test::HookProbe* mover = Probe(go, "mover");
    test::HookProbe* rider = Probe(go, "rider");
    // Changes scene from inside the object's own Update. A frame that went on to visit the
    // keep-alive scene could update the object a second time, and one that lost it could miss the
    // rider; a count of exactly 1 rules out both.
    mover->onUpdate = [](test::HookProbe& self) { GameObject::DontDestroyOnLoad(self.gameObject()); };
    Frames(1);
    EXPECT_EQ(go->scene(), SceneManager::KeepAliveScene());
    EXPECT_EQ(mover->updates, 1);
    EXPECT_EQ(rider->updates, 1);
    Frames(1);
    EXPECT_EQ(mover->updates, 2);
    EXPECT_EQ(rider->updates, 2);
}

}  // namespace
}  // namespace tl
