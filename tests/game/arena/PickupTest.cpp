// Pickups on the real engine with the real pool: they wait on the ground while enemies remain,
// come in by themselves once none does, pay their reward once, and a forced return pays none.
#include <gtest/gtest.h>
#include "game/arena/ArenaFixture.h"
#include "game/arena/Pickup.h"
#include "game/pools/ObjectPool.h"
#include "game/popups/GameOverPopup.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

class PickupTest : public test::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        RegisterPoolTemplates();
        GameOverPopup::coinsCollected = 0;
        fighters->hero = {0, 0, -6};
    }
    void TearDown() override {
        GameOverPopup::coinsCollected = 0;
        ArenaTest::TearDown();
    }
    Pickup* Drop(const Reward& r, const Vec3& at = {0, 1, 0}) {
        PooledObject* lent = ObjectPool::GetPickup();
        auto* p = dynamic_cast<Pickup*>(lent);
        if (p) p->Setup(at, r);
        return p;
    }
    static Reward Coins() { return {RewardType::Currency, CurrencyType::Coins, 15, RewardSize::Small}; }
    static Reward Gems() { return {RewardType::Currency, CurrencyType::Gems, 15, RewardSize::Small}; }
    static int64_t Held(CurrencyType c) { return PlayerData::Currency::GetCurrencyAmount(c); }
};

TEST_F(PickupTest, APickupWaitsWhileEnemiesRemainAndComesInByItselfAfter) {
    fighters->enemiesLeft = 1;
    const int64_t coins = Held(CurrencyType::Coins);
    Pickup* p = Drop(Coins());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Pickup::HasActivePickups());
    ASSERT_TRUE(FramesUntil([&] { return p->flyOutComplete; }, 120));
    // It rests on the ground, one to two units from the drop, half a unit above the feet.
    const Vec3 rest = p->node().position();
    const float out = std::hypot(rest.x, rest.z);
    EXPECT_NEAR(rest.y, 0.5f, 1e-4f);
    EXPECT_TRUE(std::abs(out - 1.f) < 1e-3f || std::abs(out - 2.f) < 1e-3f) << out;
    Frames(60);
    EXPECT_EQ(p->node().position(), rest);
    EXPECT_FALSE(p->isFlyingToPlayer);
    fighters->enemiesLeft = 0;
    ASSERT_TRUE(FramesUntil([&] { return !Pickup::HasActivePickups(); }, 300));
    EXPECT_EQ(Held(CurrencyType::Coins), coins + 15);
    EXPECT_EQ(GameOverPopup::coinsCollected, 15);
    EXPECT_FALSE(p->gameObject()->activeSelf());  // back in its pool
}

TEST_F(PickupTest, AGemPaysGemsAndNoCollectedCoins) {
    const int64_t gems = Held(CurrencyType::Gems);
    Drop(Gems());
    ASSERT_TRUE(FramesUntil([&] { return !Pickup::HasActivePickups(); }, 300));
    EXPECT_EQ(Held(CurrencyType::Gems), gems + 15);
    EXPECT_EQ(GameOverPopup::coinsCollected, 0);
}

TEST_F(PickupTest, CollectingDuringTheJumpOutLeavesItToLandFirst) {
    fighters->enemiesLeft = 1;
    Pickup* p = Drop(Coins());
    Frames(2);
    Pickup::CollectAllPickups();
    EXPECT_FALSE(p->isFlyingToPlayer);
    fighters->enemiesLeft = 0;
    ASSERT_TRUE(FramesUntil([&] { return p->flyOutComplete || p->isFlyingToPlayer; }, 120));
    EXPECT_TRUE(p->isFlyingToPlayer);  // it went in on landing, no enemy being left
    ASSERT_TRUE(FramesUntil([&] { return !Pickup::HasActivePickups(); }, 300));
}

TEST_F(PickupTest, CollectAllPickupsCallsInTheRestingOnes) {
    fighters->enemiesLeft = 1;
    Pickup* a = Drop(Coins());
    Pickup* b = Drop(Gems(), {3, 1, 0});
    ASSERT_TRUE(FramesUntil([&] { return a->flyOutComplete && b->flyOutComplete; }, 120));
    Pickup::CollectAllPickups();  // the hero died: they come in although an enemy stands
    EXPECT_TRUE(a->isFlyingToPlayer && b->isFlyingToPlayer);
    ASSERT_TRUE(FramesUntil([&] { return !Pickup::HasActivePickups(); }, 300));
}

TEST_F(PickupTest, AForcedReturnEmptiesTheListAndPaysNothing) {
    fighters->enemiesLeft = 1;
    const int64_t coins = Held(CurrencyType::Coins);
    Drop(Coins());
    Drop(Coins(), {2, 1, 0});
    Frames(10);
    Pickup::ForceReturnPickups();
    EXPECT_FALSE(Pickup::HasActivePickups());
    fighters->enemiesLeft = 0;
    Frames(120);
    EXPECT_EQ(Held(CurrencyType::Coins), coins);
    EXPECT_EQ(GameOverPopup::coinsCollected, 0);
}

}  // namespace
}  // namespace tl
