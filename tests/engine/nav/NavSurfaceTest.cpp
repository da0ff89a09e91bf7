// Baking surfaces from scene geometry and querying them: nearest points, ray casts, world-space
// bakes under a scaled node, several surfaces at once, bad parameters and empty geometry.
#include "NavFixture.h"
#include "engine/render/MeshRenderer.h"

namespace tl::test {
namespace {

using NavSurfaceTest = NavTest;

TEST_F(NavSurfaceTest, FloorWithBlockBakesAroundTheBlock) {
    NavSurface* s = Bake(Arena("Arena", {0, 0, 0}, true));
    ASSERT_TRUE(s->HasData());
    EXPECT_GT(s->polygonCount(), 0);
    EXPECT_EQ(NavMesh::Surfaces(), std::vector<NavSurface*>{s});

    NavHit hit;
    // Open floor: the point itself, on the floor's top.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0.3f, 5}, 1, &hit));
    EXPECT_NEAR(hit.position.x, 5, 1e-3);
    EXPECT_NEAR(hit.position.z, 5, 1e-3);
    EXPECT_NEAR(hit.position.y, 0, 0.15);
    EXPECT_NEAR(hit.distance, 0.3f, 0.15);
    // Inside the block there is no floor within 1; within 10 the nearest is the block's top
    // (walkable, but out of reach of the floor's agents).
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0.5f}, 1, &hit));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0.5f}, 10, &hit));
    EXPECT_NEAR(hit.position.y, 2, 0.15);
    // Beside the block the mesh keeps the agent radius clear of its face (2 + 0.5, and the
    // bake rounds the radius up to whole cells, and the block's own cells).
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 2.2f}, 1, &hit));
    EXPECT_NEAR(hit.position.z, 2.7f, 0.2f);
    EXPECT_NEAR(hit.position.y, 0, 0.15);
    // Near the floor's edge likewise, plus the edge cell (a ledge).
    ASSERT_TRUE(NavMesh::SamplePosition({9.9f, 0, 0}, 2, &hit));
    EXPECT_NEAR(hit.position.x, 9.3f, 0.15f);
    // Far off: nothing.
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 10, &hit));
}

TEST_F(NavSurfaceTest, RaysStopAtTheBlockAndTheEdge) {
    Bake(Arena("Arena", {0, 0, 0}, true));
    NavHit hit;
    // Straight at the block: stopped where the mesh ends, radius in front of its face.
    EXPECT_TRUE(NavMesh::Raycast({-6, 0, 0}, {6, 0, 0}, &hit));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -2.6f, 0.15f);
    EXPECT_NEAR(hit.position.z, 0, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    EXPECT_NEAR(hit.distance, 3.4f, 0.15f);
    // Beside the block: free all the way; the end point on the floor.
    EXPECT_FALSE(NavMesh::Raycast({-6, 0, 6}, {6, 0, 6}, &hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 6, 1e-3);
    EXPECT_NEAR(hit.position.y, 0, 0.15);
    // Out over the edge: stopped at the edge.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 6}, {0, 0, 30}, &hit));
    EXPECT_NEAR(hit.position.z, 9.3f, 0.15f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
    // From nowhere near a mesh: blocked where it starts.
    EXPECT_TRUE(NavMesh::Raycast({50, 0, 50}, {60, 0, 50}, &hit));
    EXPECT_EQ(hit.position, Vec3(50, 0, 50));
}

TEST_F(NavSurfaceTest, BakesInWorldSpaceUnderAScaledNode) {
    // A 2 x 2 plate scaled by 10 is a 20 x 20 floor.
    GameObject* root = GameObject::Create("Arena");
    Box("Plate", {0, -0.05f, 0}, {2, 0.1f, 2}, &root->node());
    root->node().SetLocalScale({10, 10, 10});
    NavSurface* s = Bake(root);
    ASSERT_TRUE(s->HasData());
    NavHit hit;
    ASSERT_TRUE(s->SamplePosition({9, 0, -9}, 0.5f, &hit));
    EXPECT_NEAR(hit.position.x, 9, 1e-3);
    EXPECT_FALSE(s->SamplePosition({11, 0, 0}, 0.5f, &hit));
}

TEST_F(NavSurfaceTest, LeavesOutMovingThingsTriggersAndOtherLayers) {
    GameObject* root = Arena("Arena", {0, 0, 0}, false);
    // A body standing on the floor, a trigger and a box on an excluded layer carve nothing.
    GameObject* crate = Box("Crate", {0, 1, 0}, {2, 2, 2}, &root->node());
    crate->AddComponent<Rigidbody>()->isKinematic = true;
    Box("Zone", {5, 1, 0}, {2, 2, 2}, &root->node())->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* marker = Box("Marker", {-5, 1, 0}, {2, 2, 2}, &root->node());
    marker->SetLayer(3);
    NavBakeParams p;
    p.layers = kAllLayers & ~LayerBit(3);
    Bake(root, p);
    NavHit hit;
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(5, 0, 0), Vec3(-5, 0, 0)}) {
        ASSERT_TRUE(NavMesh::SamplePosition(at, 0.3f, &hit)) << at.x;
        EXPECT_NEAR(Flat(hit.position, at), 0, 1e-3);
    }
}

TEST_F(NavSurfaceTest, RenderMeshesCanBeTheGeometry) {
    GameObject* root = GameObject::Create("Island");
    auto mesh = std::make_shared<Mesh>();
    // A 16 x 16 quad facing up.
    mesh->positions = {{-8, 0, -8}, {-8, 0, 8}, {8, 0, 8}, {8, 0, -8}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    GameObject* ground = GameObject::CreateChild(root->node(), "Ground");
    ground->AddComponent<MeshRenderer>(mesh, nullptr);
    NavBakeParams p;
    p.geometry = NavGeometry::Colliders;
    NavSurface* s = Bake(root, p);
    EXPECT_FALSE(s->HasData());  // no colliders there
    s->params.geometry = NavGeometry::RenderMeshes;
    ASSERT_TRUE(s->BuildNavMesh());
    NavHit hit;
    EXPECT_TRUE(s->SamplePosition({6, 0, 6}, 0.5f, &hit));
}

TEST_F(NavSurfaceTest, SeveralSurfacesAnswerForTheirOwnGround) {
    NavSurface* a = Bake(Arena("A", {0, 0, 0}, false));
    NavSurface* b = Bake(Arena("B", {100, 5, 0}, false));
    ASSERT_TRUE(a->HasData() && b->HasData());
    EXPECT_EQ(NavMesh::Surfaces().size(), 2u);
    NavHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({100, 5, 3}, 1, &hit));
    EXPECT_NEAR(hit.position.y, 5, 0.15);
    EXPECT_FALSE(a->SamplePosition({100, 5, 3}, 1, &hit));
    EXPECT_TRUE(NavMesh::Raycast({95, 5, 0}, {150, 5, 0}, &hit));
    EXPECT_NEAR(hit.position.x, 109.3f, 0.15f);

    b->RemoveData();
    EXPECT_FALSE(b->HasData());
    EXPECT_EQ(NavMesh::Surfaces(), std::vector<NavSurface*>{a});
    EXPECT_FALSE(NavMesh::SamplePosition({100, 5, 3}, 1, &hit));
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, 1, &hit));
    // Destroying the other one's object takes its mesh along.
    GameObject::Destroy(a->gameObject());
    Steps(1);
    EXPECT_TRUE(NavMesh::Surfaces().empty());
}

TEST_F(NavSurfaceTest, OutOfRangeParametersAreClampedAndNamed) {
    NavBakeParams p;
    p.agentRadius = 0;
    p.agentMaxSlope = 120;
    NavSurface* s = Bake(Arena("Arena", {0, 0, 0}, false), p);
    EXPECT_TRUE(s->HasData());
    EXPECT_TRUE(log->Contains("NavSurface 'Arena': agentRadius 0 is outside 0.05..10, using 0.05", LogLevel::Warning));
    EXPECT_TRUE(log->Contains("NavSurface 'Arena': agentMaxSlope 120 is outside 0..89, using 89", LogLevel::Warning));
}

TEST_F(NavSurfaceTest, NothingWalkableIsAnErrorAndLeavesNoMesh) {
    struct Case {
        const char* name;
        Vec3 size;
        float slopeDegrees;  // the plate's tilt about z
        const char* message;
    };
    const Case cases[] = {
        {"Empty", {0, 0, 0}, 0, "NavSurface 'Empty': no geometry to bake; it has no navigation mesh"},
        {"Steep", {20, 0.2f, 20}, 60, "NavSurface 'Steep': no walkable floor in the geometry; it has no navigation mesh"},
        {"Narrow", {0.6f, 0.2f, 20}, 0, "NavSurface 'Narrow': no walkable floor in the geometry; it has no navigation mesh"},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create(c.name);
        if (c.size.x > 0) {
            GameObject* plate = Box("Plate", {0, 0, 0}, c.size, &root->node());
            plate->node().SetEulerAngles({0, 0, c.slopeDegrees});
        }
        NavSurface* s = Bake(root);
        EXPECT_FALSE(s->HasData()) << c.name;
        EXPECT_TRUE(log->Contains(c.message, LogLevel::Error)) << c.name;
    }
    // Too many cells for the limit: refused with the size.
    NavBakeParams p;
    p.maxCellsPerSide = 50;
    NavSurface* big = Bake(Arena("Big", {0, 0, 0}, false), p);
    EXPECT_FALSE(big->HasData());
    EXPECT_TRUE(log->Contains("NavSurface 'Big': surface of 100x100 cells is larger than maxCellsPerSide 50", LogLevel::Error));
    EXPECT_TRUE(NavMesh::Surfaces().empty());
}

}  // namespace
}  // namespace tl::test
