// Enemies that end up beside or below their island, on a bare island of the real size (its top
// at y = 2, its mesh baked as the game bakes it) with the enemy kinds of the content and a
// stand-in hero at the island's +x edge. Beside the island an enemy could neither walk to the
// hero nor be reached by close weapons while staying nearer than the hero's stray range, and the
// island would never be cleared.
#include <gtest/gtest.h>
#include <cmath>
#include "engine/nav/NavAgent.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandController.h"
#include "game/islands/IslandEnemyGuard.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace tl::test {
namespace {

// Far from the fixture's arena floor, whose mesh must not be the nearest one.
constexpr Vec3 kIslandAt{100, 0, 0};
// The baked mesh stops 0.8 inside the face's edge (an agent's radius of 0.45 in whole 0.2 cells, and
// the rim cell).
constexpr float kMeshEdge = kIslandHalfSize - 0.8f;
constexpr float kCell = 0.05f;  // what the mesh's points may be off by

class IslandEnemyGuardTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        GameObject* root = GameObject::Create("Island");
        root->node().SetPosition(kIslandAt);
        island = root->AddComponent<IslandController>();
        NavBakeParams nav;
        nav.layers = LayerBit(kLayerGround);
        nav.agentRadius = 0.45f;
        island->surface = root->AddComponent<NavSurface>(nav);
        GameObject* face = GameObject::CreateChild(root->node(), "Face");
        face->SetLayer(kLayerGround);
        face->node().SetLocalPosition({0, kIslandTopHeight - 0.3f, 0});
        face->AddComponent<BoxCollider>()->size = {2 * kIslandHalfSize, 0.6f, 2 * kIslandHalfSize};
        ASSERT_TRUE(island->BuildNavigation());
        guard = root->AddComponent<IslandEnemyGuard>();
        MakeHero(World({3.5f, kIslandTopHeight, 0}), false);
    }

    static Vec3 World(const Vec3& local) { return kIslandAt + local; }
    static Vec3 Local(const Enemy& e) { return e.node().position() - kIslandAt; }
    // An enemy of the island, the way the island and the spawners make them: a child of it.
    Enemy* OnIsland(const std::string& kind, const Vec3& local) {
        GameObject* go = Resources::Instantiate(EnemyTemplateName(kind), World(local), math::Identity(), &island->node());
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (e) e->StartArena();
        return e;
    }
    std::vector<Enemy*> Live() const {
        std::vector<Enemy*> out;
        for (Enemy* e : Enemy::allEnemies)
            if (e && !e->IsDead()) out.push_back(e);
        return out;
    }
    static bool Running(const Enemy& e, const std::string& state) {
        const EnemyLogicStateBase* s = e.enemyLogic ? e.enemyLogic->currentState.get() : nullptr;
        return s && s->IsRunning() && s->gameObject()->name() == state;
    }

    IslandController* island = nullptr;
    IslandEnemyGuard* guard = nullptr;
};

TEST_F(IslandEnemyGuardTest, AnEnemyBesideTheIslandIsPutBackOnTheNearestPointOfItsMesh) {
    struct Case {
        const char* what;
        const char* kind;
        Vec3 at;      // island-local
        Vec3 backAt;  // where it stands again, island-local
    };
    const Case cases[] = {
        {"just past the edge", "Walker", {kIslandHalfSize + 1.5f, kIslandTopHeight, 1}, {kMeshEdge, kIslandTopHeight, 1}},
        // 11.45 from the mesh, beyond the 10 units an agent's snap looks; 12.3 from the hero.
        {"beyond the snap's reach", "Minion", {kIslandHalfSize + 11, kIslandTopHeight, 0}, {kMeshEdge, kIslandTopHeight, 0}},
        {"off a corner", "Archer", {kIslandHalfSize + 2, kIslandTopHeight, -kIslandHalfSize - 2},
         {kMeshEdge, kIslandTopHeight, -kMeshEdge}},
        {"a little below the top", "Walker", {-kIslandHalfSize - 3, kIslandTopHeight - 1.5f, 0},
         {-kMeshEdge, kIslandTopHeight, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = guard->putBack;
        Enemy* e = OnIsland(c.kind, c.at);
        ASSERT_TRUE(e);
        Frames(2);
        EXPECT_EQ(guard->putBack, before + 1);
        EXPECT_FALSE(e->IsDead());
        const Vec3 at = Local(*e);
        EXPECT_NEAR(at.x, c.backAt.x, kCell);
        EXPECT_NEAR(at.y, c.backAt.y, 0.1f);
        EXPECT_NEAR(at.z, c.backAt.z, kCell);
        // Where it stands now it stays.
        Frames(3);
        EXPECT_EQ(guard->putBack, before + 1);
        GameObject::DestroyImmediate(e->gameObject());
    }
}

TEST_F(IslandEnemyGuardTest, AMinionBeyondTheSnapsReachIsPutBackAndWalksToTheHero) {
    // 11.3 from the mesh and 12.4 from the hero: left there, it would chase with its agent off
    // every mesh, forever.
    MakeHero(World({2.9f, kIslandTopHeight, 0}), false);
    Enemy* minion = OnIsland("Minion", {kIslandHalfSize + 10.5f, kIslandTopHeight, 0});
    ASSERT_TRUE(minion);
    ASSERT_TRUE(FramesUntil([&] { return Running(*minion, "chase"); }, 120));
    Frames(2);
    EXPECT_TRUE(minion->enemyLogic->agent->isOnNavMesh());
    ASSERT_TRUE(FramesUntil([&] { return !hero->hits.empty(); }, 300)) << "it reached the hero";
    EXPECT_EQ(hero->hits[0].attacker, minion);
    EXPECT_EQ(guard->putBack, 1);
}

TEST_F(IslandEnemyGuardTest, TheMinionsASpawnerCallsAsItDiesPastTheEdgeArePutOnTheIsland) {
    // Struck down in the air 2.5 past the edge: its last call brings two minions up there,
    // 0.8 to either side and 0.6 on.
    Enemy* spawner = OnIsland("Spawner", {kIslandHalfSize + 2.5f, kIslandTopHeight, 0});
    ASSERT_TRUE(spawner);
    spawner->Hit(1e6f, false);
    ASSERT_TRUE(FramesUntil([&] { return Live().size() == 2; }, 60));
    Frames(2);
    EXPECT_EQ(guard->putBack, 2);
    for (Enemy* e : Live()) {
        const Vec3 at = Local(*e);
        EXPECT_NEAR(at.x, kMeshEdge, kCell);
        EXPECT_NEAR(at.z, 0.6f, kCell);
    }
}

TEST_F(IslandEnemyGuardTest, AJumperLandingPastTheEdgeIsPutBackOnlyOnceItHasLanded) {
    // 2.5 from the edge, 0.5 short of the hero: its leap of 3.92 ends 2.1 past the edge.
    Enemy* jumper = OnIsland("Jumper", {3.f, kIslandTopHeight, 0});
    ASSERT_TRUE(jumper);
    ASSERT_TRUE(FramesUntil([&] { return Local(*jumper).x > kIslandHalfSize + 0.5f; }, 180));
    EXPECT_TRUE(Running(*jumper, "leap"));
    EXPECT_EQ(guard->putBack, 0) << "a jump in flight is left alone";
    ASSERT_TRUE(FramesUntil([&] { return !Running(*jumper, "leap"); }, 60));
    Frames(1);
    EXPECT_EQ(guard->putBack, 1);
    EXPECT_NEAR(Local(*jumper).x, kMeshEdge, kCell);
    EXPECT_NEAR(Local(*jumper).z, 0, kCell);
}

TEST_F(IslandEnemyGuardTest, AnEnemyUnderTheIslandDiesDroppingNothingAndTheFightEnds) {
    int allDied = 0;
    ScopedSubscription done = EnemyController::OnAllEnemiesDied.SubscribeScoped([&] { ++allDied; });
    // A walker killed on the island drops its experience; the fallen ones drop nothing, and the
    // spawner's death calls nobody up.
    Enemy* killed = OnIsland("Walker", {0, kIslandTopHeight, 2});
    Enemy* fallenWalker = OnIsland("Walker", {2, kIslandTopHeight - 2.5f, 0});
    Enemy* fallenSpawner = OnIsland("Spawner", {kIslandHalfSize + 1, kIslandTopHeight - 6, 0});
    ASSERT_TRUE(killed && fallenWalker && fallenSpawner);
    killed->Hit(1e6f, false);
    const size_t dropped = rewards->pickups.size();
    EXPECT_EQ(dropped, 1u);
    Frames(2);
    EXPECT_TRUE(fallenWalker->IsDead());
    EXPECT_TRUE(fallenSpawner->IsDead());
    EXPECT_EQ(guard->removed, 2);
    EXPECT_EQ(guard->putBack, 0);
    EXPECT_EQ(rewards->pickups.size(), dropped);
    EXPECT_EQ(allDied, 1);
    Frames(60);
    EXPECT_TRUE(Live().empty()) << "no minion came up";
    EXPECT_EQ(EnemyController::EnemyCount(), 0);
}

TEST_F(IslandEnemyGuardTest, OnlyTheIslandsOwnEnemiesAreWatched) {
    // An enemy of the arena (another parent), off any mesh, is none of the island's business.
    Enemy* other = Spawn("Walker", World({kIslandHalfSize + 3, kIslandTopHeight - 5, 0}));
    ASSERT_TRUE(other);
    Frames(5);
    EXPECT_FALSE(other->IsDead());
    EXPECT_EQ(guard->putBack + guard->removed, 0);
}

}  // namespace
}  // namespace tl::test
