// The rough hull kept for the collider of a cut half: its corners are points of the cloud, its
// triangles face out and hold the cloud (exactly for a box, within a small margin for a round
// surface), its size stays within the directions asked, and a flat cloud gives no triangles.
#include <gtest/gtest.h>
#include <algorithm>
#include "engine/render/MeshBuilder.h"
#include "engine/slice/ConvexOutline.h"

namespace tl::test {
namespace {

// The largest distance of a point outside any face, and whether every face faces away from `inside`.
float Outside(const ConvexOutline& hull, const std::vector<Vec3>& points, const Vec3& inside, bool* facingOut) {
    float worst = 0;
    *facingOut = true;
    for (size_t t = 0; t + 2 < hull.indices.size(); t += 3) {
        const Vec3 a = hull.vertices[hull.indices[t]], b = hull.vertices[hull.indices[t + 1]], c = hull.vertices[hull.indices[t + 2]];
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(n, inside - a) >= 0) *facingOut = false;
        for (const Vec3& p : points) worst = std::max(worst, glm::dot(n, p - a));
    }
    return worst;
}

TEST(ConvexOutline, HoldsTheCloudWithFewCornersTakenFromIt) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        size_t maxVertices;
        float margin;  // how far a point may stick out
    };
    std::vector<Vec3> box = meshes::Box({2, 1, 3})->positions;
    box.push_back({0.2f, 0.1f, -0.3f});  // an inner point is never a corner
    const Case cases[] = {
        {"box", box, 8, 1e-4f},
        {"sphere", meshes::Sphere(1, 32, 16)->positions, 64, 0.12f},
        {"cut sphere", [] {
             std::vector<Vec3> p;
             const auto sphere = meshes::Sphere(1, 46, 23);
             for (const Vec3& v : sphere->positions)
                 if (v.y <= 0.3f) p.push_back(v);
             return p;
         }(), 64, 0.12f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConvexOutline hull = RoughConvexHull(c.points);
        EXPECT_GE(hull.vertices.size(), 4u);
        EXPECT_LE(hull.vertices.size(), c.maxVertices);
        EXPECT_EQ(hull.indices.size() % 3, 0u);
        EXPECT_GE(hull.indices.size(), 12u);
        for (const Vec3& v : hull.vertices)
            EXPECT_TRUE(std::any_of(c.points.begin(), c.points.end(), [&](const Vec3& p) { return glm::distance(p, v) < 1e-3f; }));
        Vec3 centre(0);
        for (const Vec3& v : hull.vertices) centre += v / static_cast<float>(hull.vertices.size());
        bool facingOut = false;
        EXPECT_LE(Outside(hull, c.points, centre, &facingOut), c.margin);
        EXPECT_TRUE(facingOut);
    }
    const ConvexOutline box8 = RoughConvexHull(box);
    EXPECT_EQ(box8.vertices.size(), 8u);
}

TEST(ConvexOutline, AFlatCloudStaysInItsPlaneAndATinyOneHasNoTriangles) {
    const ConvexOutline flat = RoughConvexHull(meshes::Plane({2, 2}, 3)->positions);
    EXPECT_LE(flat.vertices.size(), 16u);
    for (const Vec3& v : flat.vertices) EXPECT_NEAR(v.y, 0, 1e-4f);
    for (const std::vector<Vec3>& points : {std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}, std::vector<Vec3>{}}) {
        const ConvexOutline hull = RoughConvexHull(points);
        EXPECT_TRUE(hull.indices.empty());
        EXPECT_LE(hull.vertices.size(), points.size());
    }
}

}  // namespace
}  // namespace tl::test
