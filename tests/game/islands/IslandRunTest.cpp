// A whole island run on the real game, headless and seeded, the test walking the hero (moved
// into each end zone and onto each new island) and playing the die popup: thirty islands, the
// campfire islands rested at, every other island's enemies struck down, and the last island's
// boss. The run ends won, at the game-over popup, with the next level unlocked.
#include <gtest/gtest.h>
#include "engine/ui/TextLabel.h"
#include "game/popups/CampfirePopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "tests/game/islands/IslandFixture.h"

namespace tl::test {
namespace {

using IslandRunTest = IslandTest;

TEST_F(IslandRunTest, ThirtyIslandsEndAtTheBossAndTheRunIsWon) {
    const int level = PlayerData::Levels::SelectedLevelIdx.value();
    StartIslands();
    int campfires = 0, elites = 0;
    std::string boss;
    while (islands->islandIdx <= IslandsManager::kMaxIslands) {
        const int idx = islands->islandIdx;
        ASSERT_TRUE(GoToNextIsland()) << "island " << idx;
        IslandController* island = islands->CurrentIsland();
        ASSERT_TRUE(island);
        const int done = completedCount;
        if (island->type == DiceSideType::Campfire) {
            ++campfires;
            ASSERT_TRUE(FramesUntil([&] { return PopupOpen("Campfire"); }, 120)) << "island " << idx;
            FindObjectOfType<CampfirePopup>()->ClickedRest();
        } else {
            if (island->type == DiceSideType::EliteCombat) ++elites;
            if (island->type == DiceSideType::BossCombat)
                for (const Ref<GameObject>& e : island->spawnedEnemies) boss = e ? e->name() : "";
            ASSERT_FALSE(island->spawnedEnemies.empty()) << "island " << idx;
            ASSERT_TRUE(KillAll()) << "island " << idx;
            if (island->type != DiceSideType::BossCombat) {
                ASSERT_TRUE(ChoosePerk()) << "island " << idx;
            }
        }
        ASSERT_TRUE(FramesUntil([&] { return completedCount > done; }, 300)) << "island " << idx;
        if (island->type == DiceSideType::BossCombat) break;
    }
    EXPECT_EQ(islands->islandIdx, IslandsManager::kMaxIslands);
    EXPECT_EQ(islands->islands.size(), static_cast<size_t>(IslandsManager::kMaxIslands + 1));  // and the start island
    EXPECT_EQ(islands->CurrentIsland()->type, DiceSideType::BossCombat);
    // Only the boss island and the one before it are still out.
    int shown = 0;
    for (const Ref<IslandController>& island : islands->islands) shown += island->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(boss.empty());
    EXPECT_GE(elites, 1) << "an elite side is added until one is thrown";
    EXPECT_GE(campfires, 1) << "a campfire side follows every elite island";
    EXPECT_FALSE(PlayerController::IsDead());
    ASSERT_TRUE(FramesUntil([&] { return PopupOpen("GameOver"); }, 120));
    const GameOverPopup* over = FindObjectOfType<GameOverPopup>();
    ASSERT_TRUE(over && over->bannerTitle);
    EXPECT_EQ(over->bannerTitle->text, "VICTORY");
    EXPECT_EQ(PlayerData::Levels::SelectedLevelIdx.value(), level + 1);
}

}  // namespace
}  // namespace tl::test
