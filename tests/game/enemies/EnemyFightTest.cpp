// Enemies against the real hero (its template, its rock, its damage intake) on a baked floor:
// the enemies reach it through the arena's PlayerController, strike it once per strike, and a
// fight with a spawner runs to its end with every little one counted.
#include <gtest/gtest.h>
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSurface.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyValues.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyLogicStates.h"
#include "tests/game/enemies/ArenaFloor.h"
#include "tests/game/hero/HeroFixture.h"

namespace tl::test {
namespace {

class EnemyFightTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine->AddModule<NavModule>();
        ContentProblems problems;
        std::vector<TemplateRef> refs;
        LoadEnemyContent(problems, &refs);
        Resources::CheckTemplates(refs, problems);
        ASSERT_TRUE(problems.empty()) << problems.First();
        GameObject::Create("EnemyController")->AddComponent<EnemyController>();
        arena = MakeArenaFloor(30);
    }
    Enemy* Spawn(const std::string& kind, const Vec3& at) {
        GameObject* go = Resources::Instantiate(EnemyTemplateName(kind), at, math::Identity(), &arena->node());
        Enemy* e = go->GetComponent<Enemy>();
        e->StartArena();
        return e;
    }
    GameObject* arena = nullptr;
};

TEST_F(EnemyFightTest, AStrikeReachesTheRealHeroOnce) {
    PlayerController* hero = AddHero();
    ASSERT_NE(hero, nullptr);
    Enemy* walker = Spawn("Walker", {0, 0, 1.5f});
    walker->health = walker->maxHealth = 100000;  // the rock does not end it here
    auto* strike = walker->gameObject()->GetComponentInChildren<EnemyLogicAttack>(true);
    Frames(2);
    const float before = PlayerController::health();
    ASSERT_TRUE(strike->Strike());
    const float damage = walker->GetComponent<EnemyLogicValuesTest>()->damage;  // its content's figure
    EXPECT_FLOAT_EQ(PlayerController::health(), before - damage);  // the walker's damage, once
}

TEST_F(EnemyFightTest, AFightWithASpawnerRunsToItsEnd) {
    int allDied = 0;
    auto sub = EnemyController::OnAllEnemiesDied.SubscribeScoped([&] { ++allDied; });
    int deaths = 0, minions = 0;
    auto died = Enemy::OnEnemyDied.SubscribeScoped([&](Enemy& e) {
        ++deaths;
        minions += e.gameObject()->name() == "Minion";
    });
    PlayerController* hero = AddHero();
    ASSERT_NE(hero, nullptr);
    Spawn("Spawner", {0, 0, 7});
    ASSERT_TRUE(FramesUntil([&] { return allDied > 0 || PlayerController::IsDead(); }, 60 * 180));
    EXPECT_EQ(allDied, 1);
    EXPECT_FALSE(PlayerController::IsDead());
    EXPECT_GE(minions, 2);  // at least the two of its death
    EXPECT_EQ(deaths, minions + 1);
    EXPECT_EQ(EnemyController::EnemyCount(), 0);
    EXPECT_TRUE(Enemy::allEnemies.empty());
    Frames(120);
    EXPECT_EQ(allDied, 1);
}

}  // namespace
}  // namespace tl::test
