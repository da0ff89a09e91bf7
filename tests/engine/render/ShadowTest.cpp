/*
 * Checks the projection used for shadow maps and the choice of what is drawn into them. The
 * parameterised part projects an area's corners into texels for several light directions, testing
 * coverage, depth order, use of the map and stability when the area moves. The fixture part runs
 * the headless renderer with a shadow-casting light and reads the gathered casters and the fitted
 * area from the last frame.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "support/EngineFixture.h"
#include "RenderTestScene.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace tl::test {
namespace {

// Where a world point lands in a shadow map of `size` texels, in texels.
Vec3 InTexels(const Mat4& viewProj, const Vec3& p, int size) {
    // After the divide by w, x and y run from -1 to 1 and are mapped to 0 to size, so 0 lands on
    // texel 512 of 1024. Depth is left in -1 to 1.
    const Vec4 c = viewProj * Vec4(p, 1);
    return {(c.x / c.w * 0.5f + 0.5f) * size, (c.y / c.w * 0.5f + 0.5f) * size, c.z / c.w};
}

// The direction is the way the light travels, and the area is given as centre and half extents.
struct ShadowCase {
    const char* name;
    Vec3 direction;
    Bounds area;
};

class ShadowProjection : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowProjection, CoversTheAreaAndSnapsToWholeTexels) {
    const ShadowCase& c = GetParam();
    const int size = 1024;
    const Mat4 vp = ShadowViewProjection(c.direction, c.area, size);
    const Vec3 mn = c.area.min(), mx = c.area.max();
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose minimum or maximum per axis, so i = 5 is the corner with
        // maximum x, minimum y and maximum z.
        const Vec3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        const Vec3 t = InTexels(vp, corner, size);
        EXPECT_GT(t.x, 0) << "corner " << i;
        EXPECT_LT(t.x, size) << "corner " << i;
        EXPECT_GT(t.y, 0) << "corner " << i;
        EXPECT_LT(t.y, size) << "corner " << i;
        EXPECT_GT(t.z, -1) << "corner " << i;
        EXPECT_LT(t.z, 1) << "corner " << i;
        nearest = std::min(nearest, t.z);
        farthest = std::max(farthest, t.z);
    }
    // Depth grows along the light: what the light meets first has the smaller depth.
    const Vec3 towardsLight = c.area.center - math::Normalize(c.direction) * 0.5f * glm::length(c.area.extents);
    // The compared point lies upstream of the centre, so the light reaches it first.
    EXPECT_LT(InTexels(vp, towardsLight, size).z, InTexels(vp, c.area.center, size).z);

    // The map is laid over most of its texels (not a loose sphere around the box).
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        const Vec3 t = InTexels(vp, corner, size);
        lo = std::min({lo, t.x, t.y});
        hi = std::max({hi, t.x, t.y});
    }
    // The span is taken over both axes together and must pass 921.6 texels, so an area narrow
    // along one axis can still pass.
    EXPECT_GT(hi - lo, size * 0.9f);

    // Moving the area by a fraction of a texel moves a fixed world point by whole texels only,
    // so shadow edges do not crawl.
    const Vec3 fixedPoint = c.area.center + Vec3(0.123f, 0.05f, -0.07f);
    const Vec3 before = InTexels(vp, fixedPoint, size);
    // The shifts run from a fraction of a texel to several: for the area 4 units wide, a texel is
    // about 0.004 units.
    for (float shift : {0.0003f, 0.002f, 0.011f, 0.05f}) {
        Bounds moved = c.area;
        moved.center += Vec3(shift, 0, shift * 0.7f);
        const Vec3 after = InTexels(ShadowViewProjection(c.direction, moved, size), fixedPoint, size);
        const Vec2 d{after.x - before.x, after.y - before.y};
        // Any whole number passes, zero included; only a fractional step would make edges shimmer.
        EXPECT_NEAR(d.x, std::round(d.x), 2e-3f) << "shift " << shift;
        EXPECT_NEAR(d.y, std::round(d.y), 2e-3f) << "shift " << shift;
    }
}

// Straight down runs parallel to the y axis, where a view basis built with y as its up vector
// would collapse.
INSTANTIATE_TEST_SUITE_P(
    Lights, ShadowProjection,
    ::testing::Values(ShadowCase{"SlantedOverABoard", {0.4f, -0.77f, -0.5f}, {{0, 1, 0}, {6.4f, 1.6f, 6.4f}}},
                      ShadowCase{"StraightDown", {0, -1, 0}, {{3, 0, -2}, {2, 0.5f, 1}}},
                      ShadowCase{"Sideways", {1, 0, 0}, {{0, 0, 0}, {1, 2, 3}}}),
    [](const auto& test) { return std::string(test.param.name); });

class ShadowCasters : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        renderer = engine->AddModule<NullRenderer>(engine->platform(), NullRendererOptions{.gatherFrames = true});
        MakeCamera({0, 0, -10});
        GameObject* sun = GameObject::Create("Sun");
        sun->node().SetRotation(math::LookRotation({0, -1, 0.2f}));
        light = sun->AddComponent<Light>();
        light->shadows = true;
    }
    // Sorted by name, so the tests do not depend on the order in which casters were gathered.
    std::vector<std::string> Casters() const {
        std::vector<std::string> names;
        for (const DrawItem& d : renderer->lastFrame().shadowCasters) names.push_back(d.renderer->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    NullRenderer* renderer = nullptr;
    Light* light = nullptr;
};

TEST_F(ShadowCasters, AreTheOpaqueCastersInOrOutOfViewAndFitTheMapWhenNoAreaIsSet) {
    MakeBox({0, 0, 0}, nullptr, "InView");
    // Outside the camera's view, yet its shadow could still fall into it, so it has to be kept as
    // a caster.
    MakeBox({0, 0, -30}, nullptr, "BehindTheCamera");
    MakeBox({2, 0, 0}, nullptr, "NoShadow")->castShadows = false;
    auto glass = std::make_shared<Material>("Lit");
    glass->blend = BlendMode::AlphaBlend;
    MakeBox({-2, 0, 0}, glass, "Glass");
    Frames(1);
    EXPECT_EQ(Casters(), (std::vector<std::string>{"BehindTheCamera", "InView"}));
    const LightState& l = renderer->lastFrame().light;
    EXPECT_TRUE(l.shadows);
    // The fitted area is the union of the two casters' unit boxes, from z = -30.5 to 0.5. The
    // boxes at x = 2 and x = -2 cast nothing and so do not widen it.
    EXPECT_NEAR(glm::distance(l.shadow.area.min(), Vec3(-0.5f, -0.5f, -30.5f)), 0.f, 1e-4f);
    EXPECT_NEAR(glm::distance(l.shadow.area.max(), Vec3(0.5f, 0.5f, 0.5f)), 0.f, 1e-4f);

    // A set area is kept as it is; a light without shadows gathers no casters.
    light->shadow.area = Bounds{{1, 2, 3}, {4, 5, 6}};
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().light.shadow.area.center, Vec3(1, 2, 3));
    EXPECT_EQ(renderer->lastFrame().light.shadow.area.extents, Vec3(4, 5, 6));
    // Switching shadows off empties the caster list even though the boxes are still there.
    light->shadows = false;
    Frames(1);
    EXPECT_FALSE(renderer->lastFrame().light.shadows);
    EXPECT_TRUE(renderer->lastFrame().shadowCasters.empty());
}

}  // namespace
}  // namespace tl::test
