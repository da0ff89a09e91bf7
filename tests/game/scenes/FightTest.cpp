// Whole fights on the real engine, headless and seeded: the game's board, its arena, the real
// hero with its rock and the real enemies. A won fight ends in the perk choice and a flipped
// tile, a lost one in the game-over popup without a perk choice, and the boss ends the run.
#include <gtest/gtest.h>
#include "engine/core/Random.h"
#include "engine/scene/Find.h"
#include "engine/ui/TextLabel.h"
#include "game/arena/ArenaController.h"
#include "game/arena/Pickup.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/popups/GameOverPopup.h"
#include "game/screens/CanvasController.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

class FightTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneManager::LoadScene(0);
        ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1 && MainBoard::Instance(); }, 300));
        Frames(30);
        board = MainBoard::Instance();
        // Every tile an event tile but the fight on tile 1.
        for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : TileType::PiggyBank;
        board->Tile(1)->tileType = TileType::Combat;
        board->Tile(1)->combatStrength = 1;
    }
    ArenaController* Arena() const {
        return board && board->combatArena ? dynamic_cast<ArenaController*>(board->combatArena.get()) : nullptr;
    }
    // Waits until the arena's fight has started: hero and enemies made.
    bool WaitForTheFight() {
        return FramesUntil([&] { return Arena() && Arena()->player && !Arena()->enemies.empty() && PlayerController::IsReady(); }, 600);
    }
    void WeakenEnemies() {
        for (const Ref<GameObject>& e : Arena()->enemies)
            if (Enemy* enemy = e ? e->GetComponent<Enemy>() : nullptr) enemy->health = enemy->maxHealth = 0.5f;
    }
    bool PopupOpen(const std::string& name) const {
        for (const Ref<GameObject>& p : CanvasController::Instance()->popups)
            if (p && p->activeSelf() && p->name() == name) return true;
        return false;
    }
    std::string GameOverBanner() const {
        GameOverPopup* popup = FindObjectOfType<GameOverPopup>();
        return popup && popup->bannerTitle ? popup->bannerTitle->text : std::string();
    }
    // Taps the first live button of that name (a person taking the skip); false when none.
    bool TapNamed(const std::string& name) {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name() == name && b->isActiveAndEnabled() && b->IsInteractable()) {
                Input::InjectTap(UiAutomation::ScreenCenter(*b->gameObject()));
                Frames(3);
                return true;
            }
        return false;
    }
    MainBoard* board = nullptr;
};

TEST_F(FightTest, AWonFightEndsInThePerkChoiceAndTheTileFlipsWhenItCloses) {
    board->playerCurrentTile = 0;
    board->EnterArenaSimple();
    ASSERT_TRUE(WaitForTheFight());
    const size_t enemies = Arena()->enemies.size();
    EXPECT_TRUE(enemies == 3 || enemies == 4) << enemies;
    EXPECT_EQ(EnemyController::EnemyCount(), static_cast<int>(enemies));
    WeakenEnemies();
    // The rock strikes them down; their drops wait, then fly in; the crates open.
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Combat complete, zoom out!"); }, 60 * 60));
    EXPECT_FALSE(PlayerController::IsDead());
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("ExitArena!"); }, 60 * 20));
    EXPECT_FALSE(Pickup::HasActivePickups());
    EXPECT_GT(GameOverPopup::coinsCollected + BoardPlayerData::Get().Coins(), 0);
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen("PerkSelect"); }, 120));
    EXPECT_FALSE(board->Tile(1)->isFlipped);
    EXPECT_EQ(board->playerCurrentTile, 1);
    EXPECT_EQ(board->node().localScale(), Vec3(1));
    // The player skips the choice (once its opening lets taps through).
    ASSERT_TRUE(FramesUntil([&] { return !PopupOpen("PerkSelect") || (TapNamed("SkipButton") && false); }, 600));
    ASSERT_TRUE(FramesUntil([&] { return board->Tile(1)->isFlipped; }, 600));
    EXPECT_FALSE(EnemyController::OnAllEnemiesDied.HasSubscribers());
}

TEST_F(FightTest, ALostFightEndsInTheGameOverWithoutAPerkChoice) {
    PlayerHealth::Health().value(1.f);
    board->playerCurrentTile = 0;
    board->EnterArenaSimple();
    ASSERT_TRUE(WaitForTheFight());
    ASSERT_TRUE(FramesUntil([&] { return PlayerController::IsDead(); }, 60 * 60));
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen("GameOver"); }, 120));
    EXPECT_EQ(GameOverBanner(), "DEFEAT");
    // Whatever dies after the hero wins nothing.
    for (const Ref<GameObject>& e : Arena()->enemies)
        if (Enemy* enemy = e ? e->GetComponent<Enemy>() : nullptr) enemy->Hit(1000, false, false);
    Frames(120);
    EXPECT_FALSE(log->Contains("ExitArena!"));
    EXPECT_FALSE(PopupOpen("PerkSelect"));
    EXPECT_FALSE(board->Tile(1)->isFlipped);
}

TEST_F(FightTest, TheBossFightEndsTheRunWithAVictory) {
    board->loopCount = board->totalLoops;
    board->playerCurrentTile = 0;
    board->KeepMoving(0);
    ASSERT_TRUE(WaitForTheFight());
    ASSERT_EQ(Arena()->enemies.size(), 1u);
    const Enemy* boss = Arena()->enemies[0]->GetComponent<Enemy>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->enemyType, Enemy::EnemyType::Boss);
    EXPECT_NEAR(board->scalePivot->node().localScale().x, MainBoard::kBossBoardScale, 1e-5f);
    WeakenEnemies();
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen("GameOver"); }, 60 * 60));
    EXPECT_EQ(GameOverBanner(), "VICTORY");
    EXPECT_FALSE(PopupOpen("PerkSelect"));
}

}  // namespace
}  // namespace tl::test
