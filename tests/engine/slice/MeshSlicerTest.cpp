/*
 * Cuts generated meshes with planes and checks that the halves are closed solids that add up to
 * the whole. The parameterised suite builds a mesh, proves it closed, takes its mass properties,
 * slices it, then puts each half through the same closed-surface check before looking at volumes,
 * centres and the cap. That order matters, because a volume means little for a mesh with holes.
 * The single tests at the end cover exact numbers for a cube, planes that miss or only touch,
 * planes made from three points, and a surface that was open to begin with.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include "engine/render/MeshBuilder.h"
#include "engine/slice/MeshSlicer.h"

namespace tl::test {
namespace {

// A ring round Y: `major` from the centre to the tube's middle, tube radius `minor`. The seam
// shares its vertices, so the surface is closed.
std::shared_ptr<Mesh> Torus(float major, float minor, int ringSegments, int tubeSegments) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i < ringSegments; ++i) {
        const float a = 2 * math::kPi * float(i) / float(ringSegments);
        const Vec3 dir(std::cos(a), 0, std::sin(a));
        for (int j = 0; j < tubeSegments; ++j) {
            const float b = 2 * math::kPi * float(j) / float(tubeSegments);
            const Vec3 n = dir * std::cos(b) + math::Up() * std::sin(b);
            m->positions.push_back(dir * major + n * minor);
            m->normals.push_back(n);
            // With the seam vertices shared, u runs back from 31/32 to 0 across the last strip of
            // a 32-segment ring.
            m->uvs.emplace_back(float(i) / float(ringSegments), float(j) / float(tubeSegments));
        }
    }
    // The modulo joins the last strip to the first in both directions: with 32 by 16 segments,
    // at(32, 16) is vertex 0 again.
    auto at = [&](int i, int j) { return uint32_t((i % ringSegments) * tubeSegments + (j % tubeSegments)); };
    for (int i = 0; i < ringSegments; ++i)
        for (int j = 0; j < tubeSegments; ++j) {
            // Outward: (b - a) x (c - a) along n.
            m->indices.insert(m->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            // Crosses the quad's diagonal in the opposite direction to the first triangle, as the
            // closed-surface check demands of each shared edge.
            m->indices.insert(m->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    m->MarkDirty();
    return m;
}

// Two arms 1 wide meeting at the origin, with the reflex corner at (1, 1). The outline's second
// coordinate ends up along z, which is how the case planes address it.
std::shared_ptr<Mesh> LShape() {
    return meshes::Extrusion({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 1);
}

// A base 3 by 1 with two legs, x from 0 to 1 and from 2 to 3, so a cut across z = 2.1 meets both
// legs and misses the base.
std::shared_ptr<Mesh> UShape() {
    return meshes::Extrusion({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 1);
}

// What is wrong with `mesh` as a closed surface: corners closer than 1e-5 are one point, and
// every edge between points must be used by exactly two triangles, once in each direction.
std::string ClosedSurfaceProblems(const Mesh& mesh) {
    // Flat-shaded meshes repeat a position for each normal, so edges can't be matched by raw
    // index. Each vertex takes the number of the first earlier one near it: a cube's 24 vertices
    // become 8 points. Comparing each pair is quadratic, so fixtures should stay small.
    std::vector<int> weld(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        weld[i] = int(i);
        for (size_t j = 0; j < i; ++j)
            if (glm::distance(mesh.positions[i], mesh.positions[j]) < 1e-5f) {
                // Takes the neighbour's own number, not j, so a whole group shares one number: if
                // 2 was joined to 0 and 5 is near 2, 5 also becomes 0.
                weld[i] = weld[j];
                break;
            }
    }
    // Counts uses of each edge by direction; (a, b) and (b, a) are separate keys.
    std::map<std::pair<int, int>, int> directed;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const int c[3] = {weld[mesh.indices[t]], weld[mesh.indices[t + 1]], weld[mesh.indices[t + 2]]};
        // A triangle with two corners welded into one has no area, and its edges would run to and
        // fro between the same points and upset the counts.
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
        for (int e = 0; e < 3; ++e) ++directed[{c[e], c[(e + 1) % 3]}];
    }
    std::string problems;
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        // Shows up as 1/0 for a hole beside the edge and 2/0 for two neighbours wound against each
        // other.
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count != 1 || reverse != 1)
            problems += "edge " + std::to_string(edge.first) + "-" + std::to_string(edge.second) + " used " +
                        std::to_string(count) + "/" + std::to_string(reverse) + "; ";
    }
    // Empty means closed. The numbers in the text are welded points, not necessarily the indices a
    // triangle used.
    return problems;
}

// One row of the suite. The mesh comes from a function so that it is built inside the test, not
// while the cases are being registered. A hole counts as an outline of its own in capLoops, so the
// flat torus cut expects 2.
struct SliceCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    SlicePlane plane;
    int capLoops;  // outlines the plane cuts
};

class SliceCases : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceCases, GiveTwoClosedHalvesThatAddUpToTheWhole) {
    const SliceCase& c = GetParam();
    auto mesh = c.build();
    // Stops here on a leaky fixture, whose failures below would otherwise look like the slicer's.
    ASSERT_EQ(ClosedSurfaceProblems(*mesh), "") << "the fixture itself is not closed";
    const MeshMassProperties whole = ComputeMassProperties(*mesh);
    const MeshSliceResult r = SliceMesh(*mesh, c.plane);
    ASSERT_TRUE(r.cut());
    EXPECT_EQ(r.capLoops, c.capLoops);
    EXPECT_EQ(r.openOutlines, 0);
    for (const Mesh* half : {r.negative.get(), r.positive.get()}) {
        std::string why;
        EXPECT_TRUE(half->Validate(&why)) << why;
        EXPECT_EQ(ClosedSurfaceProblems(*half), "") << half->name;
        // The cap comes as one extra submesh after the mesh's own; the cap checks below rely on it
        // being last.
        EXPECT_EQ(half->subMeshCount(), mesh->subMeshCount() + 1);
    }
    EXPECT_GT(r.negativeMass.volume, 0);
    EXPECT_GT(r.positiveMass.volume, 0);
    // Relative to the whole's volume, so large and small meshes are held to the same precision.
    EXPECT_NEAR(r.negativeMass.volume + r.positiveMass.volume, whole.volume, 1e-4f * whole.volume);
    // Masses balance about the whole's centre.
    const Vec3 combined = (r.negativeMass.centre * r.negativeMass.volume + r.positiveMass.centre * r.positiveMass.volume) /
                          (r.negativeMass.volume + r.positiveMass.volume);
    // For CubeLevel the halves give -0.2 * 0.6 + 0.3 * 0.4 = 0, the cube's own centre.
    EXPECT_NEAR(glm::distance(combined, whole.centre), 0.f, 1e-3f);
    EXPECT_LT(c.plane.SignedDistance(r.negativeMass.centre), 0);
    EXPECT_GT(c.plane.SignedDistance(r.positiveMass.centre), 0);
    // Each half stays on its side; its cap faces out of it, flat on the plane.
    for (const auto& [half, sign] : {std::pair{r.negative.get(), 1.f}, std::pair{r.positive.get(), -1.f}}) {
        // The sign turns the distance round for the positive half, so one comparison serves both.
        // The slack is for vertices lying on the plane itself.
        for (const Vec3& p : half->positions) EXPECT_LE(sign * c.plane.SignedDistance(p), 1e-4f);
        const SubMesh cap = half->GetSubMesh(half->subMeshCount() - 1);
        // Without it an empty cap would pass, as the loop would have nothing to check.
        ASSERT_GT(cap.indexCount, 0u);
        for (uint32_t k = cap.indexStart; k < cap.indexStart + cap.indexCount; ++k) {
            const uint32_t i = half->indices[k];
            EXPECT_NEAR(std::abs(c.plane.SignedDistance(half->positions[i])), 0.f, 1e-4f);
            // The negative half's material lies behind the plane, so its cap faces along the
            // normal; the positive half's cap faces against it.
            EXPECT_NEAR(glm::distance(half->normals[i], c.plane.normal * sign), 0.f, 1e-5f);
        }
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores. TorusFlat cuts at y = 0.01 because Torus puts
// whole rings of vertices at y = 0 (j = 0 and 8 of 16), and a cut through vertices is a different
// case.
INSTANTIATE_TEST_SUITE_P(
    Meshes, SliceCases,
    ::testing::Values(
        SliceCase{"CubeLevel", [] { return meshes::Box(); }, SlicePlane::FromPointNormal({0, 0.1f, 0}, {0, 1, 0}), 1},
        SliceCase{"CubeThroughCorners", [] { return meshes::Box(); }, SlicePlane::FromPointNormal({0.05f, 0, 0}, {1, 1, 1}), 1},
        SliceCase{"CubeSteep", [] { return meshes::Box({2, 1, 0.5f}); }, SlicePlane::FromPointNormal({0.3f, 0, 0}, {1, 0.2f, -0.3f}), 1},
        SliceCase{"SphereEquator", [] { return meshes::Sphere(1, 24, 16); }, SlicePlane::FromPointNormal({0, 0.013f, 0}, {0, 1, 0}), 1},
        SliceCase{"SphereTilted", [] { return meshes::Sphere(1, 24, 16); }, SlicePlane::FromPointNormal({0.2f, 0.1f, 0}, {0.3f, 1, -0.7f}), 1},
        SliceCase{"SphereNearTheTop", [] { return meshes::Sphere(1, 24, 16); }, SlicePlane::FromPointNormal({0, 0.85f, 0.02f}, {0.1f, 1, 0}), 1},
        // Diagonally past the inner corner: one outline on each arm.
        SliceCase{"LAcrossBothArms", LShape, SlicePlane::FromPointNormal({1.2f, 0, 1.2f}, {1, 0.1f, 1}), 2},
        // Level: one outline with the L's reflex corner in it.
        SliceCase{"LFlatFromAbove", LShape, SlicePlane::FromPointNormal({0, 0.1f, 0}, {0, 1, 0}), 1},
        SliceCase{"LTiltedFromAbove", LShape, SlicePlane::FromPointNormal({1, 0.05f, 1}, {0.1f, 1, -0.15f}), 1},
        // Across both legs of the U: two separate outlines.
        SliceCase{"UAcrossItsLegs", UShape, SlicePlane::FromPointNormal({0, 0, 2.1f}, {0.05f, 0, 1}), 2},
        // Through the ring's middle: an annulus (an outline and its hole).
        SliceCase{"TorusFlat", [] { return Torus(1, 0.35f, 32, 16); }, SlicePlane::FromPointNormal({0, 0.01f, 0}, {0, 1, 0}), 2},
        // Across the ring: two discs.
        SliceCase{"TorusAcross", [] { return Torus(1, 0.35f, 32, 16); }, SlicePlane::FromPointNormal({0.01f, 0, 0}, {1, 0, 0.1f}), 2}),
    [](const ::testing::TestParamInfo<SliceCase>& tc) { return std::string(tc.param.name); });

TEST(MeshSlicer, LevelCutOfACubeHasExactVolumesCentresAndPlanarCapUvs) {
    auto cube = meshes::Box();
    const MeshSliceResult r = SliceMesh(*cube, SlicePlane::FromPointNormal({0, 0.1f, 0}, {0, 1, 0}), {.capUvScale = 2});
    ASSERT_TRUE(r.cut());
    // The cube runs from -0.5 to 0.5, so the cut at 0.1 leaves 0.6 below and 0.4 above, centred at
    // (-0.5 + 0.1) / 2 = -0.2 and (0.1 + 0.5) / 2 = 0.3.
    EXPECT_NEAR(r.negativeMass.volume, 0.6f, 1e-5f);
    EXPECT_NEAR(r.positiveMass.volume, 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(r.negativeMass.centre, Vec3(0, -0.2f, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(r.positiveMass.centre, Vec3(0, 0.3f, 0)), 0.f, 1e-5f);
    // The sides keep the box's flat normals and its uvs; the cap's uvs span the cut at 2 per unit.
    const Mesh& below = *r.negative;
    // The cube has a single submesh, so the cap is number 1.
    const SubMesh cap = below.GetSubMesh(1);
    // Start inside out, so the first uv replaces both.
    Vec2 lo(1e9f), hi(-1e9f);
    for (uint32_t k = cap.indexStart; k < cap.indexStart + cap.indexCount; ++k) {
        lo = glm::min(lo, below.uvs[below.indices[k]]);
        hi = glm::max(hi, below.uvs[below.indices[k]]);
    }
    EXPECT_NEAR(glm::distance(lo, Vec2(0, 0)), 0.f, 1e-5f);
    // The cut is a 1 by 1 square, which at 2 per unit spans 0 to 2, measured from its lowest
    // corner.
    EXPECT_NEAR(glm::distance(hi, Vec2(2, 2)), 0.f, 1e-5f);
    const SubMesh sides = below.GetSubMesh(0);
    for (uint32_t k = sides.indexStart; k < sides.indexStart + sides.indexCount; ++k) {
        const Vec3 n = below.normals[below.indices[k]];
        // Adds up to 1 only for a unit normal along an axis; one blended between two faces, such
        // as (0.707, 0.707, 0), would give 1.414.
        EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.f, 1e-5f);
        const Vec2 uv = below.uvs[below.indices[k]];
        // Vertices made on the cut get uvs between those of the edge's ends, so they can't leave
        // the box's 0 to 1 range by more than rounding.
        EXPECT_TRUE(uv.x >= -1e-5f && uv.x <= 1 + 1e-5f && uv.y >= -1e-5f && uv.y <= 1 + 1e-5f);
    }
}

TEST(MeshSlicer, APlaneMissingOrTouchingTheMeshGivesOneSideOnly) {
    auto cube = meshes::Box();
    // The heights of 0.5 and -0.5 lie exactly on the cube's top and bottom faces: touching a face
    // counts as a miss, not as a cut with an empty half.
    struct Case {
        float height;
        bool below;  // the whole cube is on the negative side
    } cases[] = {{2, true}, {0.5f, true}, {-2, false}, {-0.5f, false}};
    for (const Case& c : cases) {
        const MeshSliceResult r = SliceMesh(*cube, SlicePlane::FromPointNormal({0, c.height, 0}, {0, 1, 0}));
        EXPECT_FALSE(r.cut()) << c.height;
        const std::shared_ptr<Mesh>& kept = c.below ? r.negative : r.positive;
        const std::shared_ptr<Mesh>& none = c.below ? r.positive : r.negative;
        ASSERT_TRUE(kept) << c.height;
        EXPECT_FALSE(none) << c.height;
        // Nothing is split and no cap is added, so the count and the volume of 1 are the cube's
        // own.
        EXPECT_EQ(kept->triangleCount(), cube->triangleCount());
        EXPECT_NEAR((c.below ? r.negativeMass : r.positiveMass).volume, 1.f, 1e-5f);
        EXPECT_EQ(r.capLoops, 0);
    }
}

TEST(MeshSlicer, PlaneFromThreePointsFacesAlongTheirWinding) {
    // (b - a) x (c - a) is (0, 0, 1) x (1, 0, 0) = (0, 1, 0), and the distance is the normal
    // dotted with a point, here 1.
    const SlicePlane p = SlicePlane::FromPoints({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_NEAR(glm::distance(p.normal, Vec3(0, 1, 0)), 0.f, 1e-6f);
    EXPECT_NEAR(p.distance, 1.f, 1e-6f);
    // Three equal points span no plane; the normal falls back to straight up, and the plane still
    // passes through the point.
    const SlicePlane degenerate = SlicePlane::FromPoints({0, 2, 0}, {0, 2, 0}, {0, 2, 0});
    EXPECT_EQ(degenerate.normal, Vec3(0, 1, 0));
    EXPECT_NEAR(degenerate.distance, 2.f, 1e-6f);
}

TEST(MeshSlicer, AnOpenSurfaceIsCutButItsOpenOutlineIsNotCapped) {
    auto plane = meshes::Plane({2, 2}, 2);
    // A flat sheet is cut along a line with two free ends, which can't close into a loop to fill.
    const MeshSliceResult r = SliceMesh(*plane, SlicePlane::FromPointNormal({0.1f, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(r.cut());
    EXPECT_EQ(r.capLoops, 0);
    EXPECT_GE(r.openOutlines, 1);
    // The cap's submesh is there even with nothing in it, so callers can address it by the same
    // index.
    EXPECT_EQ(r.negative->GetSubMesh(1).indexCount, 0u);
}

}  // namespace
}  // namespace tl::test
