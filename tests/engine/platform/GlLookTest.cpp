#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl::test {
namespace {

// A grey floor seen from straight above, a box floating over it, a slanted light with a
// shadow map, and a white unlit plate turned 30 degrees at one side for edge tests. Runs
// in the window and offscreen: both paths must multisample and shade alike.
class LookScene : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
        engine = std::make_unique<Engine>(std::move(platform));
        GlRendererOptions o;
        o.offscreen = GetParam();
        renderer = engine->AddModule<GlRenderer>(engine->platform(), o);
        ASSERT_TRUE(renderer->ok());

        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->node().SetPosition({0, 12, 0});
        camGo->node().LookAt({0, 0, 0}, math::Forward());
        cam = camGo->AddComponent<Camera>();
        cam->fieldOfView = 50;
        cam->backgroundColor = {0, 0, 0, 1};

        GameObject* sun = GameObject::Create("Sun");
        sun->node().SetRotation(math::LookRotation(kLight));
        light = sun->AddComponent<Light>();
        light->intensity = 1;
        light->color = Color::White();
        light->shadows = true;
        light->shadow.area = Bounds{{0, 0.5f, 0}, {4, 1, 4}};

        auto grey = std::make_shared<Material>("Lit");
        grey->SetColor({0.5f, 0.5f, 0.5f, 1});
        floor = GameObject::Create("Floor");
        floor->AddComponent<MeshRenderer>(meshes::Plane({8, 8}), grey);
        floorMat = grey.get();
        GameObject* box = GameObject::Create("Box");
        box->node().SetPosition(kBoxAt);
        box->AddComponent<MeshRenderer>(meshes::Box(), grey);

        auto white = std::make_shared<Material>("Unlit");
        white->SetColor(Color::White());
        GameObject* plate = GameObject::Create("Plate");
        plate->node().SetPosition(kPlateAt);
        plate->node().SetRotation(math::AngleAxis(30, math::Up()));
        plate->AddComponent<MeshRenderer>(meshes::Box({1.5f, 0.1f, 1.5f}), white)->castShadows = false;
    }
    void TearDown() override { engine.reset(); }

    Image Draw() {
        Image captured;
        renderer->RequestCapture([&](const Image& img) { captured = img; });
        engine->Frame(1.0 / 60);
        return captured;
    }
    Color At(const Image& img, const Vec3& world) const {
        const Vec3 s = cam->WorldToScreenPoint(world);
        return img.GetPixel(int(s.x), int(s.y));
    }
    // Where the box's shadow falls on the floor: its centre carried along the light to y = 0.
    Vec3 ShadowCentre() const { return kBoxAt + kLight * (kBoxAt.y / -kLight.y); }

    const Vec3 kLight = math::Normalize(Vec3(0.8f, -1, 0.5f));
    const Vec3 kBoxAt{1.f, 1.2f, -2.5f};
    const Vec3 kPlateAt{-1.2f, 0.3f, 3.f};
    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    Camera* cam = nullptr;
    Light* light = nullptr;
    GameObject* floor = nullptr;
    Material* floorMat = nullptr;
};

TEST_P(LookScene, TheFloatingBoxShadowsTheFloorSoftlyAndTheLitFloorIsClean) {
    Image img = Draw();
    ASSERT_FALSE(img.empty());
    img.SavePng(std::string(TL_SCREENSHOT_DIR) + (GetParam() ? "/look_offscreen.png" : "/look_window.png"));
    const Color lit = At(img, {-2, 0, -2});
    const Color shade = At(img, ShadowCentre());
    EXPECT_LT(shade.r, lit.r - 0.08f) << "shadow " << shade.r << " lit " << lit.r;
    EXPECT_GT(shade.r, 0.1f) << "a shadow keeps the fill light";

    // No acne: the lit floor away from the box is one even colour.
    std::set<int> levels;
    for (float x = -2.5f; x <= 0.f; x += 0.25f)
        for (float z = -3.f; z <= -1.f; z += 0.25f) levels.insert(int(std::lround(At(img, {x, 0, z}).r * 255)));
    EXPECT_LE(*levels.rbegin() - *levels.begin(), 1) << levels.size() << " levels on the lit floor";

    // A soft edge: walking out of the shadow, pixel by pixel, passes through in-between shades.
    std::set<int> edge;
    const Vec3 from = ShadowCentre() + Vec3(0, 0, 0.5f), to = ShadowCentre() + Vec3(0, 0, 1.f);
    for (int i = 0; i <= 100; ++i) edge.insert(int(std::lround(At(img, from + (to - from) * (i / 100.f)).r * 255)));
    EXPECT_GE(edge.size(), 3u) << "a hard edge has only the lit and the shaded level";

    // Without a shadow map the floor under the box is as bright as elsewhere.
    RenderQuality q = renderer->quality();
    q.shadowMapSize = 0;
    renderer->SetQuality(q);
    img = Draw();
    EXPECT_NEAR(At(img, ShadowCentre()).r, At(img, {-2, 0, -2}).r, 1.5f / 255);
}

TEST_P(LookScene, EdgesAreMultisampledUnlessTheQualityTurnsItOff) {
    auto blended = [&](const Image& img) {
        // Pixels on rows through the turned plate that are neither black nor white.
        const Vec3 c = cam->WorldToScreenPoint(kPlateAt);
        int partial = 0;
        for (int y = int(c.y) - 40; y <= int(c.y) + 40; y += 10)
            for (int x = int(c.x) - 90; x <= int(c.x) + 90; ++x) {
                const float g = img.GetPixel(x, y).g;
                if (g > 0.05f && g < 0.95f) ++partial;
            }
        return partial;
    };
    light->shadows = false;  // the plate's edges over a plain floor only
    floor->SetActive(false);
    Image img = Draw();
    EXPECT_EQ(renderer->drawnSamples(), 4);
    EXPECT_GE(blended(img), 12) << "two edges on each of nine rows";
    renderer->SetQuality(RenderQuality::Low());
    img = Draw();
    EXPECT_EQ(renderer->drawnSamples(), 1);
    EXPECT_EQ(blended(img), 0);
}

TEST_P(LookScene, BrightLightRollsOffBelowWhiteAndKeepsTheHue) {
    light->intensity = 3;
    light->shadows = false;
    floorMat->SetColor({1, 0.5f, 0.25f, 1});
    const Color c = At(Draw(), {-2, 0, -2});
    EXPECT_LT(c.r, 1.f) << "clipped";
    EXPECT_GT(c.r, 0.9f);
    // The hue stays: green and blue keep their shares of red.
    EXPECT_NEAR(c.g / c.r, 0.5f, 0.03f);
    EXPECT_NEAR(c.b / c.r, 0.25f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Targets, LookScene, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? std::string("Offscreen") : std::string("Window"); });

}  // namespace
}  // namespace tl::test
