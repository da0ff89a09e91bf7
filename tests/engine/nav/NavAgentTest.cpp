// Agents on a real Detour crowd, one fixed step per frame: paths round an obstacle, arrival
// at the stopping distance, two agents passing each other, warps, the mesh rebuilt or removed
// under standing agents, and the handover to a rigid body and back.
#include <cmath>
#include <vector>
#include "NavFixture.h"

namespace tl::test {
namespace {

using NavAgentTest = NavTest;

// Inside the block's footprint grown by `margin`.
bool InBlock(const Vec3& p, float margin) { return std::abs(p.x) < 2 + margin && std::abs(p.z) < 2 + margin; }

TEST_F(NavAgentTest, WalksRoundTheBlockAndStops) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    NavAgentParams p;
    p.speed = 4;
    NavAgent* a = Agent("Walker", {-6, 0, 0}, p);
    ASSERT_EQ(a->state(), NavAgentState::OnMesh);
    ASSERT_TRUE(a->SetDestination({6, 0, 0.2f}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_NEAR(Flat(a->destination(), {6, 0, 0.2f}), 0, 1e-3);  // the mesh point there
    Steps(1);
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_TRUE(a->pathComplete());
    // Round the block: longer than the straight 12.
    EXPECT_GT(a->remainingDistance(), 12.5f);
    EXPECT_LT(a->remainingDistance(), 15.f);

    bool entered = false;
    float topSpeed = 0;
    const bool arrived = StepsUntil([&] {
        entered = entered || InBlock(a->node().position(), 0.3f);
        topSpeed = std::max(topSpeed, glm::length(a->velocity()));
        return a->remainingDistance() < 0.05f && glm::length(a->velocity()) < 0.01f;
    }, 500);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(entered);
    EXPECT_NEAR(topSpeed, 4, 0.05);
    EXPECT_NEAR(a->node().position().x, 6, 0.1);
    EXPECT_NEAR(a->node().position().z, 0.2f, 0.1);
    EXPECT_TRUE(a->hasPath());
    // Facing its last motion: from the block's corner down to the goal (yaw about 123).
    EXPECT_NEAR(a->node().eulerAngles().y, 123, 10);
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0);
}

TEST_F(NavAgentTest, ComesToRestAtTheStoppingDistance) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    struct Case {
        float stopping, speed, acceleration;
    };
    const Case cases[] = {{0, 3.5f, 8}, {1, 8, 8}, {3, 8, 20}, {2.5f, 2, 4}};
    for (const Case& c : cases) {
        NavAgentParams p;
        p.speed = c.speed;
        p.acceleration = c.acceleration;
        p.stoppingDistance = c.stopping;
        NavAgent* a = Agent("Walker", {-8, 0, -4}, p);
        ASSERT_TRUE(a->SetDestination({8, 0, 4}));
        ASSERT_TRUE(StepsUntil([&] { return a->hasPath() && glm::length(a->velocity()) < 1e-3f && a->remainingDistance() < 18; }, 1000)) << c.stopping;
        Steps(25);  // it stays
        const float left = Flat(a->node().position(), {8, 0, 4});
        EXPECT_NEAR(left, c.stopping, 0.1f + 0.02f * c.speed) << c.stopping;
        EXPECT_NEAR(a->remainingDistance(), left, 0.05f) << c.stopping;
        EXPECT_LT(glm::length(a->velocity()), 1e-3f) << c.stopping;
        GameObject::DestroyImmediate(a->gameObject());
    }
}

TEST_F(NavAgentTest, SpeedAndAccelerationChangesTakeHoldOnTheWay) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    NavAgentParams p;
    p.speed = 2;
    p.acceleration = 100;
    NavAgent* a = Agent("Walker", {-8, 0, 0}, p);
    ASSERT_TRUE(a->SetDestination({8, 0, 0}));
    Steps(20);
    EXPECT_NEAR(glm::length(a->velocity()), 2, 0.01);
    a->SetSpeed(6);
    Steps(1);  // 100 units/s² for 0.02 s: 2 more
    EXPECT_NEAR(glm::length(a->velocity()), 4, 0.05);
    Steps(2);
    EXPECT_NEAR(glm::length(a->velocity()), 6, 0.01);
    a->SetStopped(true);
    Steps(4);
    EXPECT_LT(glm::length(a->velocity()), 1e-3f);
    EXPECT_TRUE(a->hasPath());
    a->SetStopped(false);
    EXPECT_TRUE(StepsUntil([&] { return Flat(a->node().position(), {8, 0, 0}) < 0.05f; }, 300));
}

TEST_F(NavAgentTest, TwoAgentsPassEachOther) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    NavAgentParams p;
    p.speed = 3;
    NavAgent* a = Agent("A", {-6, 0, 0}, p);
    NavAgent* b = Agent("B", {6, 0, 0}, p);
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    ASSERT_TRUE(b->SetDestination({-6, 0, 0}));
    float closest = 100;
    const bool both = StepsUntil([&] {
        closest = std::min(closest, Flat(a->node().position(), b->node().position()));
        return Flat(a->node().position(), {6, 0, 0}) < 0.3f && Flat(b->node().position(), {-6, 0, 0}) < 0.3f;
    }, 800);
    EXPECT_TRUE(both);
    // Head-on, they side-step: never closer than their radii (0.5 + 0.5) by more than a little.
    EXPECT_GT(closest, 0.9f);
    EXPECT_LT(closest, 2.5f);  // they did meet on the way
}

TEST_F(NavAgentTest, ACrowdChasingAroundTheBlockStaysOnTheFloorAndApart) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    std::vector<NavAgent*> crowd;
    NavAgentParams p;
    p.speed = 6;
    p.stoppingDistance = 1;
    for (int i = 0; i < 25; ++i) {
        const float a = 2 * math::kPi * static_cast<float>(i) / 25;
        crowd.push_back(Agent("Chaser", {std::sin(a) * 8, 0, std::cos(a) * 8}, p));
        ASSERT_TRUE(crowd.back()->isOnNavMesh()) << i;
    }
    float worstOverlap = 0, worstOffFloor = 0;
    for (int step = 0; step < 500; ++step) {  // 10 s; the target circles the block
        const float t = static_cast<float>(step) * 0.02f;
        const Vec3 target(std::sin(t) * 5, 0, std::cos(t) * 5);
        for (NavAgent* a : crowd) a->SetDestination(target);
        Steps(1);
        for (size_t i = 0; i < crowd.size(); ++i) {
            const Vec3 at = crowd[i]->node().position();
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
            ASSERT_FALSE(InBlock(at, 0.2f)) << i << " at step " << step;
            NavHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(at, 1, &hit));
            worstOffFloor = std::max(worstOffFloor, hit.distance);
            for (size_t j = i + 1; j < crowd.size(); ++j)
                worstOverlap = std::max(worstOverlap, 1.f - Flat(at, crowd[j]->node().position()));
        }
    }
    EXPECT_LT(worstOffFloor, 0.15f);
    // Pressed together round the target they may touch, never pass through each other.
    EXPECT_LT(worstOverlap, 0.2f);
}

TEST_F(NavAgentTest, WarpsOntoTheMeshAndNowhereElse) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    NavAgent* a = Agent("Walker", {-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 6}));
    Steps(10);
    ASSERT_TRUE(a->Warp({5, 0.5f, -5}));
    EXPECT_NEAR(Flat(a->node().position(), {5, 0, -5}), 0, 1e-3);
    EXPECT_NEAR(a->node().position().y, 0, 0.15);
    EXPECT_FALSE(a->hasPath());
    Steps(5);
    EXPECT_NEAR(Flat(a->node().position(), {5, 0, -5}), 0, 1e-3);  // the warp dropped the path
    const Vec3 before = a->node().position();
    ASSERT_TRUE(a->SetDestination({5, 0, 5}));
    EXPECT_FALSE(a->Warp({40, 0, 0}));  // no mesh there: it stays, path and all
    EXPECT_EQ(a->node().position(), before);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->pathPending() || a->hasPath());
    EXPECT_EQ(log->Count("not near a navigation mesh"), 0);
    // Moving the object by hand takes the agent along; it goes on towards its destination.
    a->node().SetPosition({-5, 0.05f, 5});
    Steps(1);
    EXPECT_EQ(a->node().position(), Vec3(-5, 0.05f, 5));  // this step the hand wins
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->hasPath() || a->pathPending());
    Steps(1);
    EXPECT_GT(Flat(a->node().position(), {-5, 0, 5}), 0.f);
    EXPECT_LT(Flat(a->node().position(), {-5, 0, 5}), a->params().speed * 0.02f + 1e-4f);
}

// Moves its object along an arc each physics step for a second, as a jump does.
struct Hop : Component {
    Vec3 from{0, 0, 0}, to{0, 0, 0};
    float height = 2, time = 0;
    void FixedUpdate() override {
        if (time > 1) return;
        time += 0.02f;
        const float t = std::min(time, 1.f);
        node().SetPosition(math::Lerp(from, to, t) + Vec3(0, std::sin(t * math::kPi) * height, 0));
    }
};

TEST_F(NavAgentTest, AJumpWhileTheAgentIsOnKeepsItsArc) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    NavAgent* a = Agent("Jumper", {-5, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    Hop* hop = a->gameObject()->AddComponent<Hop>();
    hop->from = {-5, 0, 0};
    hop->to = {3, 0, 0};
    float top = 0;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        top = std::max(top, a->node().position().y);
    }
    EXPECT_GT(top, 1.99f);  // the arc's top, not pressed onto the floor
    EXPECT_TRUE(a->isOnNavMesh());
    Steps(3);  // landed: nobody moves it, the agent has it again
    EXPECT_NEAR(Flat(a->node().position(), {3, 0, 0}), 0, 0.05f);
    EXPECT_NEAR(a->node().position().y, 0, 0.15f);
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    EXPECT_TRUE(StepsUntil([&] { return Flat(a->node().position(), {6, 0, 0}) < 0.05f; }, 300));
}

TEST_F(NavAgentTest, OffTheMeshItWaitsAndSaysSo) {
    NavAgent* a = Agent("Lost", {0, 0, 0});
    EXPECT_EQ(a->state(), NavAgentState::OffMesh);
    EXPECT_TRUE(log->Contains("NavAgent 'Lost' is not near a navigation mesh; it waits off the mesh", LogLevel::Warning));
    EXPECT_FALSE(a->SetDestination({1, 0, 0}));
    EXPECT_FALSE(a->Warp({1, 0, 0}));
    Steps(3);
    EXPECT_EQ(a->velocity(), Vec3(0));
    // A surface baked under it takes it on.
    Bake(Arena("Arena", {0, 0, 0}, false));
    EXPECT_EQ(a->state(), NavAgentState::OnMesh);
    EXPECT_TRUE(a->SetDestination({3, 0, 0}));
    a->SetEnabled(false);
    EXPECT_EQ(a->state(), NavAgentState::Disabled);
    EXPECT_FALSE(a->hasPath());
}

TEST_F(NavAgentTest, RebuildingUnderWalkingAgentsKeepsThemGoing) {
    GameObject* root = Arena("Arena", {0, 0, 0}, true);
    NavSurface* s = Bake(root);
    NavAgent* a = Agent("A", {-6, 0, -6});
    NavAgent* b = Agent("B", {6, 0, 6});
    ASSERT_TRUE(a->SetDestination({6, 0, -6}));
    ASSERT_TRUE(b->SetDestination({-6, 0, 6}));
    Steps(30);
    // The block goes away and the floor is baked again mid-walk.
    GameObject::DestroyImmediate(root->node().Find("Block")->gameObject());
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_EQ(s->agentCount(), 2);
    EXPECT_TRUE(a->isOnNavMesh() && b->isOnNavMesh());
    EXPECT_TRUE(a->hasPath() || a->pathPending());
    EXPECT_TRUE(StepsUntil([&] {
        return Flat(a->node().position(), {6, 0, -6}) < 0.3f && Flat(b->node().position(), {-6, 0, 6}) < 0.3f;
    }, 600));
    // Where the block stood is floor now.
    NavHit hit;
    EXPECT_TRUE(s->SamplePosition({0, 0, 0}, 0.3f, &hit));
}

TEST_F(NavAgentTest, RemovingTheMeshUnderAgentsLeavesThemOffMesh) {
    NavSurface* s = Bake(Arena("Arena", {0, 0, 0}, false));
    NavAgent* a = Agent("A", {-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    Steps(20);
    const Vec3 where = a->node().position();
    s->RemoveData();
    EXPECT_EQ(a->state(), NavAgentState::OffMesh);
    EXPECT_EQ(a->surface(), nullptr);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), Vec3(0));
    Steps(10);
    EXPECT_EQ(a->node().position(), where);  // nobody moves it now
    // Baked again, it stands on it, and walks when told.
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    EXPECT_TRUE(StepsUntil([&] { return Flat(a->node().position(), {6, 0, 0}) < 0.3f; }, 400));
    // The surface's object destroyed under it: the same, and no crash at teardown.
    GameObject::Destroy(s->gameObject());
    Steps(2);
    EXPECT_EQ(a->state(), NavAgentState::OffMesh);
}

TEST_F(NavAgentTest, AgentsMoveOntoAnotherSurfaceBelowThem) {
    // Two overlapping floors: the upper island removed, its agents drop onto the lower one's
    // mesh if it lies within reach, else stand off the mesh.
    NavSurface* low = Bake(Arena("Low", {0, 0, 0}, false));
    NavSurface* high = Bake(Arena("High", {0, 1.5f, 0}, false));
    NavAgent* a = Agent("A", {0, 1.5f, 0});
    ASSERT_EQ(a->surface(), high);
    high->RemoveData();
    EXPECT_EQ(a->surface(), low);
    EXPECT_NEAR(a->node().position().y, 0, 0.15);
    EXPECT_EQ(low->agentCount(), 1);
}

TEST_F(NavAgentTest, TwoSurfacesKeepTheirOwnCrowds) {
    NavSurface* s1 = Bake(Arena("One", {0, 0, 0}, false));
    NavSurface* s2 = Bake(Arena("Two", {100, 0, 0}, false));
    NavAgent* a = Agent("A", {-5, 0, 0});
    NavAgent* b = Agent("B", {95, 0, 0});
    EXPECT_EQ(a->surface(), s1);
    EXPECT_EQ(b->surface(), s2);
    // A destination on the other island is off this agent's mesh reach: refused.
    EXPECT_FALSE(a->SetDestination({100, 0, 0}));
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    ASSERT_TRUE(b->SetDestination({105, 0, 0}));
    s1->RemoveData();
    EXPECT_EQ(a->state(), NavAgentState::OffMesh);
    EXPECT_TRUE(StepsUntil([&] { return Flat(b->node().position(), {105, 0, 0}) < 0.3f; }, 400));
    // Warp carries an agent across to the other surface's crowd.
    ASSERT_TRUE(a->Warp({102, 0, 3}));
    EXPECT_EQ(a->surface(), s2);
    EXPECT_EQ(s2->agentCount(), 2);
}

TEST_F(NavAgentTest, HandsOverToARigidBodyAndSnapsBack) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    GameObject* go = GameObject::Create("Enemy");
    go->node().SetPosition({-6, 0.5f, 0});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    go->AddComponent<SphereCollider>()->radius = 0.5f;
    NavAgentParams p;
    p.baseOffset = 0.5f;  // the sphere's centre above the floor
    auto* agent = go->AddComponent<NavAgent>(p);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    Steps(20);

    // Knocked away: the body takes over and flies.
    agent->SetEnabled(false);
    rb->SetKinematic(false);
    rb->SetVelocity({-3, 3, -3});
    Steps(5);
    EXPECT_GT(go->node().position().y, 0.7f);  // in the air, over the mesh
    EXPECT_TRUE(StepsUntil([&] { return rb->IsSleeping() || (go->node().position().y < 0.6f && std::abs(rb->velocity().y) < 0.05f); }, 400));

    // Back to walking: enabled where it lies, then snapped to the nearest mesh point within 10.
    rb->SetKinematic(true);
    agent->SetEnabled(true);
    NavHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(go->node().position() - Vec3(0, 0.5f, 0), 10, &hit));
    ASSERT_TRUE(agent->Warp(hit.position));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(go->node().position().y, 0.5f, 0.15);
    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    EXPECT_TRUE(StepsUntil([&] { return Flat(go->node().position(), {6, 0, 6}) < 0.3f; }, 600));
    // The kinematic body goes along with the object in the same step.
    EXPECT_NEAR(glm::distance(rb->body()->position(), go->node().position()), 0, 1e-4);
}

TEST_F(NavAgentTest, SnapFromOverTheEdgeFindsTheRim) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    NavAgent* a = Agent("Flung", {14, -3, 0});  // thrown past the rim, fallen below it
    EXPECT_EQ(a->state(), NavAgentState::OffMesh);
    NavHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(a->node().position(), 10, &hit));
    EXPECT_NEAR(hit.position.x, 9.3f, 0.25f);
    ASSERT_TRUE(a->Warp(hit.position));
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST_F(NavAgentTest, PathSearchesShareTheGlobalBudgetInTurn) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    // Steps until each agent's path round the block is found, under a budget per update.
    auto stepsToPaths = [&](int budget) {
        NavMesh::Settings().pathfindingIterationsPerFrame = budget;
        NavAgent* a = Agent("A", {-6, 0, 0.5f});
        NavAgent* b = Agent("B", {-6, 0, -0.5f});
        EXPECT_TRUE(a->SetDestination({6, 0, 0.5f}));
        EXPECT_TRUE(b->SetDestination({6, 0, -0.5f}));
        int first = -1, second = -1;
        for (int step = 1; step <= 200 && second < 0; ++step) {
            Steps(1);
            if (first < 0 && a->hasPath()) first = step;
            if (second < 0 && b->hasPath()) second = step;
            if (first < 0) {
                EXPECT_TRUE(a->pathPending());
            }
            if (second < 0) {
                EXPECT_TRUE(b->pathPending());
            }
        }
        GameObject::DestroyImmediate(a->gameObject());
        GameObject::DestroyImmediate(b->gameObject());
        return std::make_pair(first, second);
    };
    const auto plenty = stepsToPaths(100);
    EXPECT_EQ(plenty, std::make_pair(1, 1));
    const auto scarce = stepsToPaths(1);
    EXPECT_GT(scarce.first, 4);                  // one polygon per update: the search spans updates
    EXPECT_GT(scarce.second - scarce.first, 4);  // and the second's starts when the first's ends
    EXPECT_LT(scarce.second, 200);
    EXPECT_FALSE(log->Contains("pathfindingIterationsPerFrame"));
    NavMesh::Settings().pathfindingIterationsPerFrame = 0;
    Steps(1);
    EXPECT_TRUE(log->Contains("NavMesh settings: pathfindingIterationsPerFrame 0 is outside 1..100000, using 1", LogLevel::Warning));
}

TEST_F(NavAgentTest, GlobalSettingsAreCheckedWhenTheCrowdsTakeThem) {
    Bake(Arena("Arena", {0, 0, 0}, false));
    NavMesh::Settings().avoidancePredictionTime = 0;
    NavMesh::Settings().avoidanceIterations = 40;
    Steps(1);
    EXPECT_TRUE(log->Contains("NavMesh settings: avoidancePredictionTime 0 is outside 0.05..5, using 0.05", LogLevel::Warning));
    EXPECT_TRUE(log->Contains("NavMesh settings: avoidanceIterations 40 is outside 1..10, using 10", LogLevel::Warning));
    Steps(3);
    EXPECT_EQ(log->Count("NavMesh settings"), 2);  // once per change, not per step
    // A surface baked while they are out of range takes them checked too.
    log->Clear();
    Bake(Arena("Second", {100, 0, 0}, false));
    EXPECT_TRUE(log->Contains("NavMesh settings: avoidanceIterations 40 is outside 1..10, using 10", LogLevel::Warning));
}

TEST_F(NavAgentTest, OutOfRangeAgentValuesAreClamped) {
    NavAgentParams p;
    p.speed = -3;
    p.radius = 100;
    NavAgent* a = Agent("Odd", {0, 0, 0}, p);
    EXPECT_EQ(a->params().speed, 0);
    EXPECT_EQ(a->params().radius, 20);
    a->SetSpeed(std::nanf(""));
    EXPECT_EQ(a->params().speed, 0);
}

}  // namespace
}  // namespace tl::test
