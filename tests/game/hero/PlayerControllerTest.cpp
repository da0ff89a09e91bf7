// The fighting hero on the real engine: what a hit costs (invulnerable, no enemy, dodge,
// shield, health), death (target cleared, no lifesteal, the game-over screen a second later),
// the choice of the nearest enemy (strays removed with 1000 damage while the list is walked),
// experience and levels, regeneration.
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/scene/Find.h"
#include "game/hero/HeroTalents.h"
#include "game/hero/WeaponRock.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

// Drives a hero by direct calls such as Hit, UpdateTarget and CollectedExperience, or by stepping
// the engine, then reads back the health, target and level that result. Health and the dead state
// are reached through static members while shield, target and weapons belong to the instance, so a
// test that loops over cases destroys its hero and enemies before the next one. Enemies get a
// position and a health, and 1e9 health keeps one alive through whatever the hero throws at it.
class PlayerControllerTest : public HeroTest {};

TEST_F(PlayerControllerTest, TheShieldTakesAHitFirstAndHealthTheRest) {
    struct Case {
        float shield, damage, shieldAfter, healthLost;
    };
    // A hit of 8 on a shield of 5 uses up the shield and costs 3 health; a hit of 3 leaves 2 of
    // the shield and health untouched.
    for (const Case& c : {Case{5, 8, 0, 3}, Case{5, 3, 2, 0}, Case{0, 4, 0, 4}}) {
        // Set before AddHero, because the new hero takes its shield from the perks.
        perks->shield.shield = c.shield;
        // Health outlives the hero of the previous case, so it is refilled here.
        PlayerHealth::Health().value(PlayerHealth::maxHealth());
        PlayerController* hero = AddHero();
        AddEnemy({0, 0, 30}, 1e9f);  // registered, out of reach
        const float before = PlayerController::health();
        hero->Hit(c.damage);
        EXPECT_FLOAT_EQ(hero->shieldValue, c.shieldAfter) << c.shield << " " << c.damage;
        EXPECT_FLOAT_EQ(before - PlayerController::health(), c.healthLost) << c.shield << " " << c.damage;
        if (c.shield > 0) {
            EXPECT_FLOAT_EQ(hero->shieldBar->number, c.shieldAfter);
        }
        EXPECT_FLOAT_EQ(hero->healthBar->number, PlayerController::health());
        GameObject::DestroyImmediate(hero->gameObject());
        for (Dummy* d : FindObjectsOfType<Dummy>(false)) GameObject::DestroyImmediate(d->gameObject());
    }
}

TEST_F(PlayerControllerTest, HitsThatChangeNothing) {
    PlayerController* hero = AddHero();
    const float full = PlayerController::health();
    hero->Hit(5);  // no enemy registered
    EXPECT_FLOAT_EQ(PlayerController::health(), full);
    // With an enemy registered, only the invulnerability can stop the next hit.
    AddEnemy({0, 0, 30}, 1e9f);
    hero->StartUninterruptable({0, 0, 1}, true);
    hero->Hit(5);
    EXPECT_FLOAT_EQ(PlayerController::health(), full);
    hero->StopUninterruptable();
    perks->dodge.hasDodge = true;
    perks->dodge.dodgeChance = 1;
    for (int i = 0; i < 20; ++i) hero->Hit(1);
    EXPECT_FLOAT_EQ(PlayerController::health(), full);
    // The hero still has the dodge perk, but at chance 0 all twenty hits of 1 land.
    perks->dodge.dodgeChance = 0;
    for (int i = 0; i < 20; ++i) hero->Hit(1);
    EXPECT_FLOAT_EQ(PlayerController::health(), full - 20);
    // The registry's own count wins over the active list.
    PlayerController::registeredEnemyCount = [] { return 0; };
    // The enemy added above still stands, so the zero from the registry is what blocks this hit.
    hero->Hit(1);
    EXPECT_FLOAT_EQ(PlayerController::health(), full - 20);
}

TEST_F(PlayerControllerTest, DeathClearsTheTargetStopsLifestealAndOpensTheGameOverASecondLater) {
    PlayerController* hero = AddHero();
    Dummy* enemy = AddEnemy({0, 0, 3}, 1e9f);
    // One step lets the hero pick its target; without it the null check after death would prove
    // nothing.
    Steps(1);
    ASSERT_EQ(hero->ClosestEnemy(), enemy);
    ASSERT_TRUE(hero->targetCircle->activeSelf());
    int died = 0;
    auto sub = PlayerController::OnHeroDied.SubscribeScoped([&] { ++died; });
    hero->Hit(PlayerController::health() + 1);
    EXPECT_TRUE(PlayerController::IsDead());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(hero->ClosestEnemy(), nullptr);
    EXPECT_FALSE(hero->targetCircle->activeSelf());
    // Health at death is recorded, not assumed to be zero, and must not move in either direction
    // afterwards.
    const float dead = PlayerController::health();
    hero->Lifesteal(10);
    EXPECT_FLOAT_EQ(PlayerController::health(), dead);
    hero->Hit(5);  // a dead hero takes no more
    EXPECT_FLOAT_EQ(PlayerController::health(), dead);
    Steps(10);
    EXPECT_EQ(hero->ClosestEnemy(), nullptr);  // no targeting once dead
    EXPECT_EQ(gameOvers, 0);
    // A step is 0.02 s: the first 10 reach 0.2 s, these 45 reach 1.1 s, just past the one-second
    // delay.
    Steps(45);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(died, 1);
}

TEST_F(PlayerControllerTest, LifestealHealsUpToTheMaximum) {
    PlayerController* hero = AddHero();
    PlayerHealth::Health().value(30);
    hero->Lifesteal(4);
    EXPECT_FLOAT_EQ(PlayerController::health(), 34);
    // 34 + 100 would overshoot, so the gain is cut off at the maximum.
    hero->Lifesteal(100);
    EXPECT_FLOAT_EQ(PlayerController::health(), PlayerController::maxHealth());
}

TEST_F(PlayerControllerTest, TheNearestEnemyIsTheTargetAndADestroyedOneCountsAsNone) {
    PlayerController* hero = AddHero();
    Dummy* far = AddEnemy({0, 0, 8}, 1e9f);
    // Added second but nearer (3 against 8), so the order of adding cannot explain the choice.
    Dummy* near = AddEnemy({3, 0, 0}, 1e9f);
    hero->UpdateTarget();
    EXPECT_EQ(hero->ClosestEnemy(), near);
    GameObject::Destroy(near->gameObject());
    EXPECT_EQ(hero->ClosestEnemy(), nullptr);  // going: no longer a target
    // Destroy takes effect with the frame; the far enemy becomes the target only when UpdateTarget
    // chooses again.
    Frames(1);
    hero->UpdateTarget();
    EXPECT_EQ(hero->ClosestEnemy(), far);
}

TEST_F(PlayerControllerTest, AStrayBeyondTwelveUnitsIsRemovedWithAThousandDamage) {
    struct Case {
        float distance;
        bool struck;
    };
    // The limit itself is still in range: exactly 12 is spared.
    for (const Case& c : {Case{13, true}, Case{12, false}}) {
        PlayerController* hero = AddHero();
        // 2000 health outlasts the 1000 damage, so the enemy survives to be inspected.
        Dummy* enemy = AddEnemy({0, 0, c.distance}, 2000);
        hero->UpdateTarget();
        ASSERT_EQ(enemy->hits.empty(), !c.struck) << c.distance;
        if (c.struck) {
            EXPECT_FLOAT_EQ(enemy->hits[0], PlayerController::kStrayDamage);
            EXPECT_TRUE(enemy->weaponHits[0]);
        }
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(PlayerControllerTest, KillingAStrayWhileWalkingTheListStillFindsTheEnemiesAfterIt) {
    PlayerController* hero = AddHero();
    Dummy* stray = AddEnemy({0, 0, 20}, 5);    // killed by the stray hit
    // Two strays in a row before the close enemy: a walk that skipped the entry after a removed
    // one would miss this one.
    Dummy* second = AddEnemy({0, 0, 25}, 5);   // also a stray, also killed
    Dummy* close = AddEnemy({0, 0, 4}, 5);
    hero->UpdateTarget();
    EXPECT_TRUE(stray->IsDead());
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(close->hits.size(), 0u);
    EXPECT_EQ(hero->ClosestEnemy(), close);
    // The dead leave the active list at once, with no frame in between.
    EXPECT_EQ(Damageable::ActiveCount(), 1);
}

TEST_F(PlayerControllerTest, ExperienceGainsAtMostOneLevelPerGain) {
    PlayerController* hero = AddHero();
    std::vector<int> levels;
    auto sub = PlayerController::OnLevelUp.SubscribeScoped([&](int, int, int level) { levels.push_back(level); });
    // The first level costs 2, so 5 leaves 3. That already meets the next cost of 3, yet no second
    // level follows in the same gain.
    hero->CollectedExperience(5);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->experience, 3);
    EXPECT_EQ(hero->experienceToLevelUp, 3);
    EXPECT_EQ(levels, std::vector<int>{1});
    hero->CollectedExperience(0);  // the surplus counts at the next gain
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(hero->experienceToLevelUp, 4);
}

TEST_F(PlayerControllerTest, TheEKeyFillsTheLevelOnlyWhileTheHeroFights) {
    engine->AddModule<InputModule>(engine->platform());
    PlayerController* hero = AddHero(false);
    Input::InjectKeyPress(Key::E);
    Frames(3);
    EXPECT_EQ(hero->level, 0);  // not started yet
    PlayerController::StartArena();
    // Pressed again, since the first press passed without effect before the start.
    Input::InjectKeyPress(Key::E);
    Frames(3);
    EXPECT_EQ(hero->level, 1);
    // The key gives just what the level lacks, leaving no surplus.
    EXPECT_EQ(hero->experience, 0);
    EXPECT_EQ(hero->experienceToLevelUp, 3);
}

TEST_F(PlayerControllerTest, RegenerationTicksOncePerSecondUpToItsShare) {
    HeroTalents& t = HeroTalents::Current();
    t.hasRegen = true;
    t.hpPerSecond = 3;
    t.maxRecoverPercent = 0.5f;
    AddHero();
    PlayerHealth::Health().value(8);  // of 40
    // Stopping half a second after the third tick keeps the count clear of a tick's edge: 8 + 9 =
    // 17.
    Frames(60 * 3 + 30);  // 3.5 s
    EXPECT_FLOAT_EQ(PlayerController::health(), 8 + 3 * 3);
    // Three more ticks would give 26, but the share of 0.5 stops it at 20.
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(PlayerController::health(), 20);  // half of 40, never above
}

TEST_F(PlayerControllerTest, TheHeroHoldsTheRockOnceHoweverOftenPerksChange) {
    PlayerController* hero = AddHero();
    for (int i = 0; i < 3; ++i) perks->OnPerksChanged();
    EXPECT_EQ(hero->gameObject()->GetComponentsInChildren<WeaponRock>().size(), 1u);
    EXPECT_EQ(hero->Weapons().size(), 1u);
    // A perk weapon the catalogue does not list is skipped with one warning.
    std::erase(PlayerWeaponAssets::Instance()->weaponTemplates, std::string("Weapons/Club"));
    // Both calls fail, but only the first one logs.
    EXPECT_FALSE(hero->EnsureWeapon("Club"));
    EXPECT_FALSE(hero->EnsureWeapon("Club"));
    EXPECT_EQ(log->Count("No weapon in the catalogue for perk: Club"), 1);
}

TEST_F(PlayerControllerTest, TheHeroStandsStill) {
    PlayerController* hero = AddHero();
    // An enemy within reach gives the hero a reason to move or turn to it; the position must still
    // match exactly after 2 s.
    AddEnemy({0, 0, 3});
    const Vec3 start = hero->node().position();
    Steps(100);
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_EQ(hero->node().position(), start);
}

}  // namespace
}  // namespace tl::test
