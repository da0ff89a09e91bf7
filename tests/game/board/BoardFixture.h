#pragma once
// The board scene built from the real content, with scripted screens (popups close when the
// test says so) and a small run fixture behind the board's seams (coins, perks, health, the
// all-enemies-died event, an arena that only counts its loads and lootings).
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/board/ArenaSite.h"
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
    int perksReset = 0;
    int activePickups = 0;
    int coinsCollectedResets = 0;
    bool heroDead = false;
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
    bool IsHeroDead() override { return heroDead; }
    void ResetCoinsCollected() override { ++coinsCollectedResets; }

    static void Install(const std::shared_ptr<RunFixture>& run) {
        BoardPlayerData::Install(run);
        BoardPerks::Install(run);
        BoardHero::Install(run);
        BoardArena::Install(run);
    }
};

// The board's arena as the entry and exit see it: the nodes of a real arena, and a fight that
// only records that it was loaded and looted (the looting is over at once).
struct TestArenaCounts {
    int copies = 0, loads = 0, loots = 0;
    int lastDifficulty = -100;
};

class TestArena : public ArenaSite {
public:
    static inline TestArenaCounts counts;
    static constexpr const char* kRegular = "Test/Arena";
    static constexpr const char* kBoss = "Test/BossArena";

    void Awake() override { ++counts.copies; }
    void Load(int difficulty) override {
        ++counts.loads;
        counts.lastDifficulty = difficulty;
    }
    void LootArena(Callback done) override {
        ++counts.loots;
        if (done) done();
    }

    static void Register() {
        counts = {};
        for (const char* name : {kRegular, kBoss})
            Resources::RegisterTemplate(name, [boss = name == kBoss](Scene& scene) {
                GameObject* root = GameObject::Create(boss ? "TestBossArena" : "TestArena", &scene);
                auto* site = root->AddComponent<TestArena>();
                site->arenaGraphics = GameObject::CreateChild(root->node(), "arenaGraphics");
                site->tile = GameObject::CreateChild(site->arenaGraphics->node(), "tile");
                site->tile->node().SetLocalPosition({0, 0.15f, 0});
                site->playerSpawn = GameObject::CreateChild(root->node(), "playerSpawn");
                site->playerSpawn->node().SetLocalPosition({0, 2, -4});
                GameObject* cam = GameObject::CreateChild(root->node(), "arenaCamera");
                cam->node().SetLocalPosition({0, 26, -20});
                cam->node().LookAt(root->node().position());
                auto* camera = cam->AddComponent<Camera>();
                camera->fieldOfView = 50;
                camera->SetEnabled(false);
                site->arenaCamera = camera;
                return root;
            });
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
        TestArena::Register();
        BuildBoardScene(*SceneManager::GetActiveScene());
        Frames(1);  // the board's first run
        board = MainBoard::Instance();
        ASSERT_NE(board, nullptr);
        board->arena = TestArena::kRegular;
        board->bossArena = TestArena::kBoss;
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
        return FramesUntil([&] { return !screens->open.empty() || TestArena::counts.copies > arenaSeen_; }, maxFrames);
    }
    Vec3 HeroPosition() const { return PlayerMovement::Instance()->node().position(); }

    std::shared_ptr<RunFixture> runOwner = std::make_shared<RunFixture>();
    RunFixture& run = *runOwner;
    std::shared_ptr<ScriptedScreens> screens;
    MainBoard* board = nullptr;
    int arenaSeen_ = 0;
};

}  // namespace tl::test
