/*
 * Checks what is left of a reference once its target is destroyed, and how poses change under a
 * new parent. Handles and a token-bound subscription hold until the frame that carries out the
 * destroy has run, then both lapse. The parenting test needs no frames.
 */
#include <gtest/gtest.h>
#include "engine/core/Event.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class Dummy : public Component {};
using HandleTest = test::EngineTest;

TEST_F(HandleTest, WeakHandlesReadNullAfterDestroyAndSubscriptionsBoundToOwnersLapse) {
    GameObject* go = GameObject::Create("a");
    Dummy* d = go->AddComponent<Dummy>();
    Ref<GameObject> goRef(go);
    Ref<Dummy> dRef(d);
    Event<int> ev;
    int calls = 0;
    // The handler adds up the values: 1 from the first Invoke, and 11 if the second still reached
    // it.
    ev.Subscribe(go->LifetimeToken(), [&](int v) { calls += v; });
    ev.Invoke(1);
    GameObject::Destroy(go);
    EXPECT_TRUE(goRef) << "alive until the frame ends";
    Frames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(dRef);
    EXPECT_TRUE(dRef.Expired());
    ev.Invoke(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST_F(HandleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Dummy* d = go->AddComponent<Dummy>();
    GameObject::Destroy(d);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Dummy>(), nullptr);
    EXPECT_NE(go->scene(), nullptr);
}

TEST_F(HandleTest, ParentingKeepsOrDropsTheWorldPose) {
    GameObject* parent = GameObject::Create("p");
    parent->node().SetPosition({10, 0, 0});
    parent->node().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c");
    child->node().SetPosition({11, 0, 0});
    child->node().SetParent(&parent->node(), true);
    EXPECT_NEAR(child->node().position().x, 11.f, 1e-5f);
    // The world x of 11 is kept, so the local x becomes (11 - 10) / 2 = 0.5.
    EXPECT_NEAR(child->node().localPosition().x, 0.5f, 1e-5f);
    GameObject* other = GameObject::Create("o");
    other->node().SetLocalPosition({1, 0, 0});
    other->node().SetParent(&parent->node(), false);
    // Here the local x of 1 is kept, so the world x becomes 10 + 2 * 1 = 12.
    EXPECT_NEAR(other->node().position().x, 12.f, 1e-5f);
    EXPECT_EQ(parent->node().GetChild(1), &other->node());
    EXPECT_EQ(parent->node().Find("o"), &other->node());
    EXPECT_EQ(parent->node().GetChild(7), nullptr);
}

}  // namespace
}  // namespace tl
