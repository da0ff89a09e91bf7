// The boomerang on the real engine: its path out on one side and back on the other, a throw
// that strikes each enemy once and is gone after its flight, and its three perks (damage,
// knockback that grows with the distance from the hero, homing for the first half).
#include <cmath>
#include "engine/scene/Find.h"
#include "game/hero/Boomerang.h"
#include "game/hero/WeaponRock.h"
#include "game/perks/PerkIds.h"
#include "game/perks/Perks.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

TEST(BoomerangPath, FliesOutOnTheLeftTurnsAtTheTargetAndComesBackOnTheRight) {
    const Curve linear = Curve::Linear(0, 0, 1, 1);
    const Vec3 start{1, 0, 1}, far{1, 0, 5};  // 4 along +Z: left is -X
    struct Case {
        float f;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, start},
        {0.5f, {1 - 2, 0, 3}},  // half way out, a full swing (2) to the left
        {1, far},
        {1.5f, {1 + 2, 0, 3}},  // half way back, on the right
        {1.999f, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vec3 p = ProjectileBoomerang::PathPoint(start, far, c.f, 2, linear);
        EXPECT_NEAR(p.x, c.expected.x, 0.01f) << c.f;
        EXPECT_NEAR(p.z, c.expected.z, 0.01f) << c.f;
    }
    // The curve's share is clamped: an overshooting curve turns at the target, not beyond it.
    const Vec3 over = ProjectileBoomerang::PathPoint(start, far, 1, 0, Curve::Linear(0, 0, 1, 1.5f));
    EXPECT_NEAR(over.z, 5, 1e-4f);
    // A target where the hero stands: no direction, no swing, and no NaN.
    const Vec3 still = ProjectileBoomerang::PathPoint(start, start, 0.5f, 2, linear);
    EXPECT_FLOAT_EQ(still.x, 1);
    EXPECT_FLOAT_EQ(still.z, 1);
}

class BoomerangTest : public HeroTest {
protected:
    WeaponBoomerang* HeroWithPerks(const std::vector<const char*>& perkIds, bool start = false) {
        Perks::ResetPerks();
        for (const char* id : perkIds) Perks::SelectedPerk(id);
        perks->OnPerksChanged();
        hero = AddHero(start);
        hero->OnPerksChanged();
        // Only the boomerang strikes: the rock every run starts with would too.
        for (WeaponRock* rock : hero->gameObject()->GetComponentsInChildren<WeaponRock>())
            GameObject::DestroyImmediate(rock->gameObject());
        return hero->gameObject()->GetComponentInChildren<WeaponBoomerang>();
    }
    // The boomerang in the air, or null.
    ProjectileBoomerang* InFlight() const {
        return FindObjectOfType<ProjectileBoomerang>();
    }
    PlayerController* hero = nullptr;
};

// Target 4 ahead; a second enemy where the path passes half way out. Each is struck once though
// the boomerang stays on the target for several steps and passes the hero's side twice.
TEST_F(BoomerangTest, AThrowStrikesEachEnemyOnceWithThePerksDamageAndIsGoneAfterItsFlight) {
    struct Case {
        std::vector<const char*> perkIds;
        float damage;
        bool pushes;
    };
    const Case cases[] = {
        {{PerkIds::Boomerang}, 6, false},  // "Boomerang" damage at level 0
        {{PerkIds::Boomerang, PerkIds::BoomerangDamage}, 12, false},
        {{PerkIds::Boomerang, PerkIds::BoomerangKnockback}, 6, true},
    };
    for (const Case& c : cases) {
        WeaponBoomerang* weapon = HeroWithPerks(c.perkIds);
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(weapon->baseDamage, 6);
        Dummy* target = AddEnemy({0, 0, 4}, 100);
        Frames(1);
        weapon->ThrowAt(*target);
        ProjectileBoomerang* boomerang = InFlight();
        ASSERT_NE(boomerang, nullptr);
        const float duration = boomerang->flyDuration;
        const Vec3 side = ProjectileBoomerang::PathPoint(weapon->node().position(), {0, 0, 4}, 0.5f, boomerang->width,
                                                         boomerang->linearCurve);
        Dummy* passed = AddEnemy(side, 100);
        const int steps = static_cast<int>(std::lround(duration / 0.02f));
        Steps(steps - 2);
        EXPECT_EQ(weapon->LiveProjectileCount(), 1);
        Steps(4);
        EXPECT_EQ(weapon->LiveProjectileCount(), 0);
        for (Dummy* d : {target, passed}) {
            ASSERT_EQ(d->hits.size(), 1u);
            EXPECT_FLOAT_EQ(d->hits[0], c.damage);
            EXPECT_TRUE(d->weaponHits[0]);
            ASSERT_EQ(d->pushes.size(), c.pushes ? 1u : 0u);
        }
        if (c.pushes) {
            // Level, away from the hero along the boomerang's offset from it, not shortened to 1.
            const Dummy::Push& ahead = target->pushes[0];
            const Dummy::Push& aside = passed->pushes[0];
            EXPECT_FLOAT_EQ(ahead.distance, 2);
            EXPECT_FLOAT_EQ(ahead.duration, 0.55f);
            EXPECT_FLOAT_EQ(ahead.direction.y, 0);
            EXPECT_GT(ahead.direction.z, 3);
            EXPECT_LT(aside.direction.x, -2);  // struck on the left swing
        }
        GameObject::DestroyImmediate(hero->gameObject());
        for (Dummy* d : {target, passed}) GameObject::DestroyImmediate(d->gameObject());
        Frames(1);
    }
}

// The target steps aside right after the throw: with homing the flight turns where it went.
TEST_F(BoomerangTest, HomingFollowsTheTargetForTheFirstHalfUntilTheFirstStrike) {
    for (bool homing : {false, true}) {
        WeaponBoomerang* weapon =
            HeroWithPerks(homing ? std::vector<const char*>{PerkIds::Boomerang, PerkIds::BoomerangHoming}
                                 : std::vector<const char*>{PerkIds::Boomerang});
        ASSERT_NE(weapon, nullptr);
        Dummy* target = AddEnemy({0, 0, 4}, 100);
        Frames(1);
        weapon->ThrowAt(*target);
        ProjectileBoomerang* boomerang = InFlight();
        ASSERT_NE(boomerang, nullptr);
        Steps(3);
        target->gameObject()->node().SetPosition({6, 0, 4});
        Steps(10);
        EXPECT_FLOAT_EQ(boomerang->targetPos.x, homing ? 6.f : 0.f) << homing;
        if (homing) {
            ASSERT_TRUE(FramesUntil([&] { return !target->hits.empty(); }, 120));
            // Struck: it stops following and turns back from there.
            const Vec3 turn = boomerang->targetPos;
            target->gameObject()->node().SetPosition({-6, 0, 4});
            Steps(3);
            EXPECT_FLOAT_EQ(boomerang->targetPos.x, turn.x);
        }
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(target->gameObject());
        Frames(1);
    }
}

TEST_F(BoomerangTest, ThePerkGivesTheBoomerangWhichThrowsOnItsCooldownAtTheNearestForACoin) {
    WeaponBoomerang* weapon = HeroWithPerks({PerkIds::Boomerang}, true);
    ASSERT_NE(weapon, nullptr);
    EXPECT_STREQ(weapon->perkId(), "Boomerang");
    EXPECT_FLOAT_EQ(weapon->attackTimeBetween, 1.5f);  // content/weapons/Boomerang.json
    Dummy* far = AddEnemy({5, 0, 5}, 1000);
    Dummy* near = AddEnemy({0, 0, -3}, 1000);
    const int coins = Coins();
    ASSERT_TRUE(FramesUntil([&] { return !near->hits.empty(); }, 90));
    EXPECT_GE(Coins(), coins + 1);
    EXPECT_TRUE(far->hits.empty());
    // The next throws come every 1.5 s: in 3.2 s two more strike the near enemy.
    Steps(160);
    EXPECT_EQ(near->hits.size(), 3u);
}

TEST_F(BoomerangTest, ABoomerangWhoseWeaponIsGoneFallsOutOfTheAir) {
    WeaponBoomerang* weapon = HeroWithPerks({PerkIds::Boomerang});
    ASSERT_NE(weapon, nullptr);
    Dummy* target = AddEnemy({0, 0, 4}, 100);
    Frames(1);
    weapon->ThrowAt(*target);
    ASSERT_NE(InFlight(), nullptr);
    Steps(2);
    GameObject::DestroyImmediate(weapon->gameObject());
    Steps(2);
    EXPECT_EQ(InFlight(), nullptr);
}

}  // namespace
}  // namespace tl::test
