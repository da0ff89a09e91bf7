/*
 * Covers how an enemy takes damage: crits, coin pay, lifesteal and bleed on a hit, stacking damage
 * over time, and what a kill drops. The tests write perk and talent fields directly, spawn an
 * enemy through the fixture, hit it or let frames run, and read back health, debuffs, the coin
 * balance and the heals and pickups that the fixture records. The random crit roll is kept out of
 * the results by using only chances that sum to 0 or to 1.
 */
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "game/hero/HeroTalents.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/progression/PlayerData.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace tl {
namespace {

using test::EnemyTest;
using Debuff = Enemy::DebuffType;

class EnemyHitTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        perks = GameObject::Create("PlayerPerks")->AddComponent<PlayerPerks>();
    }
    // A walker far from the hero with plenty of health, started.
    Enemy* Target(float health = 1000) {
        Enemy* e = Spawn("Walker", {0, 0, 9});
        // Both fields move together so that health starts full at a known figure and the expected
        // values can be written as 1000 minus the damage.
        e->health = e->maxHealth = health;
        return e;
    }
    PlayerPerks* perks = nullptr;
};

TEST_F(EnemyHitTest, CritChanceIsTalentPlusPerkAndWeaponHitsPayOneCoinEach) {
    struct Case {
        float talent, perk;
        bool everyHitCrits;
    };
    // In the second case neither chance is certain alone, but 0.3 + 0.7 = 1 makes every roll a
    // crit, which shows that the two are added.
    for (const Case& c : {Case{0, 0, false}, Case{0.3f, 0.7f, true}}) {
        HeroTalents::Current().critChance = c.talent;
        perks->crit.critChance = c.perk;
        perks->crit.critMultiplier = 2.5f;
        perks->attackDamage.attackDamageMultiplier = 1.5f;
        Enemy* e = Target();
        const int coins = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins);
        for (int i = 0; i < 20; ++i) e->Hit(2, true, false);
        // A hit is worth 2 * 1.5 = 3, or 7.5 with the crit, so twenty of them leave 940 or 850.
        const float perHit = 2 * 1.5f * (c.everyHitCrits ? 2.5f : 1.f);
        EXPECT_FLOAT_EQ(e->health, 1000 - 20 * perHit) << c.talent + c.perk;
        EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins), coins + 20);
        // The killing blow is no weapon hit and falls after the coin check; the next case reads
        // its own starting balance.
        e->Hit(1000000, false, false);
    }
}

TEST_F(EnemyHitTest, ATickNeitherCritsNorPaysNorBleedsButStealsLife) {
    perks->crit.critChance = 1;
    perks->lifesteal.hasLifesteal = true;
    perks->lifesteal.lifestealPercent = 0.5f;
    perks->bleed.hasBleed = true;
    perks->bleed.stacks = 3;
    perks->bleed.duration = 5;
    perks->bleed.frequency = 1;
    perks->bleed.damageMultiplier = 1;
    Enemy* e = Target();
    const int coins = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins);
    // With crit certain and three bleed stacks on offer, the tick still takes its plain 4, and
    // half of that, 2, comes back as healing.
    e->Hit(4, false, true);
    EXPECT_FLOAT_EQ(e->health, 996);
    EXPECT_TRUE(e->debuffs.empty());
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins), coins);
    ASSERT_EQ(hero->healed.size(), 1u);
    EXPECT_FLOAT_EQ(hero->healed[0], 2);
    // A weapon hit bleeds with its final (crit) damage.
    e->Hit(4, true, false);
    ASSERT_NE(e->FindDebuff(Debuff::Bleed), nullptr);
    // The 8 is 4 doubled by the crit, times a bleed multiplier of 1. critMultiplier is not set in
    // this test, so the figure leans on its default.
    EXPECT_FLOAT_EQ(e->FindDebuff(Debuff::Bleed)->values[0], 8);
}

TEST_F(EnemyHitTest, StackingDamageOverTime) {
    Enemy* e = Target();
    // Three applications, cap 2: two stacks, each worth the newest hit x its multiplier.
    e->AddStackingDOTDebuff(Debuff::Bleed, 10, 0.5f, 2, 0.5f, 2);
    e->AddStackingDOTDebuff(Debuff::Bleed, 10, 0.5f, 4, 0.5f, 2);
    e->AddStackingDOTDebuff(Debuff::Bleed, 10, 0.5f, 6, 0.5f, 2);
    const Enemy::Debuff* bleed = e->FindDebuff(Debuff::Bleed);
    ASSERT_NE(bleed, nullptr);
    EXPECT_EQ(bleed->stacks, 2);
    // The newest hit sets the worth of every stack: 6 * 0.5 = 3, not the 1 or 2 of the earlier
    // applications.
    EXPECT_FLOAT_EQ(bleed->values[0], 3);
    const float before = e->health;
    // Stops at the first frame that costs health, so the difference below is a single tick. The
    // period is 0.5 s and the limit of 60 frames leaves room for it.
    FramesUntil([&] { return e->health < before; }, 60);
    EXPECT_FLOAT_EQ(before - e->health, 2 * 3);

    // A cap below 1 still makes a sound debuff: its values, one stack.
    for (int cap : {0, -3}) {
        e->AddStackingDOTDebuff(Debuff::Poison, 10, 0.25f, 8, 0.5f, cap);
        const Enemy::Debuff* poison = e->FindDebuff(Debuff::Poison);
        ASSERT_NE(poison, nullptr);
        ASSERT_EQ(poison->values.size(), 3u);
        EXPECT_FLOAT_EQ(poison->values[0], 4);
        EXPECT_FLOAT_EQ(poison->values[1], 0.25f);
        EXPECT_EQ(poison->stacks, 1) << cap;
    }
}

TEST_F(EnemyHitTest, TicksCatchUpOnePeriodPerFrameAfterAStall) {
    Enemy* e = Target();
    e->AddStackingDOTDebuff(Debuff::Bleed, 100, 0.5f, 1, 1, 1);
    // values[2] holds the time from which the next tick is counted. 2.2 s at a period of 0.5 s
    // makes four whole periods owed, with 0.2 s left over.
    e->debuffs[0].values[2] = Time::time() - 2.2f;  // four periods behind
    const float before = e->health;
    for (int frame = 1; frame <= 6; ++frame) {
        Frames(1);
        // The loss climbs 1, 2, 3, 4 and then stays at 4: the fifth tick is due about 0.3 s later,
        // and the six frames do not reach it.
        EXPECT_FLOAT_EQ(before - e->health, static_cast<float>(std::min(frame, 4))) << frame;
    }
}

TEST_F(EnemyHitTest, ADebuffEndsWithItsLifetime) {
    Enemy* e = Target();
    e->AddStackingDOTDebuff(Debuff::Bleed, 1, 0.3f, 1, 1, 1);
    Seconds(0.9f);
    EXPECT_EQ(e->debuffs.size(), 1u);
    Seconds(0.2f);
    EXPECT_TRUE(e->debuffs.empty());
    // A fourth tick would fall at 1.2 s, after the debuff's 1 s life, so the loss stops at 3.
    EXPECT_FLOAT_EQ(e->health, 1000 - 3);  // ticks at 0.3, 0.6, 0.9
}

TEST_F(EnemyHitTest, DropsByKindAndPerk) {
    struct Case {
        std::string kind;
        bool extraGold;
        int missing;  // experience the hero misses
        // Experience is a sum of amounts, while coins and gems count pickups.
        int experience, coins, gems;
    };
    const Case cases[] = {
        {"Walker", false, 7, 1, 0, 0},
        {"Walker", true, 7, 1, 1, 0},
        {"Elite", false, 7, 7, 0, 1},
        {"Elite", true, 2, 3, 3, 1},
    };
    for (const Case& c : cases) {
        perks->extraGoldKills.hasPerk = c.extraGold;
        hero->missingExperience = c.missing;
        // Kill flag and pickups outlive a case, so both are cleared or an earlier kill would count
        // towards this one.
        Perks::killedElite = false;
        rewards->pickups.clear();
        Enemy* e = Spawn(c.kind, {0, 0, 9});
        e->Hit(100000, false, false);
        int experience = 0, coins = 0, gems = 0;
        for (const Reward& r : rewards->pickups) {
            if (r.type == RewardType::Experience) experience += r.amount;
            else if (r.currencyType == CurrencyType::Coins) coins += r.amount == 15 ? 1 : 100;
            else gems += r.amount == 15 ? 1 : 100;
        }
        EXPECT_EQ(experience, c.experience) << c.kind << c.extraGold;
        EXPECT_EQ(coins, c.coins) << c.kind << c.extraGold;
        EXPECT_EQ(gems, c.gems) << c.kind << c.extraGold;
        EXPECT_EQ(Perks::killedElite, c.kind == "Elite");
        Frames(40);
    }
}

}  // namespace
}  // namespace tl
