/*
 * Covers the enemy state machine: the order in which each kind walks its chain, stuns, knockbacks,
 * idles, attacks, jumps, and damage that grows with the board's loops. Many tests build a small
 * kind from hand-made states, register it under a name, spawn it and step frames until something
 * happens. State changes are seen through onChangedState, with the scoped subscription kept in a
 * local for as long as the test listens. Durations are read off the game clock, with a tolerance
 * of a few frames where an event can only fall on a frame.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/board/MainBoard.h"
#include "game/enemies/EnemyValues.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace tl {
namespace {

using test::EnemyTest;

// Builds one state of a chain, where next names the state that follows. Fields without a parameter
// here, such as interruptable or attackLayerMask, keep their defaults until the caller sets them
// on the returned copy.
EnemyStateData State(std::string name, std::string type, std::string next, std::map<std::string, float> numbers) {
    EnemyStateData s;
    s.name = std::move(name);
    s.type = std::move(type);
    s.next = std::move(next);
    for (auto& [k, v] : numbers) s.numbers[k] = BoundNumber{v, {}, {}};
    return s;
}

// A kind built in code: a figure, and the given chain.
void RegisterKind(const std::string& kind, std::vector<EnemyStateData> states, std::string start) {
    EnemyKindData k;
    k.kind = kind;
    // Borrows the walker's figure, so a kind made up for a test needs no content of its own.
    k.figure = "Walker";
    k.startMaxHealth = 100;
    k.states = std::move(states);
    k.startState = std::move(start);
    // A name may be registered again: the jump test reuses one name for two different chains and
    // needs the newest to win.
    RegisterEnemyKind(k);
}

class EnemyStatesTest : public EnemyTest {
protected:
    // A long idle loop that waits for the test to act.
    Enemy* Guard(bool interruptable = true, bool progress = true) {
        // 100 s is longer than any test that uses the guard runs, so the state never changes by
        // itself.
        auto idle = State("wait", "Idle", "wait again", {{"idleDuration", 100}});
        // Both flags go on the first state only; the second keeps the defaults.
        idle.interruptable = interruptable;
        idle.progressIdleDuringInterrupt = progress;
        RegisterKind("Guard", {idle, State("wait again", "Idle", "wait", {{"idleDuration", 100}})}, "wait");
        Enemy* e = Spawn("Guard", {0, 0, 5});
        // The enemy gets one frame to start its logic before a test stuns or pushes it.
        Frames(1);
        return e;
    }
};

TEST_F(EnemyStatesTest, EveryKindWalksItsChainInOrder) {
    struct Case {
        std::string kind;
        Vec3 at;
        std::vector<std::string> states;  // the first chain states entered, in order
    };
    const Case cases[] = {
        {"Walker", {0, 0, 6}, {"appear", "chase", "strike", "rest", "chase", "strike"}},
        {"Minion", {0, 0, 6}, {"appear", "chase", "bite", "rest", "chase", "bite"}},
        {"Archer", {0, 0, 10}, {"appear", "approach", "aim", "step back", "rest", "approach", "aim"}},
        {"Jumper", {0, 0, 6}, {"appear", "crouch", "leap", "slam", "crouch", "leap"}},
        {"Spawner", {0, 0, 6}, {"appear", "call", "wait", "hop", "call"}},
        {"Elite", {0, 0, 6}, {"appear", "chase", "hold", "blast", "chase"}},
        {"Boss", {0, 0, 8}, {"roar", "chase", "smash", "retreat", "volley", "leap", "smash"}},
    };
    for (const Case& c : cases) {
        Enemy* e = Spawn(c.kind, c.at);
        ASSERT_NE(e, nullptr) << c.kind;
        std::vector<std::string> seen;
        // Subscribed before the first frame, so the opening state is recorded too. The handle is
        // declared after the vector it fills and is therefore released before it.
        auto sub = e->enemyLogic->events.onChangedState.SubscribeScoped([&] { seen.push_back(Current(*e)); });
        FramesUntil([&] { return seen.size() >= c.states.size(); }, 60 * 30);
        // One frame may bring more changes than were waited for, so the extra ones are cut. The
        // min keeps resize from padding the list with empty names when the wait ran out.
        seen.resize(std::min(seen.size(), c.states.size()));
        EXPECT_EQ(seen, c.states) << c.kind;
        // The enemy is killed and given 40 frames before the next kind is spawned, so the cases do
        // not overlap.
        e->Hit(100000, false, false);
        Frames(40);
    }
}

TEST_F(EnemyStatesTest, StunWindowAndLongerStunsOnly) {
    Enemy* e = Guard();
    EnemyLogic& logic = *e->enemyLogic;
    EnemyLogicStun& stun = *logic.stunState;
    const float t0 = Time::time();
    // A new enemy counts its last stun at -10, so the first one is let through at once.
    logic.Stun(1);
    EXPECT_TRUE(stun.IsRunning());
    EXPECT_TRUE(e->IsStunned());
    // At 2 s the 1 s stun is long over, which leaves the window as the only ground for refusing
    // the next one.
    FramesUntil([&] { return Time::time() - t0 >= 2.f; });
    EXPECT_FALSE(stun.IsRunning());
    logic.Stun(1);  // 2 s after a 1 s stun: inside the 2.5 s window
    EXPECT_FALSE(stun.IsRunning());
    // The window is 2.5 times the stun's length, counted from the start of the last accepted stun;
    // the refused call did not move it.
    FramesUntil([&] { return Time::time() - t0 >= 2.6f; });
    logic.Stun(1);
    EXPECT_TRUE(stun.IsRunning());

}

TEST_F(EnemyStatesTest, ARunningStunTakesOnlyALongerOne) {
    Enemy* e = Guard();
    EnemyLogic& logic = *e->enemyLogic;
    EnemyLogicStun& stun = *logic.stunState;
    // A running 10 s stun: a shorter one is refused, a longer one (past the window) restarts it.
    Seconds(16);  // a 10 s stun needs 25 s since the last (none: -10)
    // The clock is now at 16 s or more, at least 26 s after the -10 of a new enemy and so past the
    // 25 s that a 10 s stun asks for.
    const float t1 = Time::time();
    logic.Stun(10);
    FramesUntil([&] { return Time::time() - t1 >= 3.f; });
    // The window of a 1 s stun, 2.5 s, is already past, so this call is refused only because about
    // 7 s of the running stun are left.
    logic.Stun(1);
    EXPECT_FLOAT_EQ(stun.duration, 10);
    FramesUntil([&] { return Time::time() - t1 >= 8.5f; });
    // Longer means longer than what is left: 1.5 s of the ten remain, so 2 s wins, and its window
    // of 5 s is past as well.
    logic.Stun(2);
    EXPECT_FLOAT_EQ(stun.duration, 2);
    // The elapsed time starts again from zero with the new stun.
    EXPECT_LT(stun.stunTime, 0.02f);
    FramesUntil([&] { return !stun.IsRunning(); });
    // The end is 8.5 + 2 = 10.5 s: the new stun replaces the rest of the old one and is not added
    // to it.
    EXPECT_NEAR(Time::time() - t1, 10.5f, 2.f / 60.f);
}

TEST_F(EnemyStatesTest, KnockbackSlidesItsDistanceOnceInItsWindow) {
    Enemy* e = Guard();
    EnemyLogic& logic = *e->enemyLogic;
    Seconds(0.5f);  // the window counts from game time 0 for a new enemy
    const Vec3 start = logic.BodyPosition();
    logic.Knockback({1, 0, 0}, 2, 0.2f);
    ASSERT_TRUE(logic.knockbackState->IsRunning());
    FramesUntil([&] { return !logic.knockbackState->IsRunning(); });
    // 0.2 units a step until the clock passes 0.2 s.
    int steps = 0;
    // A distance of 2 in 0.2 s is 10 units a second, or 0.2 for each 0.02 s step. After ten
    // additions t lies so near 0.2 that rounding decides whether one more step runs, so the loop
    // repeats the sum instead of fixing a count.
    for (float t = 0; t <= 0.2f; t += 0.02f) ++steps;
    EXPECT_NEAR(logic.BodyPosition().x - start.x, 0.2f * static_cast<float>(steps), 1e-4f);
    EXPECT_NEAR(logic.BodyPosition().z, start.z, 1e-5f);
    const float x = logic.BodyPosition().x;
    logic.Knockback({1, 0, 0}, 2, 0.2f);  // within 0.5 s of the first
    EXPECT_FALSE(logic.knockbackState->IsRunning());
    Frames(10);
    // Ten more frames show that the refused push is dropped, not kept for later.
    EXPECT_FLOAT_EQ(logic.BodyPosition().x, x);
}

TEST_F(EnemyStatesTest, AKnockbackNeverLeavesTheMesh) {
    auto idle = State("wait", "Idle", "wait again", {{"idleDuration", 100}});
    RegisterKind("EdgeGuard", {idle, State("wait again", "Idle", "wait", {{"idleDuration", 100}})}, "wait");
    Enemy* e = Spawn("EdgeGuard", {18.5f, 0, 0});  // the floor ends at x = 20, its mesh half a unit before
    Seconds(0.5f);
    // Unhindered, the push would end at 18.5 + 4 = 22.5, well past the floor.
    e->enemyLogic->Knockback({1, 0, 0}, 4, 0.2f);
    FramesUntil([&] { return !e->enemyLogic->knockbackState->IsRunning(); }, 60);
    const float x = e->enemyLogic->BodyPosition().x;
    // The lower bound shows that the enemy did move; a refused knockback would pass the other
    // checks.
    EXPECT_GT(x, 18.5f);
    EXPECT_LE(x, 19.6f);
    NavHit hit;
    // The small radius means that the body itself has to stand on the mesh, not merely near it.
    EXPECT_TRUE(NavMesh::SamplePosition(e->enemyLogic->BodyPosition(), 0.05f, &hit));
}

TEST_F(EnemyStatesTest, AStateThatCannotBeInterruptedRefusesKnockbacksNotStuns) {
    Enemy* e = Guard(false);
    e->enemyLogic->Knockback({1, 0, 0}, 2, 0.2f);
    EXPECT_FALSE(e->enemyLogic->knockbackState->IsRunning());
    e->Stun(1);
    EXPECT_TRUE(e->enemyLogic->stunState->IsRunning());
}

TEST_F(EnemyStatesTest, IdleThatCountsThroughAStunEndsWhenTheStunEnds) {
    // The nap leaves progressIdleDuringInterrupt at its default, and the test relies on that
    // default letting the idle count on.
    RegisterKind("Napper", {State("nap", "Idle", "after", {{"idleDuration", 1}}), State("after", "Idle", "nap", {{"idleDuration", 100}})},
                 "nap");
    Enemy* e = Spawn("Napper", {0, 0, 5});
    Frames(1);
    const float t0 = Time::time();
    e->Stun(2);
    float left = -1;
    auto sub = e->enemyLogic->events.onChangedState.SubscribeScoped([&] {
        if (Current(*e) == "after") left = Time::time() - t0;
    });
    FramesUntil([&] { return left >= 0; }, 300);
    // The 1 s idle runs out halfway through the stun, but the change waits for the stun's end at 2
    // s. An idle that paused would finish at about 3 s.
    EXPECT_NEAR(left, 2.f, 2.5f / 60.f);
}

TEST_F(EnemyStatesTest, AnAttackKeepsCountingThroughAStunAndStrikesOnTime) {
    // The hero stands 1 unit away, inside the range of 2, so only the delay decides when the
    // strike lands.
    auto attack = State("hit", "Attack", "rest", {{"delayBeforeAttack", 1}, {"delayAfterAttack", 0.5f}, {"attackRange", 2}, {"damage", 3}});
    attack.attackLayerMask = LayerBit(kLayerPlayer);
    RegisterKind("Striker", {attack, State("rest", "Idle", "hit", {{"idleDuration", 100}})}, "hit");
    Enemy* e = Spawn("Striker", {0, 0, 1});
    Frames(1);
    const float t0 = Time::time();
    Seconds(0.2f);
    // The stun covers roughly 0.2 s to 2.2 s, so the strike due at 1 s falls inside it.
    e->Stun(2);
    FramesUntil([&] { return !hero->hits.empty(); }, 120);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_TRUE(e->enemyLogic->stunState->IsRunning());
    EXPECT_NEAR(Time::time() - t0, 1.f, 2.5f / 60.f);
    EXPECT_FLOAT_EQ(hero->hits[0].damage, 3);
    EXPECT_EQ(hero->hits[0].attacker, e);
}

TEST_F(EnemyStatesTest, JumpsTakeTheirDurationAndLandOnTheGround) {
    struct Case {
        std::string type;
        float endZ;  // hero at the origin, the jumper at z = 8
    };
    // A jump of 4 from z = 8 ends at 4 towards the hero and at 12 away from him.
    for (const Case& c : {Case{"JumpTowardsPlayer", 4}, Case{"JumpAwayFromPlayer", 12}}) {
        RegisterKind("Hopper", {State("hop", c.type, "rest", {{"jumpDistance", 4}, {"jumpDuration", 1}, {"jumpHeight", 2}}),
                                State("rest", "Idle", "hop", {{"idleDuration", 100}})},
                     "hop");
        Enemy* e = Spawn("Hopper", {0, 0, 8});
        float peak = 0;
        float landed = -1;
        Frames(1);
        const float t0 = Time::time();
        const float ground = e->enemyLogic->BodyPosition().y;  // where the agent stood it on the mesh
        auto sub = e->enemyLogic->events.onChangedState.SubscribeScoped([&] {
            if (Current(*e) == "rest") landed = Time::time() - t0;
        });
        FramesUntil([&] {
            // Height is sampled once a frame, so the real top may lie between two samples; the
            // tolerance on the peak allows for that.
            peak = std::max(peak, e->enemyLogic->BodyPosition().y);
            return landed >= 0;
        }, 200);
        EXPECT_NEAR(landed, 1.f, 2.5f / 60.f) << c.type;
        EXPECT_NEAR(peak, ground + 2.f, 0.01f) << c.type;
        const Vec3 end = e->enemyLogic->BodyPosition();
        EXPECT_NEAR(end.z, c.endZ, 1e-4f) << c.type;
        EXPECT_FLOAT_EQ(end.y, ground) << c.type;  // on the ground, not below it
        e->Hit(1000, false, false);
        Frames(40);
    }
}

TEST_F(EnemyStatesTest, DamageBoundToTheValuesGrowsWithTheLoops) {
    GameObject* boardGo = GameObject::Create("Board");
    auto* board = boardGo->AddComponent<MainBoard>();
    board->prLoopDamageMultiplier = 0.15f;
    // Two loops at 0.15 each give 1 + 2 * 0.15 = 1.3, the factor expected on the hit.
    board->loopCount = 2;
    Enemy* e = Spawn("Walker", {0, 0, 1.2f});
    FramesUntil([&] { return !hero->hits.empty(); }, 600);
    ASSERT_FALSE(hero->hits.empty());
    // Taken from the spawned enemy itself, so a change of the walker's damage in the content does
    // not break the test.
    const float damage = e->GetComponent<EnemyLogicValuesTest>()->damage;  // the walker's content figure
    EXPECT_FLOAT_EQ(hero->hits[0].damage, damage * 1.3f);
    EXPECT_EQ(hero->hits[0].attacker, e);
}

}  // namespace
}  // namespace tl
