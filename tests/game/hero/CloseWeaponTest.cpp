// The axe, the ball and chain, the daggers and the dash slice on the real engine, each from its
// shipped template: none has a perk identity; the axe's quarter-turn rule per blade; the ball's
// throw range, landing and return; the daggers' stab box and second hand; the dash's path on a
// baked navigation mesh, its single hit per enemy and the hero's invulnerability. Content
// files with a bad value are named with their field.
#include <cmath>
#include "engine/anim/AnimationController.h"
#include "engine/nav/NavModule.h"
#include "engine/render/LineRenderer.h"
#include "engine/nav/NavSurface.h"
#include "game/hero/Axe.h"
#include "game/hero/BallAndChain.h"
#include "game/hero/CloseWeaponsContent.h"
#include "game/hero/Daggers.h"
#include "game/hero/DashSlice.h"
#include "game/hero/WeaponRock.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

class CloseWeaponTest : public HeroTest {
protected:
    // The started hero holding only the weapon of `path` (its rock taken away).
    template <typename T>
    T* HeroWith(const char* path, PlayerController** heroOut = nullptr) {
        PlayerController* hero = AddHero();
        if (auto* rock = hero->gameObject()->GetComponentInChildren<WeaponRock>()) GameObject::DestroyImmediate(rock->gameObject());
        hero->weapons.clear();
        GameObject* go = Resources::Instantiate(path, &hero->node());
        T* weapon = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(weapon, nullptr) << path;
        if (weapon) hero->weapons.emplace_back(weapon);
        if (heroOut) *heroOut = hero;
        return weapon;
    }
    static size_t Hits(const Dummy* d) { return d->hits.size(); }
    static bool Stabbing(const Ref<GameObject>& hand) {
        const auto* anim = hand ? hand->GetComponent<AnimationController>() : nullptr;
        return anim && anim->IsInState("Stab");
    }
};

TEST_F(CloseWeaponTest, EveryTemplateBuildsItsWeaponWithoutAPerkIdentity) {
    struct Case {
        const char* path;
        float radius;  // from the shipped content
    };
    const Case cases[] = {
        {"Weapons/Axe", 3}, {"Weapons/BallAndChain", 6}, {"Weapons/Daggers", 3}, {"Weapons/DashSlice", 3}};
    for (const Case& c : cases) {
        GameObject* go = Resources::Instantiate(c.path);
        ASSERT_NE(go, nullptr) << c.path;
        auto* weapon = go->GetComponent<PlayerWeaponBase>();
        ASSERT_NE(weapon, nullptr) << c.path;
        EXPECT_STREQ(weapon->perkId(), "") << c.path;
        EXPECT_FLOAT_EQ(weapon->Radius(), c.radius) << c.path;
        GameObject::DestroyImmediate(go);
    }
    // No perk gives them: the catalogue's perk lookup knows none of their names.
    for (const char* id : {"Axe", "BallAndChain", "Daggers", "DashSlice"}) EXPECT_EQ(WeaponTemplateFor(id), "") << id;
}

TEST_F(CloseWeaponTest, ABadValueNamesItsFileAndField) {
    struct Case {
        const char* json;
        void (*read)(const ContentNode&, ContentProblems&);
        const char* field;
    };
    const auto axe = [](const ContentNode& n, ContentProblems&) { AxeTuning t; ReadAxeTuning(n, t); };
    const auto ball = [](const ContentNode& n, ContentProblems&) { BallAndChainTuning t; ReadBallAndChainTuning(n, t); };
    const auto daggers = [](const ContentNode& n, ContentProblems&) { DaggersTuning t; ReadDaggersTuning(n, t); };
    const auto dash = [](const ContentNode& n, ContentProblems&) { DashSliceTuning t; ReadDashSliceTuning(n, t); };
    const Case cases[] = {
        {R"({"baseDamage": 1, "rpm": 0, "range": 3, "swipeAngle": 45})", axe, "rpm"},  // would divide by 0
        {R"({"baseDamage": 1, "rpm": 1, "range": 3})", axe, "swipeAngle"},
        {R"({"baseDamage": 1, "attackTimeBetween": 2, "range": 3, "throwRange": -6})", ball, "throwRange"},
        {R"({"baseDamage": 1, "attackTimeBetween": 2, "range": 3, "throwRange": 6, "throwOutHeightCurve": 3})", ball,
         "throwOutHeightCurve"},
        {R"({"baseDamage": 1, "attackTimeBetween": 0, "width": 3, "length": 3})", daggers, "attackTimeBetween"},
        {R"({"baseDamage": 1, "attackTimeBetween": 1, "width": 3, "length": 3, "dualWield": "yes"})", daggers, "dualWield"},
        {R"({"baseDamage": "x", "attackTimeBetween": 2, "dashSpeed": 10, "range": 3})", dash, "baseDamage"},
        {R"({"baseDamage": 1, "attackTimeBetween": 2, "dashSpeed": 0, "range": 3})", dash, "dashSpeed"},
    };
    for (const Case& c : cases) {
        ContentProblems problems;
        c.read(ContentNode::Root(nlohmann::json::parse(c.json), "weapons/X.json", problems), problems);
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_NE(problems.First().find("weapons/X.json"), std::string::npos) << problems.First();
        EXPECT_NE(problems.First().find(c.field), std::string::npos) << problems.First();
    }
}

// Enemies straight ahead of the first blade's start (0 degrees) or behind it (180): a blade's
// 45-degree cone holds one for an eighth of a turn on each side, and the quarter-turn window
// (13 steps at rpm 1) keeps the two blades from striking it twice in a row.
TEST_F(CloseWeaponTest, TheAxeStrikesWhatItsBladesSweepAtMostOncePerQuarterTurn) {
    struct Case {
        bool dualWield;
        Vec3 enemy;
        int steps;
        size_t hits;
    };
    const Case cases[] = {
        {false, {0, 0, 2}, 50, 2},   // at the start of the turn and again at its end
        {true, {0, 0, 2}, 50, 3},    // the back blade strikes half a turn in
        {false, {0, 0, -2}, 50, 1},  // behind: only half a turn in
        {true, {0, 0, -2}, 50, 3},
        {false, {0, 0, 0}, 50, 4},   // always in the cone: four times a second
        {false, {0, 0, 0}, 100, 8},
        {false, {0, 0, 3.8f}, 50, 0},  // beyond the reach of 3 (capsule radius 0.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dualWield << " " << c.enemy.z << " " << c.steps);
        WeaponAxe* axe = HeroWith<WeaponAxe>("Weapons/Axe");
        axe->dualWield = c.dualWield;
        axe->OnWeaponsChanged();
        EXPECT_EQ(axe->dualWieldAxe->activeSelf(), c.dualWield);
        Dummy* enemy = AddEnemy(c.enemy, 1000);
        Steps(c.steps);
        EXPECT_EQ(Hits(enemy), c.hits);
        EXPECT_TRUE(std::all_of(enemy->weaponHits.begin(), enemy->weaponHits.end(), [](bool w) { return w; }));
        GameObject::DestroyImmediate(axe->owner()->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(CloseWeaponTest, TheAxeStandsStillWhileNoEnemyFights) {
    WeaponAxe* axe = HeroWith<WeaponAxe>("Weapons/Axe");
    Dummy* enemy = AddEnemy({0, 0, 0}, 1000);
    enemy->SetEnabled(false);  // in reach, but not among the fighting enemies
    Steps(30);
    EXPECT_EQ(Hits(enemy), 0u);
    EXPECT_FLOAT_EQ(axe->rotation, 0);
    enemy->SetEnabled(true);
    Steps(10);
    EXPECT_EQ(Hits(enemy), 1u);
    EXPECT_NEAR(axe->rotation, 0.2f, 1e-4f);  // ten steps at one turn a second
}

TEST_F(CloseWeaponTest, TheBallIsThrownOnlyWithinThrowRangeAndStrikesAroundWhereTheTargetStood) {
    struct Case {
        float targetDistance;
        bool thrown;
    };
    for (const Case& c : {Case{7, false}, Case{5, true}}) {
        SCOPED_TRACE(c.targetDistance);
        PlayerController* hero = nullptr;
        WeaponBallAndChain* weapon = HeroWith<WeaponBallAndChain>("Weapons/BallAndChain", &hero);
        const float reach = weapon->range;
        Dummy* target = AddEnemy({0, 0, c.targetDistance}, 1000);
        Dummy* beside = AddEnemy({reach - 0.8f, 0, c.targetDistance + 1}, 1000);  // farther from the hero
        Dummy* outside = AddEnemy({0, 0, c.targetDistance + reach + 1}, 1000);
        Steps(2);
        EXPECT_EQ(weapon->IsOut(0), c.thrown);
        Steps(20);  // 0.44 s: still in the air
        EXPECT_EQ(Hits(target), 0u);
        Steps(5);
        EXPECT_EQ(Hits(target), c.thrown ? 1u : 0u);
        EXPECT_EQ(Hits(beside), c.thrown ? 1u : 0u);
        EXPECT_EQ(Hits(outside), 0u);
        if (c.thrown) {
            EXPECT_NEAR(weapon->BallPosition(0).z, c.targetDistance, 0.05f);
            // Half a second on the ground, 0.35 s back, then it hangs from its node again.
            Steps(20);
            EXPECT_TRUE(weapon->IsOut(0));
            Steps(25);
            EXPECT_FALSE(weapon->IsOut(0));
            EXPECT_EQ(weapon->ball->node().parent(), &weapon->ballIdlePos->node());
            EXPECT_EQ(weapon->chain->positionCount(), 0);
        }
        for (Dummy* d : {target, beside, outside}) GameObject::DestroyImmediate(d->gameObject());
        GameObject::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(CloseWeaponTest, TheSecondBallFollowsAFifthIntoTheCooldownAndAnEndedHeroTakesThrownBallsAlong) {
    PlayerController* hero = nullptr;
    WeaponBallAndChain* weapon = HeroWith<WeaponBallAndChain>("Weapons/BallAndChain", &hero);
    weapon->dualWield = true;
    weapon->OnWeaponsChanged();
    EXPECT_TRUE(weapon->ballIdlePos2->activeSelf());
    Dummy* target = AddEnemy({0, 0, 4}, 1000);
    Steps(2);
    EXPECT_TRUE(weapon->IsOut(0));
    EXPECT_FALSE(weapon->IsOut(1));
    Steps(19);  // 0.42 s > 20% of 2 s
    EXPECT_TRUE(weapon->IsOut(1));
    EXPECT_TRUE(weapon->hasDoneAttack2);
    Steps(30);
    EXPECT_EQ(Hits(target), 2u);
    GameObject* ball = weapon->ball->gameObject();
    Ref<GameObject> ballRef(ball);
    GameObject::DestroyImmediate(hero->gameObject());
    EXPECT_FALSE(ballRef);
}

// The hero at the origin looking along -Z (where a new hero faces), the target ahead: the box
// reaches `length` ahead and `width` / 2 to each side (the dummies' capsules are 0.5 wide each way).
TEST_F(CloseWeaponTest, TheDaggersStabABoxTowardsTheTarget) {
    struct Case {
        Vec3 other;
        float rangeMultiplier;
        bool otherHit;
    };
    const Case cases[] = {
        {{1.2f, 0, -2.5f}, 1, true},
        {{2.3f, 0, -2}, 1, false},    // beside the box
        {{0, 0, -4.2f}, 1, false},    // beyond it
        {{0, 0, -4.2f}, 1.5f, true},  // a longer reach makes it 4.5 deep
        {{0, 0, 1.8f}, 1, false},     // behind the hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.x << " " << c.other.z << " x" << c.rangeMultiplier);
        PlayerController* hero = nullptr;
        WeaponDaggers* daggers = HeroWith<WeaponDaggers>("Weapons/Daggers", &hero);
        daggers->dualWield = false;
        daggers->attackRangeMultiplier = c.rangeMultiplier;
        daggers->OnWeaponsChanged();
        EXPECT_FALSE(daggers->sword2->activeSelf());
        EXPECT_FLOAT_EQ(daggers->sword1->node().localScale().x, c.rangeMultiplier);
        Dummy* target = AddEnemy({0, 0, -1.5f}, 1000);
        Dummy* other = AddEnemy(c.other, 1000);
        Steps(2);
        EXPECT_EQ(Hits(target), 1u);
        EXPECT_EQ(Hits(other), c.otherHit ? 1u : 0u);
        EXPECT_TRUE(Stabbing(daggers->sword1));
        for (Dummy* d : {target, other}) GameObject::DestroyImmediate(d->gameObject());
        GameObject::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(CloseWeaponTest, TheSecondDaggerStabsAFifthIntoTheCooldownAndHoldsTheClockAtHalfWhileItMisses) {
    WeaponDaggers* daggers = HeroWith<WeaponDaggers>("Weapons/Daggers");
    ASSERT_TRUE(daggers->dualWield);  // the shipped pair
    daggers->OnWeaponsChanged();
    EXPECT_TRUE(daggers->sword2->activeSelf());
    EXPECT_FLOAT_EQ(daggers->sword2->node().localScale().x, -1);  // the mirrored hand
    Dummy* target = AddEnemy({0, 0, -1.5f}, 1000);
    const float cooldown = daggers->attackTimeBetween;
    const int fifth = static_cast<int>(std::lround(cooldown * 0.2f / 0.02f));
    // The clock starts full, so both hands stab on the first step.
    Steps(1);
    EXPECT_EQ(Hits(target), 2u);
    Steps(fifth);
    EXPECT_EQ(Hits(target), 3u);
    EXPECT_TRUE(Stabbing(daggers->sword2));
    // Out of reach: the main hand misses and its clock runs on; back in reach, it stabs at once.
    target->node().SetPosition({0, 0, -6});
    Steps(static_cast<int>(std::lround(cooldown * 1.5f / 0.02f)));
    EXPECT_EQ(Hits(target), 3u);
    EXPECT_GT(daggers->lastAttackTime, cooldown);
    target->node().SetPosition({0, 0, -1.5f});
    Steps(2);  // its body follows in the next physics step
    EXPECT_EQ(Hits(target), 4u);
    // Out again: the second hand misses when it is due and holds the clock at half.
    target->node().SetPosition({0, 0, -6});
    Steps(fifth + 10);
    EXPECT_EQ(Hits(target), 4u);
    EXPECT_NEAR(daggers->lastAttackTime, cooldown * 0.5f, 1e-4f);
}

class DashSliceTest : public CloseWeaponTest {
protected:
    void SetUp() override {
        CloseWeaponTest::SetUp();
        engine->AddModule<NavModule>();
    }
    // A floor with its top at y = 0 from z = -10 to `farEdge`, 20 wide, baked.
    GameObject* Floor(float farEdge) {
        GameObject* root = GameObject::Create("Arena");
        GameObject* floor = GameObject::CreateChild(root->node(), "Floor");
        const float nearEdge = -10;
        floor->node().SetPosition({0, -0.5f, (nearEdge + farEdge) * 0.5f});
        floor->AddComponent<BoxCollider>()->size = {20, 1, farEdge - nearEdge};
        root->AddComponent<NavSurface>()->BuildNavMesh();
        return root;
    }
};

// The hero at the origin, the target 4 units ahead: the slice aims 2 units past it.
TEST_F(DashSliceTest, ASliceRunsPastTheTargetOnTheMeshHittingEachEnemyOnceWhileTheHeroTakesNoDamage) {
    struct Case {
        bool dualWield;
        float farEdge;     // of the floor, along +Z
        Vec3 end;          // where the last slice stops
        float tolerance;
        int maxSteps;      // 0.6 s per 6 units, and a step
    };
    const Case cases[] = {
        {false, 10, {0, 0, 6}, 0.05f, 31},       // 6 units in 0.6 s
        {false, 5, {0, 0, 4.3f}, 0.2f, 31},      // the mesh ends short of the floor's edge
        {true, 10, {6.25f, 0, 1.45f}, 0.1f, 66},  // then on through the next nearest enemy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dualWield << " " << c.farEdge);
        GameObject* arena = Floor(c.farEdge);
        PlayerController* hero = nullptr;
        WeaponDashSlice* dash = HeroWith<WeaponDashSlice>("Weapons/DashSlice", &hero);
        dash->dualWield = c.dualWield;
        Dummy* target = AddEnemy({0, 0, 4}, 1000);
        Dummy* beyond = AddEnemy({0.2f, 0, 5.3f}, 1000);  // on the way past the target
        Dummy* aside = AddEnemy({4.3f, 0, 1}, 1000);      // off the first slice's path, second nearest
        Steps(1);
        ASSERT_TRUE(dash->IsDashing());
        EXPECT_TRUE(hero->isInvulnerable);
        const float health = PlayerController::health();
        hero->Hit(5);
        EXPECT_FLOAT_EQ(PlayerController::health(), health);
        int steps = 1;
        while (dash->IsDashing() && steps <= c.maxSteps + 5) {
            Steps(1);
            ++steps;
        }
        EXPECT_LE(steps, c.maxSteps);
        EXPECT_NEAR(dash->SlicePoint().x, c.end.x, c.tolerance);
        EXPECT_NEAR(dash->SlicePoint().z, c.end.z, c.tolerance);
        EXPECT_FALSE(hero->isInvulnerable);
        EXPECT_FALSE(hero->isDoingUntnterruptable);
        EXPECT_EQ(Hits(target), 1u);
        EXPECT_EQ(Hits(beyond), 1u);
        EXPECT_EQ(Hits(aside), c.dualWield ? 1u : 0u);
        for (Dummy* d : {target, beyond, aside}) GameObject::DestroyImmediate(d->gameObject());
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(arena);
    }
}

}  // namespace
}  // namespace tl::test
