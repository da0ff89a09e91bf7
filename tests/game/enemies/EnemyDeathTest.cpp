/*
 * Checks what an enemy's death stops, what outlives it and when a fight counts as over, and also
 * how strikes, arrows, shots and swords hit. The tests spawn enemies in the fixture's arena, run
 * frames until a wanted state or hit comes up, kill through Hit and then read the hero's recorded
 * hits, the projectiles still alive and the controller's count. Objects that may be destroyed are
 * watched through a Ref, taken while they still exist, which turns false once they are gone. Waits
 * are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "game/enemies/EnemyWeapons.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace tl {
namespace {

using test::EnemyTest;

class EnemyDeathTest : public EnemyTest {
protected:
    static int Arrows() { return static_cast<int>(FindObjectsOfType<EnemyArrow>(true).size()); }
    static int Shots() { return static_cast<int>(FindObjectsOfType<EnemyProjectile>(true).size()); }
    // One hit is enough: 1000000 is also the largest startMaxHealth the content reader accepts.
    void Kill(Enemy* e) { e->Hit(1000000, false, false); }
    // A kind built in code that waits (idle) until killed, with the given death chain.
    static void RegisterDying(const std::string& kind, const std::string& figure, std::vector<EnemyStateData> death,
                              const std::string& deathStart) {
        // Filled by hand instead of read from JSON; once registered, Spawn finds it by its kind
        // name like any other.
        EnemyKindData k;
        k.kind = kind;
        k.figure = figure;
        k.startMaxHealth = 1;
        k.gems = 0;
        EnemyStateData idle;
        idle.name = "wait";
        idle.type = "Idle";
        // The state leads back to itself and idles 100 s at a time, far longer than these tests
        // run, so only the kill moves things on.
        idle.next = "wait";
        idle.numbers["idleDuration"] = BoundNumber{100, {}, {}};
        k.states = {idle};
        k.startState = "wait";
        k.deathStates = std::move(death);
        k.deathStart = deathStart;
        RegisterEnemyKind(k);
    }
};

TEST_F(EnemyDeathTest, ADeadEnemyStopsFighting) {
    // Killed while winding up a strike: the strike never lands.
    Enemy* walker = Spawn("Walker", {0, 0, 1.2f});
    ASSERT_TRUE(FramesUntil([&] { return Current(*walker) == "strike"; }, 300));
    // Both are taken before the kill, because walker itself must not be used once its body is
    // destroyed.
    Ref<EnemyLogic> logic = walker->enemyLogic.get();
    Ref<GameObject> body = walker->gameObject();
    Kill(walker);
    EXPECT_FALSE(logic->enabled());
    for (auto* s : body->GetComponentsInChildren<EnemyLogicStateBase>(true)) EXPECT_FALSE(s->IsRunning()) << s->name();
    // 0.45 s is 27 frames and the 0.1 s below another 6, so the two checks stand on either side of
    // the half second.
    Seconds(0.45f);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_TRUE(body);
    Seconds(0.1f);
    EXPECT_FALSE(body);  // gone 0.5 s after death

    // Killed while aiming: the bow never looses.
    Enemy* archer = Spawn("Archer", {0, 0, 5});
    ASSERT_TRUE(FramesUntil([&] { return Current(*archer) == "aim"; }, 600));
    Kill(archer);
    Seconds(2);
    EXPECT_EQ(Arrows(), 0);
    EXPECT_TRUE(hero->hits.empty());

    // Killed while its volley is being loosed: the rest of the volley is not.
    Enemy* boss = Spawn("Boss", {0, 0, 2});
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Shoot!"); }, 60 * 30));
    // Fewer than five arrows out shows the volley was caught midway.
    const int loosed = Arrows();
    EXPECT_LT(loosed, 5);
    Kill(boss);
    Seconds(0.6f);
    // Arrows already in flight may end in the meantime, so the number can fall but must not grow.
    EXPECT_LE(Arrows(), loosed);
}

TEST_F(EnemyDeathTest, ADeadEnemysSwordDoesNotCut) {
    Enemy* elite = Spawn("Elite", {0, 0, 1.5f});
    auto* sword = elite->gameObject()->GetComponentInChildren<EnemySword>(true);
    ASSERT_NE(sword, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return sword->IsChargingAttack(); }, 600));
    // Only cuts made after the death matter here.
    hero->hits.clear();
    Kill(elite);
    Seconds(0.45f);
    EXPECT_TRUE(hero->hits.empty());
}

// "linger" lasts 1 s and "fade" 0.2 s, so the chain ends about 1.2 s after the kill. The checks
// fall at about 0.6, 1.1 and 1.4 s: in the first state, in the second and after the end.
TEST_F(EnemyDeathTest, TheDeathChainOutlivesItsEnemyAndGoesWhenItEnds) {
    EnemyStateData first, last;
    first.type = last.type = "Idle";
    first.name = "linger";
    first.next = "fade";
    first.numbers["idleDuration"] = BoundNumber{1, {}, {}};
    // No next state is given, which is what ends the chain.
    last.name = "fade";
    last.numbers["idleDuration"] = BoundNumber{0.2f, {}, {}};
    RegisterDying("Lingerer", "Minion", {first, last}, "linger");
    Enemy* e = Spawn("Lingerer", {0, 0, 5});
    Frames(2);
    Ref<EnemyLogicDeathEvents> holder = e->enemyLogic->deathEvents.get();
    Ref<EnemyLogic> logic = e->enemyLogic.get();
    Kill(e);
    ASSERT_TRUE(holder);
    // Detached from the enemy, so destroying the body does not take the chain with it.
    EXPECT_EQ(holder->node().parent(), nullptr);
    Seconds(0.6f);
    EXPECT_FALSE(logic);   // the body and its logic are gone
    EXPECT_TRUE(holder);   // the chain goes on
    Seconds(0.5f);         // "fade" entered without a logic to tell
    EXPECT_TRUE(holder);
    Seconds(0.3f);
    EXPECT_FALSE(holder);  // ended: the holder went with it
}

TEST_F(EnemyDeathTest, OneHitPerStrikeOrShotOnAHeroWithTwoBodies) {
    MakeHero({0, 0, 0}, true);
    // The melee strike.
    Enemy* walker = Spawn("Walker", {0, 0, 1.2f});
    ASSERT_TRUE(FramesUntil([&] { return !hero->hits.empty(); }, 600));
    // One more frame gives the second collider its chance to report the same strike again.
    Frames(1);
    EXPECT_EQ(hero->hits.size(), 1u);
    auto* strike = walker->gameObject()->GetComponentInChildren<EnemyLogicAttack>(true);
    hero->hits.clear();
    // Called directly, without waiting for the chain to come round to it.
    EXPECT_TRUE(strike->Strike());
    EXPECT_EQ(hero->hits.size(), 1u);
    // Otherwise the walker's own strikes would be counted among the arrow's hits.
    Kill(walker);

    // An arrow flying into the hero.
    hero->hits.clear();
    GameObject* arrowGo = Resources::Instantiate("Enemies/Arrow", {0, 0.6f, -4}, math::Identity());
    arrowGo->GetComponent<EnemyArrow>()->Shoot({0, 0, 1}, 5);
    Seconds(1);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].damage, 5);
    EXPECT_EQ(Arrows(), 0);

    // A shot.
    hero->hits.clear();
    GameObject* shotGo = Resources::Instantiate("Enemies/Shot", {0, 0.6f, -4}, math::Identity());
    // At 8 units a second the 4 units to the hero take half a second, well inside the wait.
    shotGo->GetComponent<EnemyProjectile>()->Shoot({0, 0, 1}, 8, 3, LayerBit(kLayerPlayer), nullptr);
    Seconds(1);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(Shots(), 0);

    // The elite's sword, ahead of it; beside or behind it the hero is safe.
    Enemy* elite = Spawn("Elite", {0, 0, 1.5f}, false);
    elite->node().SetLocalRotation(math::AngleAxis(180, math::Up()));  // as started, but standing still
    Frames(1);
    auto* sword = elite->gameObject()->GetComponentInChildren<EnemySword>(true);
    struct Case {
        Vec3 facing;  // where the elite's model looks
        bool hits;
    };
    // The hero stands at the origin and the elite at z = 1.5, so -Z is towards the hero, X is
    // sideways and +Z is away.
    for (const Case& c : {Case{{0, 0, -1}, true}, Case{{1, 0, 0}, false}, Case{{0, 0, 1}, false}}) {
        hero->hits.clear();
        elite->enemyLogic->model->node().SetLocalRotation(math::LookRotation(c.facing));
        EXPECT_EQ(sword->Swing(), c.hits);
        EXPECT_EQ(hero->hits.size(), c.hits ? 1u : 0u);
    }
}

TEST_F(EnemyDeathTest, AMissedShotFliesOnUntilItsFightIsOver) {
    Enemy* elite = Spawn("Elite", {0, 0, 9}, false);
    GameObject* shotGo = Resources::Instantiate("Enemies/Shot", {0, 0.6f, 9}, math::Identity());
    shotGo->GetComponent<EnemyProjectile>()->Shoot({0, 0, 1}, 8, 3, LayerBit(kLayerPlayer), elite);
    Ref<GameObject> shot(shotGo);
    Seconds(10);  // 80 units on
    EXPECT_TRUE(shot);
    // Started at z = 9 and flown about 80 units, it should be near 89.
    EXPECT_GT(shotGo->node().position().z, 80.f);
    // The elite that fired goes with the arena. The shot was not created under it, so it has to
    // end by itself.
    GameObject::Destroy(arena);
    Frames(3);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(hero->hits.empty());
}

TEST_F(EnemyDeathTest, ArrowsEndAtWallsAndAfterThirtyUnits) {
    GameObject* wall = GameObject::CreateChild(arena->node(), "Wall");
    wall->SetLayer(kLayerGround);
    // The wall reaches from x = 4.75 to 5.25 and from y = 0 to 2, across the arrow's path at
    // height 0.6.
    wall->node().SetPosition({5, 1, 3});
    wall->AddComponent<BoxCollider>()->size = {0.5f, 2, 2};
    GameObject* a = Resources::Instantiate("Enemies/Arrow", {0, 0.6f, 3}, math::Identity());
    a->GetComponent<EnemyArrow>()->Shoot({1, 0, 0}, 5);
    Seconds(1.5f);
    EXPECT_EQ(Arrows(), 0);
    EXPECT_TRUE(hero->hits.empty());
    GameObject* b = Resources::Instantiate("Enemies/Arrow", {0, 0.6f, 10}, math::Identity());
    auto* arrow = b->GetComponent<EnemyArrow>();
    arrow->Shoot({0, 0, 1}, 5);
    Ref<GameObject> alive(b);
    float flown = 0;
    FramesUntil([&] {
        // The arrow component goes with its object, so it is read only while that lives; flown
        // keeps the last distance seen.
        if (alive) flown = arrow->flyDistance;
        return !alive;
    }, 600);
    EXPECT_FALSE(alive);
    // The margin is 16 * 0.02 = 0.32 units, one fixed step at 16 units a second, since the end is
    // noticed only at a step.
    EXPECT_GT(flown, 30.f - 16.f * 0.02f);
    EXPECT_LE(flown, 30.f + 16.f * 0.02f);
}

TEST_F(EnemyDeathTest, ASpawnersLittleOnesAreStartedAndTheFightEndsWithThem) {
    int allDied = 0;
    auto sub = EnemyController::OnAllEnemiesDied.SubscribeScoped([&] { ++allDied; });
    Enemy* spawner = Spawn("Spawner", {0, 0, 6});
    // Collected anew on each call, since the list changes as enemies come and die.
    auto minions = [&] {
        std::vector<Enemy*> out;
        for (Enemy* e : Enemy::allEnemies)
            if (e->gameObject()->name() == "Minion") out.push_back(e);
        return out;
    };
    ASSERT_TRUE(FramesUntil([&] { return minions().size() == 2; }, 300));
    for (Enemy* m : minions()) {
        EXPECT_EQ(m->node().parent(), &arena->node());
        EXPECT_TRUE(m->enabled());
        EXPECT_TRUE(m->enemyLogic->enabled());
    }
    EXPECT_EQ(EnemyController::EnemyCount(), 3);
    // They fight: a little one reaches the hero and bites.
    ASSERT_TRUE(FramesUntil([&] { return !hero->hits.empty(); }, 600));

    // The spawner's death calls two more before its death counts: the fight goes on.
    Kill(spawner);
    EXPECT_EQ(allDied, 0);
    EXPECT_EQ(minions().size(), 4u);
    // Three before the kill, less the spawner, plus the two it calls: four.
    EXPECT_EQ(EnemyController::EnemyCount(), 4);
    for (Enemy* m : minions()) EXPECT_EQ(m->node().parent(), &arena->node());
    Frames(2);
    // A copy, because each kill changes the list it was made from.
    std::vector<Enemy*> left = minions();
    for (size_t i = 0; i + 1 < left.size(); ++i) Kill(left[i]);
    EXPECT_EQ(allDied, 0);
    Kill(left.back());
    EXPECT_EQ(allDied, 1);
    EXPECT_EQ(EnemyController::EnemyCount(), 0);
    Seconds(1);
    EXPECT_EQ(allDied, 1);
}

TEST_F(EnemyDeathTest, ADeathChainCallsNobodyOnceItsArenaIsGone) {
    EnemyStateData call;
    call.name = "call";
    call.type = "Spawn";
    call.numbers["delayBeforeSpawn"] = BoundNumber{1, {}, {}};
    call.numbers["delayAfterSpawn"] = BoundNumber{0.1f, {}, {}};
    call.spawns = {{"Enemies/Minion", {{1, 0, 0}}}};
    RegisterDying("LateCaller", "Spawner", {call}, "call");
    Enemy* e = Spawn("LateCaller", {0, 0, 5});
    Frames(2);
    Kill(e);
    // The call is due 1 s after the death; the wait below runs past that moment.
    GameObject::Destroy(arena);  // the fight ends before the call
    Seconds(1.5f);
    EXPECT_EQ(EnemyController::EnemyCount(), 0);
    EXPECT_TRUE(Enemy::allEnemies.empty());
}

TEST_F(EnemyDeathTest, RegistryCountsEveryEnemyAndEmptiesOnce) {
    int allDied = 0;
    auto sub = EnemyController::OnAllEnemiesDied.SubscribeScoped([&] { ++allDied; });
    Enemy* started = Spawn("Walker", {0, 0, 9});
    Enemy* idle = Spawn("Walker", {3, 0, 9}, false);  // registered, never started (an island's)
    EXPECT_EQ(EnemyController::EnemyCount(), 2);
    // The controller counts both, while allEnemies holds only the started one.
    EXPECT_EQ(Enemy::allEnemies.size(), 1u);
    Kill(started);
    EXPECT_EQ(allDied, 0);
    // Emptying the registry by hand must not pass for a won fight: the idle walker is dropped and
    // no event is raised.
    EnemyController::Instance()->Cleanup();
    EXPECT_EQ(allDied, 0);
    EXPECT_EQ(EnemyController::EnemyCount(), 0);
    Enemy* fresh = Spawn("Walker", {0, 0, 9});
    EXPECT_EQ(EnemyController::EnemyCount(), 1);
    // The idle walker still stands but no longer counts, so this one death empties the registry.
    Kill(fresh);
    EXPECT_EQ(allDied, 1);
    (void)idle;
}

}  // namespace
}  // namespace tl
