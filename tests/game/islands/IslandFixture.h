#pragma once
// The island mode on the whole game, headless and seeded: the game scene with its island
// manager, the real island content, hero and enemies. The test plays the parts others build:
// it moves the hero (no walking yet), plays the die popup's throw (RollDice, then ConfirmIsland
// 1.1 s later) and strikes the enemies down.
#include <gtest/gtest.h>
#include <vector>
#include "engine/scene/Find.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerController.h"
#include "game/islands/EndZone.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandsManager.h"
#include "game/popups/PerkSelectPopup.h"
#include "game/screens/CanvasController.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {

class IslandTest : public GameTest {
protected:
    static constexpr int kPopupThrowFrames = 66;  // the die popup confirms 1.1 s after its throw

    void SetUp() override {
        GameTest::SetUp();
        SceneManager::LoadScene(0);
        ASSERT_TRUE(FramesUntil([&] { return Active()->buildIndex() == 1 && MainBoard::Instance(); }, 300));
        Frames(2);
        islands = IslandsManager::Instance();
        ASSERT_TRUE(islands);
        ready = IslandsManager::OnIslandReady.SubscribeScoped([this] { ++readyCount; });
        completed = IslandsManager::OnIslandCompleted.SubscribeScoped([this] { ++completedCount; });
    }
    void TearDown() override {
        ready.Reset();
        completed.Reset();
        GameTest::TearDown();
    }

    // The mode as the home panel's button starts it: the start island, the hero, the first
    // island prepared in front.
    void StartIslands() {
        islands->LoadFirstIsland();
        islands->StartLevel();
        Frames(2);
    }
    // The island whose end zone is open: the one before the prepared island.
    IslandController* Behind() const { return islands->previousIsland.get(); }
    GameObject* Hero() const { return islands->hero.get(); }
    void PutHero(const Vec3& world) {
        if (GameObject* h = Hero()) h->node().SetPosition(world);
    }
    // Puts the hero into the open end zone and lets physics see it there.
    void WalkIntoEndZone() {
        ASSERT_TRUE(Behind() && Behind()->endZone);
        PutHero(Behind()->endZone->node().position() + Vec3{0, 0.1f, 0});
        Frames(3);
    }
    bool WaitForDiePopup() {
        return FramesUntil([&] { return islands->diceRollOpen; }, 300);
    }
    // The die popup's throw and its confirmation.
    void ThrowDie() {
        islands->RollDice();
        Frames(kPopupThrowFrames);
        islands->ConfirmIsland();
    }
    // From the end zone to the next island's fight: true once its enemies have started (or
    // an island without a fight has been entered).
    bool GoToNextIsland() {
        WalkIntoEndZone();
        if (!WaitForDiePopup()) return false;
        ThrowDie();
        IslandController* next = islands->CurrentIsland();
        if (!next) return false;
        PutHero(next->node().TransformPoint({0, kPipHeight, -kIslandHalfSize + 0.8f}));
        const int before = readyCount;
        return FramesUntil([&] { return readyCount > before; }, 300);
    }
    bool PopupOpen(const std::string& name) const {
        for (const Ref<GameObject>& p : CanvasController::Instance()->popups)
            if (p && p->activeSelf() && p->name() == name) return true;
        return false;
    }
    static std::vector<Enemy*> LiveEnemies() {
        std::vector<Enemy*> out;
        for (Enemy* e : Enemy::allEnemies)
            if (e && !e->IsDead()) out.push_back(e);
        return out;
    }
    // Strikes every enemy down, and those they call up, until none stands.
    bool KillAll() {
        return FramesUntil([&] {
            const auto live = LiveEnemies();
            for (Enemy* e : live) e->Hit(1e6f, false);
            return live.empty() && EnemyController::EnemyCount() == 0;
        }, 600);
    }

    // The perk choice after an island fight: takes the first card (or the skip) until it closes.
    bool ChoosePerk() {
        if (!FramesUntil([&] { return PopupOpen("PerkSelect"); }, 120)) return false;
        return FramesUntil([&] {
            if (!PopupOpen("PerkSelect")) return true;
            if (auto* popup = FindObjectOfType<PerkSelectPopup>()) {
                popup->ClickedPerk(0);
                popup->Skip();
            }
            return false;
        }, 600);
    }

    IslandsManager* islands = nullptr;
    int readyCount = 0, completedCount = 0;
    ScopedSubscription ready, completed;
};

}  // namespace tl::test
