// The weapon framework and the rock on the real engine: the crit and coin rule of a weapon hit,
// the cooldown clock with and without a second hand, the cone query, and the rock's throws
// (nearest target, a coin per hit, the multishot fan, shatter and stun, a disabled rock taking
// its projectiles with it).
#include <algorithm>
#include <cmath>
#include "engine/scene/Find.h"
#include "game/hero/HeroTalents.h"
#include "game/perks/PerkIds.h"
#include "game/perks/Perks.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/hero/ProjectileRock.h"
#include "game/hero/WeaponRock.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

TEST(WeaponHitRule, CritChanceIsTalentPlusPerkAndMultipliesByThePerkMultiplier) {
    struct Case {
        float talent, perk, roll, damageMult, critMult;
        bool crit;
        float damage;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 2, false, 4},           // no chance: never, even at the lowest roll
        {0.3f, 0.7f, 0.999f, 1, 2, true, 8},  // talent and perk together: always
        {0.2f, 0, 0.1f, 1.5f, 2, true, 12},   // multiplier first, then the crit
        {0, 0.25f, 0.25f, 1, 2.5f, false, 4}, // the roll must fall below the chance
        {0, 0.25f, 0.2f, 1, 2.5f, true, 10},
    };
    for (const Case& c : cases) {
        PerkEffects perks;
        perks.crit.critChance = c.perk;
        perks.crit.critMultiplier = c.critMult;
        perks.attackDamage.attackDamageMultiplier = c.damageMult;
        const ResolvedHit hit = WeaponHit::Apply(4, perks, c.talent, c.roll);
        EXPECT_EQ(hit.crit, c.crit) << c.talent << " " << c.perk << " " << c.roll;
        EXPECT_FLOAT_EQ(hit.damage, c.damage);
    }
}

// A swinging weapon whose hands hit whenever told to.
class TestSwing : public PlayerWeaponBase {
public:
    bool secondHits = true;
    std::vector<float> mainTimes, secondTimes;
    const char* perkId() const override { return "Test"; }
    float Radius() const override { return 2; }
    void Step(float t) {
        now = t;
        StepStrikeCycle(0.02f);
    }

protected:
    bool StrikeMainHand() override {
        mainTimes.push_back(now);
        return true;
    }
    bool StrikeSecondHand() override {
        if (secondHits) secondTimes.push_back(now);
        return secondHits;
    }
    float now = 0;
};

class WeaponTest : public HeroTest {
protected:
    TestSwing* AddSwing(PlayerController* hero) {
        GameObject* go = GameObject::CreateChild(hero->node(), "Swing");
        return go->AddComponent<TestSwing>();
    }
    WeaponRock* Rock(PlayerController* hero) {
        return hero->gameObject()->GetComponentInChildren<WeaponRock>();
    }
    // Runs the cycle by hand for `seconds`, starting at t = 0.
    static void Run(TestSwing* w, float seconds) {
        for (int i = 0; i * 0.02f < seconds + 1e-4f; ++i) w->Step(i * 0.02f);
    }
};

TEST_F(WeaponTest, AMainHandStrikesAtOnceThenEveryCooldownScaledByAttackSpeed) {
    PlayerController* hero = AddHero();
    AddEnemy({0, 0, 2});
    Steps(1);  // the hero picks its target
    ASSERT_NE(hero->ClosestEnemy(), nullptr);
    struct Case {
        float speed;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{1, {0, 2, 4}}, Case{1.5f, {0, 1.34f, 2.68f}}}) {
        TestSwing* w = AddSwing(hero);
        w->attackSpeedMultiplier = c.speed;
        Run(w, 4);
        ASSERT_EQ(w->mainTimes.size(), c.expected.size()) << c.speed;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(w->mainTimes[i], c.expected[i], 0.021f) << c.speed;
        GameObject::DestroyImmediate(w->gameObject());
    }
}

TEST_F(WeaponTest, ASecondHandStrikesAFifthIntoTheCooldownAndHoldsTheClockWhileItMisses) {
    PlayerController* hero = AddHero();
    AddEnemy({0, 0, 2});
    Steps(1);
    TestSwing* w = AddSwing(hero);
    w->dualWield = true;
    Run(w, 2.5f);
    // Both hands at once when the cooldown is full, the second again 20% into the next one.
    const std::vector<float> main{0, 2}, second{0, 0.4f, 2.4f};
    ASSERT_EQ(w->mainTimes.size(), main.size());
    ASSERT_EQ(w->secondTimes.size(), second.size());
    for (size_t i = 0; i < main.size(); ++i) EXPECT_NEAR(w->mainTimes[i], main[i], 0.021f);
    for (size_t i = 0; i < second.size(); ++i) EXPECT_NEAR(w->secondTimes[i], second[i], 0.021f);

    TestSwing* missing = AddSwing(hero);
    missing->dualWield = true;
    missing->secondHits = false;
    Run(missing, 3);
    EXPECT_TRUE(missing->mainTimes.empty());  // the main hand waits for the second
    EXPECT_FLOAT_EQ(missing->lastAttackTime, 1.f);
}

TEST_F(WeaponTest, WithoutATargetTheClockKeepsGrowingAndTheStrikeComesWithTheTarget) {
    PlayerController* hero = AddHero();
    TestSwing* w = AddSwing(hero);
    w->lastAttackTime = 0;
    Run(w, 3);
    EXPECT_TRUE(w->mainTimes.empty());
    EXPECT_GT(w->lastAttackTime, 3.f);
    AddEnemy({0, 0, 2});
    Steps(1);
    w->Step(10);
    ASSERT_EQ(w->mainTimes.size(), 1u);
    EXPECT_EQ(w->mainTimes[0], 10);
}

TEST_F(WeaponTest, TheConeKeepsEnemiesStrictlyInsideItsAngle) {
    PlayerController* hero = AddHero();
    Dummy* in = AddEnemy({2 * std::sin(0.5236f), 0, 2 * std::cos(0.5236f)});    // 30 degrees
    Dummy* out = AddEnemy({-2 * std::sin(0.8727f), 0, 2 * std::cos(0.8727f)});  // 50 degrees
    Frames(2);  // bodies placed
    TestSwing* w = AddSwing(hero);
    const auto found = w->OverlapCone({0, 0, 0}, {0, 0, 1}, 3, 45);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], in);
    EXPECT_EQ(w->OverlapSphere({0, 0, 0}, 3).size(), 2u);
    (void)out;
}

TEST_F(WeaponTest, TheAttackSpeedTalentCountsOnceHoweverManyChangesArrive) {
    HeroTalents::Current().hasAttackSpeed = true;
    HeroTalents::Current().attackSpeedMultiplier = 1.2f;
    PlayerController* hero = AddHero();
    TestSwing* w = AddSwing(hero);
    for (int i = 0; i < 3; ++i) PlayerController::OnWeaponsUpdate.Invoke();
    EXPECT_FLOAT_EQ(w->attackSpeedMultiplier, 1.2f);
    perks->attackDamage.attackDamageMultiplier = 1.5f;
    PlayerController::OnWeaponsUpdate.Invoke();
    EXPECT_FLOAT_EQ(w->damageMultiplier, 1.5f);
}

TEST_F(WeaponTest, TheRockHitsTheNearestEnemyAndEveryHitPaysACoin) {
    PlayerController* hero = AddHero();
    WeaponRock* rock = Rock(hero);
    ASSERT_NE(rock, nullptr);
    Dummy* far = AddEnemy({-3, 0, 3});
    Dummy* near = AddEnemy({0, 0, 3});
    const int coins = Coins();
    Steps(1);
    EXPECT_EQ(rock->LiveProjectileCount(), 1);  // thrown on the first step with a target
    Steps(20);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0], rock->baseDamage);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(Coins(), coins + 1);
    EXPECT_EQ(rock->LiveProjectileCount(), 0);  // spent on the hit
    // The next throw waits for the cooldown.
    EXPECT_LT(rock->lastAttackTime, rock->attackTimeBetween);
}

TEST_F(WeaponTest, MultishotThrowsAFanCentredOnTheTarget) {
    for (int count : {1, 3}) {
        perks->rock.multiShotCount = count;
        PlayerController* hero = AddHero();
        WeaponRock* rock = Rock(hero);
        rock->Throw({0, 0, 4});
        std::vector<float> yaws;
        for (ProjectileRock* p : FindObjectsOfType<ProjectileRock>(false))
            yaws.push_back(std::atan2(p->moveDir.x, p->moveDir.z) * 57.29578f);
        std::sort(yaws.begin(), yaws.end());
        ASSERT_EQ(static_cast<int>(yaws.size()), count);
        for (int i = 0; i < count; ++i) EXPECT_NEAR(yaws[static_cast<size_t>(i)], WeaponRock::FanYaw(i, count), 1e-3f);
        EXPECT_NEAR(yaws.front(), count == 3 ? -10.f : 0.f, 1e-3f);
        GameObject::DestroyImmediate(hero->gameObject());  // its rocks go with it
        EXPECT_TRUE(FindObjectsOfType<ProjectileRock>(false).empty());
        Frames(1);
    }
}

TEST_F(WeaponTest, TakingTheRockPerksReachesTheThrowThroughTheRunsPerks) {
    Perks::ResetPerks();
    for (const char* id : {PerkIds::RockMultiShot, PerkIds::RockStun}) Perks::SelectedPerk(id);
    perks->OnPerksChanged();
    PlayerController* hero = AddHero();
    Dummy* enemy = AddEnemy({0, 0, 3}, 100);
    Steps(1);
    EXPECT_EQ(FindObjectsOfType<ProjectileRock>(false).size(), 2u);  // "Rock Rain" starts at 2 rocks
    ASSERT_TRUE(FramesUntil([&] { return !enemy->hits.empty(); }, 60));
    EXPECT_EQ(enemy->stuns, static_cast<int>(enemy->hits.size()));
    EXPECT_EQ(Rock(hero)->LiveProjectileCount(), 2 - static_cast<int>(enemy->hits.size()));
}

TEST_F(WeaponTest, ARockTouchingTwoEnemiesHitsAndStunsBothAndShardsSpareThem) {
    perks->rock.hasStun = true;
    perks->rock.stunDuration = 1;
    perks->rock.hasShatter = true;
    perks->rock.shatterCount = 4;
    PlayerController* hero = AddHero(false);  // not started: only the rock thrown here flies
    Dummy* a = AddEnemy({-0.3f, 0, 3}, 100);
    Dummy* b = AddEnemy({0.3f, 0, 3}, 100);
    Frames(1);
    Rock(hero)->Throw({0, 0, 3});
    ASSERT_TRUE(FramesUntil([&] { return !a->hits.empty(); }, 60));
    EXPECT_EQ(FindObjectsOfType<ProjectileRockShatter>(false).size(), 4u);
    Steps(60);  // the shards fly out through both
    const float withShard = Rock(hero)->baseDamage + 1;  // the shard's damage joins the rock's
    for (Dummy* d : {a, b}) {
        ASSERT_EQ(d->hits.size(), 1u);  // never again by its own rock's shards
        EXPECT_FLOAT_EQ(d->hits[0], withShard);
        EXPECT_EQ(d->stuns, 1);
    }
}

TEST_F(WeaponTest, ADisabledRockTakesItsProjectilesWithItAtOnce) {
    PlayerController* hero = AddHero();
    WeaponRock* rock = Rock(hero);
    perks->rock.multiShotCount = 3;
    rock->Throw({0, 0, 4});
    EXPECT_EQ(rock->LiveProjectileCount(), 3);
    rock->SetEnabled(false);
    EXPECT_EQ(rock->LiveProjectileCount(), 0);
    EXPECT_TRUE(FindObjectsOfType<ProjectileRock>(false).empty());
}

}  // namespace
}  // namespace tl::test
