// The ravens on the real engine: the raven circles over the hero, dives at the hero's target at
// most once every few seconds, pecks it plainly and flies back to its circle; a storm raven also
// strikes what it touches while circling; the raven goes and comes with its weapon.
#include <cmath>
#include "engine/scene/Find.h"
#include "game/hero/Ravens.h"
#include "game/hero/RavensContent.h"
#include "game/hero/WeaponRock.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

class RavensTest : public HeroTest {
protected:
    // The started hero holding only the ravens (its rock would strike the dummies too).
    WeaponRavens* HeroWithRavens() {
        hero = AddHero(true);
        for (WeaponRock* rock : hero->gameObject()->GetComponentsInChildren<WeaponRock>())
            GameObject::DestroyImmediate(rock->gameObject());
        GameObject* go = Resources::Instantiate("Weapons/Ravens", &hero->node());
        return go ? go->GetComponent<WeaponRavens>() : nullptr;
    }
    static std::vector<ProjectileRaven*> Ravens() { return FindObjectsOfType<ProjectileRaven>(); }
    static float GroundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
    PlayerController* hero = nullptr;
};

TEST_F(RavensTest, TheRavenDivesAtMostOnceEveryFewSecondsThenPecksPlainlyAndComesBackToItsCircle) {
    WeaponRavens* weapon = HeroWithRavens();
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->ravens.size(), 1u);
    ProjectileRaven* raven = weapon->ravens[0].get();
    Dummy* enemy = AddEnemy({0, 0, 5}, 1000);
    const int coins = Coins();
    std::vector<float> hitTimes;
    std::vector<bool> homeBefore;  // back on its circle between one peck and the next
    bool home = false;
    for (int i = 0; i < 600; ++i) {  // 12 s
        Steps(1);
        if (raven->state == ProjectileRaven::State::AtPlayer) {
            const Vec3 p = raven->node().position();
            home = home || (GroundDistance(p, raven->HomePoint(Time::fixedTime())) < 0.01f && std::abs(p.y - raven->idleHeight) < 0.01f);
        }
        if (enemy->hits.size() > hitTimes.size()) {
            hitTimes.push_back(Time::fixedTime());
            homeBefore.push_back(home);
            home = false;
        }
    }
    ASSERT_GE(hitTimes.size(), 2u);
    EXPECT_GT(hitTimes[0], raven->timeBetweenAttacks);  // the clock starts at the fight's start
    for (size_t i = 0; i < hitTimes.size(); ++i) {
        EXPECT_FLOAT_EQ(enemy->hits[i], 3);
        EXPECT_FALSE(enemy->weaponHits[i]);
        EXPECT_TRUE(homeBefore[i]) << i;
        if (i > 0) {
            EXPECT_GT(hitTimes[i] - hitTimes[i - 1], raven->timeBetweenAttacks) << i;
        }
    }
    EXPECT_EQ(Coins(), coins);  // pecks pay nothing
    // Its circle round the hero (content/weapons/Ravens.json: 1.1 round, 2 above).
    ASSERT_TRUE(FramesUntil([&] { return raven->state == ProjectileRaven::State::AtPlayer; }, 120));
    Steps(5);
    EXPECT_NEAR(GroundDistance(raven->node().position(), hero->node().position()), raven->CircleSize(), 0.01f);
    EXPECT_FLOAT_EQ(raven->CircleSize(), 1.1f);
}

TEST_F(RavensTest, ARavenWhoseTargetDiesInTheDiveFliesBackWithoutPecking) {
    WeaponRavens* weapon = HeroWithRavens();
    ASSERT_NE(weapon, nullptr);
    ProjectileRaven* raven = weapon->ravens[0].get();
    Dummy* enemy = AddEnemy({0, 0, 9}, 1000);
    ASSERT_TRUE(FramesUntil([&] { return raven->state == ProjectileRaven::State::Attacking; }, 400));
    Steps(5);
    enemy->Hit(1000, false, false);  // dies elsewhere
    Steps(1);
    EXPECT_EQ(raven->state, ProjectileRaven::State::Returning);
    EXPECT_EQ(enemy->hits.size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return raven->state == ProjectileRaven::State::AtPlayer; }, 120));
}

// An enemy standing under the circle of a storm raven: touched on every round (one a second).
TEST_F(RavensTest, OnlyAStormRavenStrikesWhatItTouchesWhileCircling) {
    for (const bool storm : {false, true}) {
        const auto tuning = Resources::Load<RavensTuning>(RavensTuning::kAsset);
        ASSERT_NE(tuning, nullptr);
        tuning->isRavenStorm = storm;
        tuning->timeBetweenAttacks = 1000;  // no dives in this test
        WeaponRavens* weapon = HeroWithRavens();
        ASSERT_NE(weapon, nullptr);
        Dummy* enemy = AddEnemy({1.5f, 0, 0}, 1000);
        Steps(150);
        if (storm) {
            ASSERT_GE(enemy->hits.size(), 2u);
            EXPECT_LE(enemy->hits.size(), 4u);
            EXPECT_FLOAT_EQ(enemy->hits[0], weapon->ravens[0]->stormDamage);
            EXPECT_FALSE(enemy->weaponHits[0]);
        } else {
            EXPECT_TRUE(enemy->hits.empty());
        }
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(RavensTest, TheRavenGoesWithItsWeaponAndNoPerkGivesIt) {
    WeaponRavens* weapon = HeroWithRavens();
    ASSERT_NE(weapon, nullptr);
    EXPECT_STREQ(weapon->perkId(), "");
    hero->OnPerksChanged();  // another change: still one raven
    Frames(1);
    EXPECT_EQ(Ravens().size(), 1u);
    weapon->gameObject()->SetActive(false);
    EXPECT_TRUE(Ravens().empty());
    weapon->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Ravens().size(), 1u);
    // The hero's own perks never bring ravens.
    GameObject::DestroyImmediate(weapon->gameObject());
    hero->OnPerksChanged();
    Frames(1);
    EXPECT_EQ(hero->gameObject()->GetComponentInChildren<WeaponRavens>(), nullptr);
    EXPECT_TRUE(Ravens().empty());
}

}  // namespace
}  // namespace tl::test
