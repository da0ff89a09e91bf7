// The fight's read-outs drawn by the GL renderer at 1080x1920: the board figure's bars over the
// board, then a staged fight (the real hero and enemy kinds on a floor) with their bars, damage
// numbers, a crit, bleed ticks and the hero's reach on the ground. Saves the shots under the
// build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <filesystem>
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyLinks.h"
#include "game/feedback/AudioUpdateModule.h"
#include "game/hero/PlayerController.h"
#include "game/readout/CombatReadout.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/HeroReadout.h"
#include "game/readout/RangeCircle.h"
#include "support/OffscreenGl.h"
#include "tests/game/scenes/GameShotsFixture.h"

namespace tl::test {
namespace {

using ReadoutShotsGl = GameShotsTest;

TEST_F(ReadoutShotsGl, BarsAndDamageNumbersOverTheBoardFigureAndAFight) {
    if (!Open(150)) GTEST_SKIP() << "no display";
    BoardHeroBars* boardBars = FindObjectOfType<BoardHeroBars>(true);
    ASSERT_NE(boardBars, nullptr);
    EXPECT_TRUE(boardBars->health->gameObject()->activeInHierarchy());
    const Image board = Shot("board_hero_bars.png");
    ASSERT_FALSE(board.empty());

    // A staged fight far from the board, seen by its own camera, without the board's panels.
    for (Camera* c : std::vector<Camera*>(Camera::All())) c->gameObject()->SetActive(false);
    for (Canvas* c : std::vector<Canvas*>(Canvas::All()))
        if (!c->IsWorldSpace()) c->gameObject()->SetActive(false);
    const Vec3 at{400, 0, 0};
    GameObject* camObj = GameObject::Create("Fight Camera");
    camObj->SetTag("MainCamera");
    camObj->node().SetPosition(at + Vec3(0, 11, -10.5f));
    camObj->node().LookAt(at + Vec3(0, 0.5f, 1.2f));
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 50;
    cam->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
    auto floorMat = std::make_shared<Material>("Lit", "floor");
    floorMat->SetColor({0.55f, 0.78f, 0.45f, 1});
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshRenderer>(meshes::Cylinder(9, 0.4f, 40, Color::White()), floorMat);
    floor->node().SetPosition(at + Vec3(0, -0.2f, 1));

    GameObject* hero = Resources::Instantiate("Hero/Player", at + Vec3(0, 0, -1.5f), math::Identity());
    ASSERT_NE(hero, nullptr);
    struct Spot {
        const char* kind;
        Vec3 offset;
    } spots[] = {{"Walker", {-2.6f, 0, 1.2f}}, {"Archer", {2.6f, 0, 1.4f}}, {"Elite", {0, 0, 3.2f}}, {"Jumper", {-1.2f, 0, -3.6f}}};
    std::vector<Enemy*> enemies;
    for (const Spot& s : spots) {
        GameObject* go = Resources::Instantiate(EnemyTemplateName(s.kind), at + s.offset, math::Euler(0, 180, 0));
        ASSERT_NE(go, nullptr) << s.kind;
        enemies.push_back(go->GetComponent<Enemy>());
    }
    Frames(2);
    // Hits in the last half second: plain hits, a crit, bleed ticks, and a blow to the hero.
    EnemyHealthBar& bars = EnemyHealthBar::Get();
    auto hit = [&](Enemy* e, float damage, bool dot, bool crit) {
        e->health = std::max(e->health - damage, 1.f);
        bars.SetFill(*e, e->health / e->maxHealth, -1, damage, dot, crit);
    };
    // Healthier than a first loop's enemies, so the numbers read as they do later in a run.
    for (Enemy* e : enemies) e->health = e->maxHealth = 40;
    PlayerController::registeredEnemyCount = [] { return 4; };
    hit(enemies[0], enemies[0]->maxHealth * 0.3f, false, false);
    Frames(10);
    hit(enemies[2], enemies[2]->maxHealth * 0.45f, false, true);
    hit(enemies[0], enemies[0]->maxHealth * 0.1f, true, false);
    Frames(6);
    hit(enemies[1], enemies[1]->maxHealth * 0.2f, false, false);
    hit(enemies[3], enemies[3]->maxHealth * 0.25f, false, true);
    Frames(4);
    hit(enemies[0], enemies[0]->maxHealth * 0.1f, true, false);
    PlayerController* fighter = hero->GetComponent<PlayerController>();
    ASSERT_NE(fighter, nullptr);
    fighter->Hit(6, nullptr);
    // The rock has no reach to draw; a club's (3 units) would be.
    fighter->rangeRadius = 3;
    Frames(8);
    PlayerController::registeredEnemyCount = nullptr;
    RangeCircle* ring = hero->GetComponentInChildren<RangeCircle>(true);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->radius, fighter->rangeRadius);
    EXPECT_EQ(ring->points.size(), 18u);
    for (Enemy* e : enemies) ASSERT_NE(CombatReadout::BarOf(*e), nullptr);
    const Image fight = Shot("fight_readout.png");
    ASSERT_FALSE(fight.empty());
    // The crit's number lies over the elite's bar, not on the sky.
    HealthbarCanvas* eliteBar = CombatReadout::BarOf(*enemies[2]);
    const Vec3 over = cam->WorldToScreenPoint(eliteBar->node().position());
    ASSERT_GT(over.z, 0);
    EXPECT_GT(over.x, 0);
    EXPECT_LT(over.x, 1080);
}

}  // namespace
}  // namespace tl::test
