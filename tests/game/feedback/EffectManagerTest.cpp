/*
 * Covers the effect pool: handing out instances by name, taking them back on a timer or by hand,
 * the errors for unknown names and an empty pool, and switching emission on a tree of particle
 * systems. The two helpers look at the pool from both sides, one counting the instances at rest in
 * fxPool and the other finding one that is out in the scene. Failures are read from the log.
 */
#include <gtest/gtest.h>
#include "engine/anim/ParticleSystem.h"
#include "game/feedback/EffectManager.h"
#include "FeedbackFixture.h"

namespace tl {
namespace {

using EffectManagerTest = test::FeedbackTest;

// Counts the pool's entries under a name, passing over null ones. It goes through the manager's
// instance, so the tests play an effect before they call it.
int Idle(const std::string& name) {
    int n = 0;
    for (auto& fx : EffectManager::Instance()->fxPool) n += fx && fx->gameObject()->name() == name ? 1 : 0;
    return n;
}

// Returns the first active effect with the name, or null. With several out at once it does not say
// which one comes back.
PooledEffect* Active(const std::string& name) {
    for (PooledEffect* fx : FindObjectsOfType<PooledEffect>(false))
        if (fx->gameObject()->name() == name) return fx;
    return nullptr;
}

TEST_F(EffectManagerTest, PoolHandsOutUntilEmptyAndTakesBackAfterTheLifetime) {
    // CoinBurst: three instances, 1.2 s lifetime.
    EffectManager::PlayEffect("CoinBurst", Vec3(1, 0, 2));
    ASSERT_NE(EffectManager::Instance(), nullptr);
    EXPECT_EQ(Idle("CoinBurst"), 2);
    PooledEffect* first = Active("CoinBurst");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node().position(), Vec3(1, 0, 2));
    EXPECT_TRUE(first->gameObject()->GetComponent<ParticleSystem>()->isPlaying());

    EffectManager::PlayEffect("CoinBurst", Vec3(0));
    EffectManager::PlayEffect("CoinBurst", Vec3(0));
    EXPECT_FALSE(log->Contains("Effect pool is empty"));
    // Three plays have drained the pool without an error; the fourth finds nothing left and logs.
    EffectManager::PlayEffect("CoinBurst", Vec3(0));
    EXPECT_TRUE(log->Contains("Effect pool is empty, add more of:CoinBurst", LogLevel::Error));

    // Just past the 1.2 s lifetime, so all three instances are back, including the two played
    // later in the same frame.
    Seconds(1.25f);
    EXPECT_EQ(Idle("CoinBurst"), 3);
    EXPECT_EQ(Active("CoinBurst"), nullptr);
    // Going back to the pool also moves the instance under the pool's parent object.
    EXPECT_EQ(first->node().parent()->gameObject()->name(), EffectManager::kPoolParentName);
}

TEST_F(EffectManagerTest, RotatedEffectsStayOutUntilHandedBack) {
    SceneNode& holder = GameObject::Create("holder")->node();
    EffectManager::PlayEffect("HitSpark", Vec3(0, 1, 0), Vec3(0, 90, 0), &holder);
    PooledEffect* fx = Active("HitSpark");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->node().parent(), &holder);
    Seconds(2);
    EXPECT_EQ(Active("HitSpark"), fx) << "no countdown for the rotation variants";
    // Counted before the return, so the check does not depend on how many instances the content
    // asks for.
    const int idle = Idle("HitSpark");
    fx->ReturnToPool();
    fx->ReturnToPool();  // twice: still one entry
    EXPECT_EQ(Idle("HitSpark"), idle + 1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(EffectManagerTest, UnknownNamesLogAndPlayNothing) {
    EffectManager::PlayEffect("Nope", Vec3(0));
    EXPECT_TRUE(log->Contains("Could not find effect by name : 'Nope' ,in the pool or pool", LogLevel::Error));
    // Playing an unknown name only logs, whereas spawning one also returns null, which a caller
    // has to check.
    EXPECT_EQ(EffectManager::SpawnEffect("Nope"), nullptr);
    EXPECT_TRUE(log->Contains("No effect named:Nope", LogLevel::Error));

    GameObject* spawned = EffectManager::SpawnEffect("Dust");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetComponent<PooledEffect>(), nullptr) << "a spawned copy is not pooled";
}

TEST_F(EffectManagerTest, ToggleEmissionOnATree) {
    GameObject* root = GameObject::Create("fx");
    auto* a = root->AddComponent<ParticleSystem>();
    auto* b = GameObject::CreateChild(root->node(), "child")->AddComponent<ParticleSystem>();
    // Called with the system alone, it switches emission off and leaves the children as they were.
    EffectManager::ToggleEmission(a);
    EXPECT_FALSE(a->emissionEnabled);
    EXPECT_TRUE(b->emissionEnabled);
    // The third argument carries the switch down to the children.
    EffectManager::ToggleEmission(a, false, true);
    EXPECT_FALSE(b->emissionEnabled);
    // Switching on without that argument reaches only the system passed in, so the child stays
    // off.
    EffectManager::ToggleEmission(a, true);
    EXPECT_TRUE(a->emissionEnabled);
    EXPECT_FALSE(b->emissionEnabled);
}

}  // namespace
}  // namespace tl
