/*
 * Builds each procedural shape and checks the resulting mesh by measurement: array sizes, unit
 * normals, bounds, winding, texture coordinates and enclosed volume. A table of cases feeds one
 * parameterised test, so a new shape needs a new row with its expected size and volume. Separate
 * tests pin vertex counts, the die's pits, the outline shell, mesh validation, appending, normal
 * recalculation and bounds transforms. The signed volume helper ties several of them together,
 * since a wrongly wound part shows up there as missing or negative volume.
 */
#include <gtest/gtest.h>
#include <functional>
#include "engine/render/MeshBuilder.h"

namespace tl::test {
namespace {

// Signed volume by the divergence theorem: positive for a closed mesh whose front faces point
// out, which is what back-face culling needs.
float SignedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin, and their signed volumes add up to the
    // enclosed volume. For the 2 x 1 x 3 box the six faces give 1 each, so 6. Summing in double
    // keeps rounding small over many triangles.
    double v = 0;
    // Adding 2 to the unsigned index, instead of subtracting from the size, keeps an empty mesh
    // from wrapping round.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return float(v);
}

struct BuilderCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    Vec3 size;       // expected bounds size
    float volume;    // expected volume of the closed shape (0: open surface)
    // Absolute, and wider for round shapes because flat facets cut inside the true surface: a
    // 48-sided prism of radius 0.5 and height 2 holds about 0.0045 less than the cylinder's 1.571.
    float volumeTolerance;
};

class MeshBuilders : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilders, AreValidWithUnitOutwardNormalsAndExpectedBounds) {
    const BuilderCase& c = GetParam();
    auto mesh = c.build();
    std::string why;
    // Fatal on purpose: the loops below index the arrays directly, so a bad index has to end the
    // test here.
    ASSERT_TRUE(mesh->Validate(&why)) << why;
    ASSERT_GT(mesh->triangleCount(), 0);
    // Validate accepts a mesh without per-vertex arrays, so their presence is asserted separately.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.f, 1e-4);
    EXPECT_NEAR(glm::distance(mesh->bounds().size(), c.size), 0.f, 1e-3);
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0.f, 1e-3);
    // Every real triangle faces the way its vertex normals say.
    int flipped = 0;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], d = mesh->indices[i + 2];
        const Vec3 face = glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[d] - mesh->positions[a]);
        // A collapsed triangle has no direction to compare; the length here is twice its area.
        if (glm::length(face) < 1e-9f) continue;
        // Smooth normals differ from the flat face, so the sum of the three is used, and only the
        // sign matters.
        if (glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[d]) < 0) ++flipped;
    }
    EXPECT_EQ(flipped, 0);
    for (const Vec2& uv : mesh->uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
        EXPECT_GE(uv.y, -1e-5f);
        EXPECT_LE(uv.y, 1 + 1e-5f);
    }
    // The flipped count alone would pass a mesh whose normals and winding both point inwards; its
    // volume would come out negative and fail here.
    if (c.volume > 0) {
        EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volumeTolerance);
    }
}

constexpr float kPi = math::kPi;
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores. The die's sum works out to about 0.959 for the rounded box less 0.029 for the
// pits, so 0.931.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilders,
    ::testing::Values(
        BuilderCase{"Box", [] { return meshes::Box({2, 1, 3}); }, {2, 1, 3}, 6, 1e-4f},
        BuilderCase{"Slab", [] { return meshes::BevelledSlab({2, 0.4f, 2}, 0.1f, 4); }, {2, 0.4f, 2},
                    // the box less what the rounded edges and corners cut away
                    1.58f, 0.01f},
        BuilderCase{"SlabSharp", [] { return meshes::BevelledSlab({1, 0.2f, 1}, 0, 2); }, {1, 0.2f, 1}, 0.2f, 1e-4f},
        BuilderCase{"Sphere", [] { return meshes::Sphere(1, 48, 32); }, {2, 2, 2}, 4.f / 3 * kPi, 0.05f},
        BuilderCase{"Cylinder", [] { return meshes::Cylinder(0.5f, 2, 48); }, {1, 2, 1}, kPi * 0.25f * 2, 0.01f},
        BuilderCase{"Capsule", [] { return meshes::Capsule(0.5f, 3, 48); }, {1, 3, 1}, kPi * 0.25f * 2 + 4.f / 3 * kPi * 0.125f, 0.02f},
        BuilderCase{"Cone", [] { return meshes::Cone(1, 3, 64); }, {2, 3, 2}, kPi * 1 * 3 / 3, 0.02f},
        BuilderCase{"Plane", [] { return meshes::Plane({4, 2}, 3); }, {4, 0, 2}, 0, 0},
        BuilderCase{"Quad", [] { return meshes::Quad({2, 1}); }, {2, 1, 0}, 0, 0},
        // a concave L of area 3, clockwise on purpose: the builder winds it either way
        BuilderCase{"Extrusion",
                    [] { return meshes::Extrusion({{-1, -1}, {-1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, -1}}, 0.5f); },
                    {2, 0.5f, 2}, 1.5f, 1e-4f},
        // a box rounded by 0.13 (flat part 0.74) less 21 pits of radius 0.36 * 0.74 / 3 and
        // depth 0.05, each with a shallow cone at its floor
        BuilderCase{"Die", [] { return meshes::Die(1); }, {1, 1, 1},
                    0.74f * 0.74f * 0.74f + 6 * 0.74f * 0.74f * 0.13f + 3 * kPi * 0.13f * 0.13f * 0.74f +
                        4.f / 3 * kPi * 0.13f * 0.13f * 0.13f -
                        21 * kPi * 0.0888f * 0.0888f * (0.05f + 0.015f / 3),
                    0.01f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MeshBuilder, CountsFollowTheSubdivisions) {
    auto box = meshes::Box();
    // Six faces of four corners: a corner cannot be shared between faces because its normal
    // differs on each.
    EXPECT_EQ(box->vertexCount(), 24);
    EXPECT_EQ(box->triangleCount(), 12);
    auto plane = meshes::Plane({1, 1}, 4);
    // Four subdivisions a side give 5 x 5 vertices and 4 x 4 cells of two triangles.
    EXPECT_EQ(plane->vertexCount(), 25);
    EXPECT_EQ(plane->triangleCount(), 32);
    for (const Vec3& n : plane->normals) EXPECT_EQ(n, Vec3(0, 1, 0));
    auto sphere = meshes::Sphere(1, 8, 6);
    // The ninth column repeats the first, so the seam can carry both ends of the texture range.
    EXPECT_EQ(sphere->vertexCount(), 9 * 7);
    EXPECT_EQ(sphere->triangleCount(), 2 * 8 * 5);  // one triangle per quad at each pole
    auto quad = meshes::Quad();
    for (const Vec3& n : quad->normals) EXPECT_EQ(n, Vec3(0, 0, -1));
}

TEST(MeshBuilder, DieSidesCarryTheirPipsSunkInAndSumToSevenOpposite) {
    const float size = 1;
    const Color pip{0.1f, 0.1f, 0.12f, 1};
    auto die = meshes::Die(size, Color::White(), pip);
    const Vec3 axes[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // The one-pip side has to come first, because every later side is compared with the count it
    // sets.
    int perPip = 0, total = 0;  // axes[0] is the side with one pip
    for (const Vec3& axis : axes) {
        const int value = meshes::DieSideValue(axis);
        EXPECT_EQ(value + meshes::DieSideValue(-axis), 7);
        // Pit vertices of this side: pip-coloured, below its face, none standing out.
        int pits = 0;
        for (int i = 0; i < die->vertexCount(); ++i) {
            const float along = glm::dot(die->positions[i], axis);
            EXPECT_LE(along, size * 0.5f + 1e-5f);
            // The 0.4 limit separates this side's pits, whose deepest point is near 0.435, from
            // those on neighbouring sides, which stay within the flat half-width of 0.37.
            if (die->colors[i] == pip && along > size * 0.4f) ++pits;
        }
        if (value == 1) perPip = pits;
        total += value;
        EXPECT_GT(pits, 0);
        EXPECT_EQ(pits, value * perPip) << "side " << value;
    }
    EXPECT_EQ(total, 21);
    // The middle of the top side (value 1) is a pit: lower than the face around it.
    float centreHeight = 1;
    // Finds the lowest vertex on the upper half of the y axis. The starting height of 1 is above
    // the die, so finding none fails the check below.
    for (int i = 0; i < die->vertexCount(); ++i)
        if (std::abs(die->positions[i].x) < 1e-4f && std::abs(die->positions[i].z) < 1e-4f && die->positions[i].y > 0)
            centreHeight = std::min(centreHeight, die->positions[i].y);
    EXPECT_LT(centreHeight, size * 0.5f - 0.04f);
    EXPECT_EQ(meshes::DieSideValue({0, 1, 0}), 1);
    EXPECT_EQ(meshes::DieSideValue({0, 0, -1}), 3);
    // A tilted direction counts for the side it leans to most, here straight down.
    EXPECT_EQ(meshes::DieSideValue({0.2f, -0.9f, 0.1f}), 6);
    EXPECT_EQ(meshes::DieSideValue({0, 0, 0}), 0);
}

TEST(MeshBuilder, OutlineShellGrowsAlongTheNormalsAndTurnsInsideOut) {
    auto ball = meshes::Sphere(1, 24, 16, Color::White());
    auto shell = meshes::OutlineShell(*ball, 0.1f, {0, 0, 0, 1});
    ASSERT_TRUE(shell->Validate());
    ASSERT_EQ(shell->vertexCount(), ball->vertexCount());
    for (int i = 0; i < shell->vertexCount(); ++i) {
        EXPECT_NEAR(glm::length(shell->positions[i]), 1.1f, 1e-4f);
        EXPECT_EQ(shell->colors[i], Color(0, 0, 0, 1));
    }
    // Inside out: its front faces look inwards, so with back faces culled only its far side
    // shows, round the ball's silhouette.
    EXPECT_LT(SignedVolume(*shell), 0.f);
    // Growing the radius from 1 to 1.1 scales the volume by 1.331. Comparing with the faceted
    // ball, not the ideal sphere, keeps facet error out of it.
    EXPECT_NEAR(-SignedVolume(*shell), SignedVolume(*ball) * 1.1f * 1.1f * 1.1f, 0.02f);
}

TEST(Mesh, ValidateNamesTheFault) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2};
    EXPECT_TRUE(m.Validate());
    std::string why;
    // Each fault is introduced alone and undone before the next; here index 3 points past the
    // three positions.
    m.indices = {0, 1, 3};
    EXPECT_FALSE(m.Validate(&why));
    EXPECT_EQ(why, "an index is out of range");
    // Two indices do not make a whole triangle.
    m.indices = {0, 1};
    EXPECT_FALSE(m.Validate(&why));
    m.indices = {0, 1, 2};
    // A per-vertex array may be empty, but one colour for three vertices is refused.
    m.colors = {Color::White()};
    EXPECT_FALSE(m.Validate(&why));
    m.colors.clear();
    // The second range starts where the three indices end, so it reaches past them.
    m.subMeshes = {{0, 3}, {3, 3}};
    EXPECT_FALSE(m.Validate(&why));
    EXPECT_EQ(why, "a sub-mesh lies outside the indices");
}

TEST(Mesh, AppendTransformsKeepsWindingAndExtendsTheLastSubMesh) {
    Mesh m;
    m.Append(*meshes::Box());
    m.BeginSubMesh();
    // A mirroring transform must not turn the second box inside out.
    m.Append(*meshes::Box(), math::TRS({3, 0, 0}, math::Identity(), {-1, 1, 1}));
    ASSERT_TRUE(m.Validate());
    ASSERT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.GetSubMesh(0).indexCount, 36u);
    EXPECT_EQ(m.GetSubMesh(1).indexStart, 36u);
    EXPECT_EQ(m.GetSubMesh(1).indexCount, 36u);
    // Asking for a sub-mesh past the last one yields an empty range.
    EXPECT_EQ(m.GetSubMesh(2).indexCount, 0u);
    // Two unit boxes; a second box turned inside out would cancel the first and give 0.
    EXPECT_NEAR(SignedVolume(m), 2.f, 1e-4);
    EXPECT_NEAR(glm::distance(m.bounds().min(), Vec3(-0.5f)), 0.f, 1e-5);
    EXPECT_NEAR(glm::distance(m.bounds().max(), Vec3(3.5f, 0.5f, 0.5f)), 0.f, 1e-5);
    const uint64_t v = m.version();
    m.MarkDirty();
    EXPECT_GT(m.version(), v);
}

TEST(Mesh, RecalculatedNormalsAreUnitAndFaceOut) {
    auto box = meshes::Box();
    box->RecalculateNormals();
    for (size_t i = 0; i < box->normals.size(); ++i) {
        EXPECT_NEAR(glm::length(box->normals[i]), 1.f, 1e-5);
        // The box is centred on the origin, so an outward normal has a positive dot product with
        // its corner's position.
        EXPECT_GT(glm::dot(box->normals[i], box->positions[i]), 0.f);
    }
}

TEST(Bounds, TransformedCoversTheRotatedBox) {
    Bounds b{{1, 0, 0}, {1, 0.5f, 0.25f}};
    const Mat4 m = math::TRS({0, 2, 0}, math::Euler(0, 90, 0), {2, 2, 2});
    const Bounds t = b.Transformed(m);
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to
    // (0, 0, -2) and moves to (0, 2, -2).
    EXPECT_NEAR(glm::distance(t.center, Vec3(0, 2, -2)), 0.f, 1e-5);
    // The doubled extents (2, 1, 0.5) swap x and z under the quarter turn.
    EXPECT_NEAR(glm::distance(t.extents, Vec3(0.5f, 1, 2)), 0.f, 1e-5);
}

}  // namespace
}  // namespace tl::test
