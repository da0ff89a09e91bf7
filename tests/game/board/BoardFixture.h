#pragma once
// The board scene built from the real content, with scripted screens (popups close when the
// test says so) and a small run fixture behind the board's seams (coins, perks, health, the
// all-enemies-died event, arena entries that only count).
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/board/PlayerMovement.h"
#include "support/EngineFixture.h"

namespace tl::test {

class ScriptedScreens : public BoardScreens {
public:
    std::vector<std::string> calls;  // "OpenPopup:Armory", "ReadyToRoll", ...
    std::map<Popup, Callback> open;   // popups open now, with their onCloseAction
    std::map<Panel, bool> active;
    int readyToRoll = 0;
    std::optional<bool> gameOverWon;

    void OpenPanel(Panel p) override {
        for (auto& [k, v] : active) v = false;
        active[p] = true;
        calls.push_back("OpenPanel:" + PanelName(p));
    }
    void ClosePanel(Panel p, Callback cb) override {
        active[p] = false;
        calls.push_back("ClosePanel:" + PanelName(p));
        if (cb) cb();
    }
    bool IsPanelActive(Panel p) const override {
        auto it = active.find(p);
        return it != active.end() && it->second;
    }
    void OpenPopup(Popup p, Callback onClose) override {
        open.clear();  // one popup at a time
        open[p] = std::move(onClose);
        calls.push_back("OpenPopup:" + PopupName(p));
    }
    void OpenOverlay(Overlay o) override { calls.push_back("OpenOverlay:" + OverlayName(o)); }
    void ReadyToRoll() override {
        ++readyToRoll;
        calls.push_back("ReadyToRoll");
    }
    void SetGameOverWon(bool won) override { gameOverWon = won; }

    bool IsOpen(Popup p) const { return open.count(p) > 0; }
    // The player is done with the popup: it closes and runs its onCloseAction.
    bool Close(Popup p) {
        auto it = open.find(p);
        if (it == open.end()) return false;
        Callback cb = std::move(it->second);
        open.erase(it);
        if (cb) cb();
        return true;
    }
};

// One small run behind the saved-data, perks, hero and arena seams.
struct RunFixture : BoardPlayerData, BoardPerks, BoardHero, BoardArena {
    int coins = 0;
    int weaponPerks = 1;
    std::optional<float> passGo, hoarder;
    float health = 50, maxHealth = 100;
    std::vector<float> heals;
    int perksReset = 0, arenaEntries = 0, bossEntries = 0, arenaExits = 0;
    int activePickups = 0;
    Event<> allEnemiesDied;

    int Coins() override { return coins; }
    void SetCoins(int c) override { coins = c; }
    void AddCoins(int c) override { coins += c; }
    void SetSoundEnabled(bool) override {}
    void SetMusicEnabled(bool) override {}
    void ResetPerks() override { ++perksReset; }
    int WeaponPerkCount() override { return weaponPerks; }
    std::optional<float> PassGoMultiplier() override { return passGo; }
    std::optional<float> HoarderMultiplier() override { return hoarder; }
    void RecomputePerkEffects() override {}
    void RecomputeTalentEffects() override {}
    Event<>* PerksUpdated() override { return nullptr; }
    void PrepHealth() override {}
    void MarkHealthReset() override {}
    void IncreaseHealth(float f) override { heals.push_back(f); }
    float Health() override { return health; }
    float MaxHealth() override { return maxHealth; }
    float ShieldValue() override { return 0.f; }
    Event<>* AllEnemiesDied() override { return &allEnemiesDied; }
    void CleanupEnemies() override {}
    void ForceReturnPickups() override {}
    bool HasActivePickups() override { return activePickups > 0; }
    void CollectAllPickups() override {}
    void EnterArenaSimple(MainBoard&) override { ++arenaEntries; }
    void EnterBossArena(MainBoard&) override { ++bossEntries; }
    void ExitArena(MainBoard&, BoardArena::Callback done) override {
        ++arenaExits;
        if (done) done();
    }

    static void Install(const std::shared_ptr<RunFixture>& run) {
        BoardPlayerData::Install(run);
        BoardPerks::Install(run);
        BoardHero::Install(run);
        BoardArena::Install(run);
    }
};

class BoardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(LoadBoardContent(&error)) << error;
        UninstallBoardSeams();
        RunFixture::Install(runOwner);
        screens = std::make_shared<ScriptedScreens>();
        BoardScreens::Install(screens);
        BuildBoardScene(*SceneManager::GetActiveScene());
        Frames(1);  // the board's first run
        board = MainBoard::Instance();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        UninstallBoardSeams();
    }

    // Makes every tile an ordinary event tile except the given kinds, so a test controls
    // where armories and fights are.
    void Layout(std::map<int, TileType> kinds, TileType rest = TileType::PiggyBank) {
        for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : rest;
        for (auto [i, k] : kinds) board->Tile(i)->tileType = k;
    }
    // Steps frames until the hero has stopped and a popup or the arena is waiting.
    bool WaitForMoveEnd(int maxFrames = 2000) {
        return FramesUntil([&] { return !screens->open.empty() || run.arenaEntries + run.bossEntries > arenaSeen_; }, maxFrames);
    }
    Vec3 HeroPosition() const { return PlayerMovement::Instance()->node().position(); }

    std::shared_ptr<RunFixture> runOwner = std::make_shared<RunFixture>();
    RunFixture& run = *runOwner;
    std::shared_ptr<ScriptedScreens> screens;
    MainBoard* board = nullptr;
    int arenaSeen_ = 0;
};

}  // namespace tl::test
