#pragma once
// The arena content and templates on the real engine (with physics), and a small stand-in for
// the hero and the enemies behind the arena's seam: it records what the arena starts and
// answers where the hero stands.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "engine/core/ContentReader.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaContent.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaLinks.h"
#include "game/board/BoardSeams.h"
#include "support/EngineFixture.h"

namespace tl::test {

struct LinksFixture : ArenaLinks {
    std::vector<std::string> started;  // "hero", or the enemy object's name
    std::set<const GameObject*> dead;
    Vec3 hero{0, 0, 0};

    void StartHero(GameObject&) override { started.push_back("hero"); }
    void StartEnemy(GameObject& e) override { started.push_back(e.name()); }
    bool IsEnemyDead(GameObject& e) override { return dead.count(&e) > 0; }
    bool HeroPosition(Vec3& out) override {
        out = hero;
        return true;
    }
    int RegisteredEnemyCount() override { return enemiesLeft; }
    int enemiesLeft = 0;
};

class ArenaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddModule<NavModule>();
        engine->AddModule<PhysicsModule>();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        ContentProblems problems;
        ASSERT_TRUE(LoadArenaContent(problems, nullptr)) << problems.First();
        RegisterArenaTemplates();
        // Stand-ins for the templates the arenas draw from.
        for (const char* name : {"Test/Hero", "Test/EnemyA", "Test/EnemyB"})
            Resources::RegisterTemplate(name, [name](Scene& scene) { return GameObject::Create(name, &scene); });
        UninstallBoardSeams();
        ArenaLinks::Install(fighters);
    }
    void TearDown() override {
        EngineTest::TearDown();
        UninstallBoardSeams();
    }

    // The regular arena, drawing from the stand-ins, at fight size as the board leaves it.
    ArenaController* FightArena(bool boss = false) {
        ArenaLayout layout = boss ? ArenaContent::Loaded()->bossArena : ArenaContent::Loaded()->arena;
        layout.playerTemplate = "Test/Hero";
        layout.enemyTemplates = {"Test/EnemyA", "Test/EnemyB"};
        GameObject* root = BuildArena(*SceneManager::GetActiveScene(), layout);
        auto* arena = root->GetComponent<ArenaController>();
        arena->arenaGraphics->node().SetLocalScale(Vec3(layout.GraphicsScale()));
        return arena;
    }

    std::shared_ptr<LinksFixture> fighters = std::make_shared<LinksFixture>();
};

}  // namespace tl::test
