/*
 * Runs the fight's read-outs as live objects: floating texts and enemy bars lent from pools, a
 * lightning chain, a pooled animated effect, and the bars of the board's hero figure. The tests
 * create an object, advance time with Frames at 60 frames a second, then look at its fields and
 * its pool. A pooled object is lent, shown for its lifetime and handed back, which empties
 * usedObjects and makes it inactive. The chain and the effect do not return themselves but call
 * the function given to Init. The board test uses GameTest, because it needs the loaded scenes.
 */
#include <gtest/gtest.h>
#include "engine/scene/Find.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLinks.h"
#include "game/hero/PlayerHealth.h"
#include "game/readout/CombatReadout.h"
#include "engine/render/LineRenderer.h"
#include "game/readout/AnimationEffectBasic.h"
#include "game/readout/FloatingText.h"
#include "game/readout/LightningChain.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/HeroReadout.h"
#include "game/readout/ReadoutBuilders.h"
#include "support/EngineFixture.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

class CombatReadoutTest : public EngineTest {
protected:
    // The engine is set up first, then the read-out is installed on it, so
    // CombatReadout::Instance() is there in each test.
    void SetUp() override {
        EngineTest::SetUp();
        InstallCombatReadout();
    }
};

TEST_F(CombatReadoutTest, AFloatingTextIsLentRisesFadesAndComesBack) {
    FloatingText* text = CombatReadout::LendFloatingText({1, 2, 3});
    ASSERT_NE(text, nullptr);
    auto* pool = CombatReadout::Instance()->floatingTexts();
    EXPECT_EQ(pool->usedObjects.size(), 1u);
    text->SetColor({0.2f, 1, 0.2f, 1});
    text->SetText("+5");
    EXPECT_EQ(text->text->text, "+5");
    // 75 frames are 1.25 s: the text has risen 1.5 from its start at y = 2, and its alpha has
    // dropped to a half.
    Frames(75);  // half of its 2.5 s
    EXPECT_NEAR(text->node().position().y, 2 + 1.5f, 0.06f);
    EXPECT_NEAR(text->text->color.a, 0.5f, 0.02f);
    EXPECT_EQ(text->text->color.g, 1.f) << "its colour is kept while it fades";
    // 155 frames in all, just past the 150 of its life.
    Frames(80);
    EXPECT_EQ(pool->usedObjects.size(), 0u);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // Back at the end of the unused copies: the oldest is lent first.
    ASSERT_FALSE(pool->unusedObjects.empty());
    EXPECT_EQ(pool->unusedObjects.back().get(), text);
    EXPECT_NE(CombatReadout::LendFloatingText({0, 0, 0}), text);
}

TEST_F(CombatReadoutTest, EveryEnemyGetsABarThatFollowsItAndGoesBackWhenItIsGone) {
    GameObject* go = GameObject::Create("Walker");
    go->node().SetPosition({2, 0, 5});
    Enemy* enemy = go->AddComponent<Enemy>();  // its creation shows a full bar
    Frames(1);
    HealthbarCanvas* bar = CombatReadout::BarOf(*enemy);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->model.get(), go);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 1.f);
    EXPECT_NEAR(bar->node().position().x, 2, 1e-5f);
    EXPECT_GT(bar->node().position().y, 0);
    auto* pool = CombatReadout::Instance()->bars();
    EXPECT_EQ(pool->usedObjects.size(), 1u);

    // A fill of a quarter, -1 for the health, and a crit of 9.5. The number is cut to 9, not
    // rounded, and PlainText leaves out the colour markup.
    EnemyHealthBar::Get().SetFill(*enemy, 0.25f, -1, 9.5f, false, true);
    EXPECT_EQ(CombatReadout::BarOf(*enemy), bar) << "one bar per enemy";
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0.25f);
    EXPECT_EQ(bar->damageTexts[0]->GetComponent<TextLabel>()->PlainText(), "9!");

    GameObject::Destroy(go);
    // The bar outlives its enemy until the last number has gone. A number lasts 2/3 s, or 40
    // frames, so it still shows now and is over after 45 more.
    Frames(2);
    EXPECT_EQ(pool->usedObjects.size(), 1u) << "its last number is still rising";
    Frames(45);
    EXPECT_EQ(pool->usedObjects.size(), 0u);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(CombatReadoutTest, AChainFollowsItsTargetsDropsTheGoneAndAsksBackAfterItsLife) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->node().SetPosition({0, 0, 0});
    b->node().SetPosition({4, 0, 0});
    auto* chain = BuildLightningChain()->GetComponent<LightningChain>();
    int returns = 0;
    // The callback only counts and never returns the chain, which is why the requests go on below.
    chain->Init([&] { ++returns; });
    chain->Setup({a, b});
    ASSERT_EQ(chain->lineRenderer->positionCount(), 2);
    // Setup puts the points on the targets themselves. The frame update then lifts them by 0.5, so
    // B at (5, 0, 0) gives the point (5, 0.5, 0).
    EXPECT_EQ(chain->lineRenderer->positions()[1], Vec3(4, 0, 0));
    b->node().SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(chain->lineRenderer->positions()[1], Vec3(5, 0.5f, 0));
    GameObject::Destroy(a);
    // A destroyed target loses its point while the chain lives on with the other one.
    Frames(2);
    ASSERT_EQ(chain->lineRenderer->positionCount(), 1);
    EXPECT_EQ(returns, 0);
    Frames(3 * 60);
    EXPECT_GE(returns, 1);
    const int before = returns;
    Frames(2);
    EXPECT_EQ(returns, before + 2) << "it asks every frame until it is returned";
}

TEST_F(CombatReadoutTest, AnAnimatedEffectAsksToBeReturnedAfterItsDuration) {
    Resources::RegisterTemplate("Test/Effect", [](Scene& scene) {
        GameObject* go = GameObject::Create("Effect", &scene);
        go->AddComponent<AnimationEffectBasic>()->returnDuration = 0.5f;
        return go;
    });
    Generics::ObjectPool<AnimationEffectBasic> pool({"Test/Effect", 1, nullptr, false});
    AnimationEffectBasic* fx = pool.GetObject();
    ASSERT_NE(fx, nullptr);
    // The effect's own request performs the return. With 0.5 s, or 30 frames, it is still lent
    // after 27 frames and back after 33.
    fx->Init([fx] { fx->ReturnToPool(); });
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Frames(27);
    EXPECT_EQ(pool.usedObjects.size(), 1u);
    Frames(6);
    EXPECT_EQ(pool.usedObjects.size(), 0u);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

// The board figure shows the hero's health and shield when a tile completes.
TEST_F(GameTest, TheBoardFigureBarsShowTheHeroHealthWhenATileCompletes) {
    SceneManager::LoadScene(0);
    // Loading scene 0 leads on to scene 1, where the board is; the wait is limited to 60 frames.
    ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1; }, 60));
    Frames(2);
    BoardHeroBars* bars = FindObjectOfType<BoardHeroBars>(true);
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(bars->health && bars->shield);
    EXPECT_EQ(bars->health->healtBarNumber->text, std::to_string(int(PlayerHealth::maxHealth())));
    EXPECT_FALSE(bars->shield->gameObject()->activeSelf()) << "no shield perk";

    // Changing the health does not touch the bars. They still show 1 until TileCompleted refreshes
    // them to a quarter, with the number rounded up.
    PlayerHealth::Health().value(PlayerHealth::maxHealth() / 4);
    MainBoard* board = MainBoard::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(bars->health->fill->fillAmount, 1.f) << "nothing refreshed yet";
    board->Tile(1)->TileCompleted();
    EXPECT_FLOAT_EQ(bars->health->fill->fillAmount, 0.25f);
    EXPECT_EQ(bars->health->healtBarNumber->text, std::to_string(int(std::ceil(PlayerHealth::maxHealth() / 4))));
    // The bars float over the figure.
    GameObject* figure = Active()->FindByName("Player");
    ASSERT_NE(figure, nullptr);
    Frames(1);
    EXPECT_NEAR(bars->health->node().position().x, figure->node().position().x, 1e-4f);
    EXPECT_GT(bars->health->node().position().y, figure->node().position().y + 1);
}

}  // namespace
}  // namespace tl::test
