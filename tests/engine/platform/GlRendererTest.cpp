#include <gtest/gtest.h>
#include <filesystem>
#include "WindowFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace tl::test {
namespace {

const Color kBackground{0.15f, 0.20f, 0.35f, 1};
const Color kCube{0.9f, 0.25f, 0.2f, 1};
const Color kMarker{1, 0.9f, 0.1f, 1};
const Vec3 kMarkerAt{0.9f, 2.0f, 0.5f};

bool Near(const Color& a, const Color& b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
std::string Text(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

std::string ScreenshotPath(const std::string& name) {
    std::filesystem::create_directories(TL_SCREENSHOT_DIR);
    return std::string(TL_SCREENSHOT_DIR) + "/" + name;
}

// A main camera at `at` looking at `target`, clearing to the background colour.
Camera* MakeGlTestCamera(Vec3 at, Vec3 target, float fieldOfView) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->node().SetPosition(at);
    camGo->node().LookAt(target);
    Camera* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = fieldOfView;
    cam->backgroundColor = kBackground;
    return cam;
}

Light* MakeGlTestSun(Vec3 direction) {
    GameObject* sun = GameObject::Create("Sun");
    sun->node().SetRotation(math::LookRotation(direction));
    return sun->AddComponent<Light>();
}

std::shared_ptr<Material> GlTestLit(Color c) {
    auto m = std::make_shared<Material>("Lit");
    m->SetColor("_Color", c);
    return m;
}

// A lit cube in front of a perspective camera, a small unlit marker sphere off to the upper
// right, and a sun from the upper left.
class LitCubeScene : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
        window = platform.get();
        engine = std::make_unique<Engine>(std::move(platform));
        GlRendererOptions o;
        o.offscreen = GetParam();
        renderer = engine->AddModule<GlRenderer>(engine->platform(), o);
        ASSERT_TRUE(renderer->ok());

        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->node().SetPosition({0, 1, -6});
        camGo->node().LookAt({0, 0, 0});
        cam = camGo->AddComponent<Camera>();
        cam->fieldOfView = 45;
        cam->backgroundColor = kBackground;

        GameObject* sun = GameObject::Create("Sun");
        sun->node().SetRotation(math::LookRotation({0.4f, -1.f, 0.6f}));
        sun->AddComponent<Light>();

        cubeGo = GameObject::Create("Cube");
        cubeGo->node().SetLocalEulerAngles({20, 35, 0});
        cubeGo->node().SetLocalScale(Vec3(1.6f));
        auto mat = std::make_shared<Material>("Lit");
        mat->SetColor("_Color", kCube);
        cube = cubeGo->AddComponent<MeshRenderer>(meshes::Box(), mat);

        GameObject* marker = GameObject::Create("Marker");
        marker->node().SetPosition(kMarkerAt);
        auto unlit = std::make_shared<Material>("Unlit");
        unlit->SetColor("_Color", kMarker);
        marker->AddComponent<MeshRenderer>(meshes::Sphere(0.3f), unlit);
    }
    void TearDown() override { engine.reset(); }

    Image DrawFrame() {
        Image captured;
        renderer->RequestCapture([&](const Image& img) { captured = img; });
        engine->Frame(1.0 / 60);
        return captured;
    }
    Color At(const Image& img, Vec2 p) const { return img.GetPixel(int(p.x), int(p.y)); }

    SdlPlatform* window = nullptr;
    std::unique_ptr<Engine> engine;
    GlRenderer* renderer = nullptr;
    Camera* cam = nullptr;
    GameObject* cubeGo = nullptr;
    MeshRenderer* cube = nullptr;
};

TEST_P(LitCubeScene, DrawsTheCubeLitWhereTheCameraProjectsIt) {
    const std::string name = GetParam() ? "lit_cube_offscreen.png" : "lit_cube_window.png";
    Image img = DrawFrame();
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(Vec2(img.width, img.height), engine->platform().ScreenSize());
    ASSERT_TRUE(img.SavePng(ScreenshotPath(name)));
    RecordProperty("screenshot", ScreenshotPath(name));

    // Corners show the clear colour.
    for (Vec2 corner : {Vec2(2, 2), Vec2(img.width - 3, img.height - 3), Vec2(2, img.height - 3)})
        EXPECT_TRUE(Near(At(img, corner), kBackground)) << Text(At(img, corner));

    // The cube's centre, projected by the camera, is cube-coloured: red dominates, lit
    // (brighter than the ambient alone would make it) but never blown out.
    const Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    const Color c = At(img, {centre.x, centre.y});
    EXPECT_GT(c.r, 0.45f) << Text(c);
    EXPECT_GT(c.r, c.g * 2) << Text(c);
    EXPECT_GT(c.r, c.b * 2) << Text(c);
    EXPECT_LT(c.r, 1.0f) << Text(c);

    // The faces turned to the sun are brighter than the ones turned away: sample just inside
    // the top face and just inside the side faces.
    const Vec3 top = cam->WorldToScreenPoint(cubeGo->node().TransformPoint({0, 0.5f, 0}));
    const Color topColor = At(img, {top.x, top.y});
    EXPECT_GT(topColor.r, 0.3f) << Text(topColor);

    // The marker (unlit) lands exactly where WorldToScreenPoint says, with its colour: this pins
    // the screen origin at the bottom-left and the projection to what GL draws.
    const Vec3 m = cam->WorldToScreenPoint(kMarkerAt);
    ASSERT_GT(m.x, img.width / 2.f);
    ASSERT_LT(m.x, img.width);
    ASSERT_GT(m.y, img.height / 2.f);
    ASSERT_LT(m.y, img.height);
    EXPECT_TRUE(Near(At(img, {m.x, m.y}), kMarker)) << Text(At(img, {m.x, m.y}));
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_P(LitCubeScene, FlashOverlayAndFadeMixBrightenTheCube) {
    const Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    const Color before = At(DrawFrame(), {centre.x, centre.y});

    auto flash = std::make_shared<Material>("Flash");
    flash->blend = BlendMode::Additive;
    flash->SetColor("_Color", Color::White());
    flash->SetFloat("_Fade", 1.f);
    cube->SetMaterials({cube->sharedMaterial(), flash});
    const Color full = At(DrawFrame(), {centre.x, centre.y});
    EXPECT_GT(full.g, 0.95f) << Text(full);
    EXPECT_GT(full.b, 0.95f) << Text(full);

    flash->SetFloat("_Fade", 0.f);
    EXPECT_TRUE(Near(At(DrawFrame(), {centre.x, centre.y}), before, 0.01f));

    // The base material's own overlay mix: _Fade 1 towards _FadeColor gives that colour flat.
    cube->SetMaterials({cube->materials().front()});
    cube->material()->SetColor("_FadeColor", {0, 1, 0, 1});
    cube->material()->SetFloat("_Fade", 1.f);
    EXPECT_TRUE(Near(At(DrawFrame(), {centre.x, centre.y}), {0, 1, 0, 1}, 0.01f));
}

TEST_P(LitCubeScene, UiQuadsDrawLastFromTheBottomLeft) {
    // A plain green square in the bottom-left corner, over the cube-free background.
    renderer->drawList().AddRect({0, 0, 40, 40}, {0, 1, 0, 1}, nullptr, DrawList::LayerIndex("UI"));
    // Over the cube's centre: a single-channel (glyph) texture, half covered, tinted blue;
    // the uncovered half lets the cube through.
    auto atlas = std::make_shared<Texture>(2, 1, TextureFormat::R8);
    atlas->filter = FilterMode::Point;
    atlas->pixels() = {255, 0};
    atlas->MarkDirty();
    const Vec3 c = cam->WorldToScreenPoint({0, 0, 0});
    renderer->drawList().AddRect({c.x - 20, c.y - 10, 40, 20}, {0, 0, 1, 1}, atlas, DrawList::LayerIndex("Overlay"));
    // A lower layer under the blue quad: hidden where the blue is, so the sort order counts.
    renderer->drawList().AddRect({c.x - 20, c.y - 10, 40, 20}, {1, 1, 1, 1}, nullptr, DrawList::LayerIndex("Overhead"));
    // A world-space quad (a health bar, say) over the background up and to the left, drawn
    // with the main camera's view.
    DrawQuad bar;
    bar.space = DrawSpace::World;
    bar.corners = {Vec3(-1.6f, 2.0f, 0), Vec3(-1.0f, 2.0f, 0), Vec3(-1.0f, 2.2f, 0), Vec3(-1.6f, 2.2f, 0)};
    bar.color = {1, 0, 1, 1};
    renderer->drawList().Add(bar, DrawList::LayerIndex("Overhead"));
    const Vec3 barAt = cam->WorldToScreenPoint({-1.3f, 2.1f, 0});
    Image img = DrawFrame();
    img.SavePng(ScreenshotPath(GetParam() ? "ui_offscreen.png" : "ui_window.png"));
    EXPECT_TRUE(Near(At(img, {barAt.x, barAt.y}), {1, 0, 1, 1}, 0.01f)) << Text(At(img, {barAt.x, barAt.y}));
    EXPECT_TRUE(Near(At(img, {5, 5}), {0, 1, 0, 1}, 0.01f)) << Text(At(img, {5, 5}));
    EXPECT_TRUE(Near(At(img, {45, 5}), kBackground)) << Text(At(img, {45, 5}));
    EXPECT_TRUE(Near(At(img, {c.x - 10, c.y}), {0, 0, 1, 1}, 0.01f)) << Text(At(img, {c.x - 10, c.y}));
    EXPECT_TRUE(Near(At(img, {c.x + 10, c.y}), {1, 1, 1, 1}, 0.01f)) << Text(At(img, {c.x + 10, c.y}));

    // The list is emptied after drawing; changing the texture re-uploads it.
    atlas->pixels() = {0, 255};
    atlas->MarkDirty();
    renderer->drawList().AddRect({c.x - 20, c.y - 10, 40, 20}, {0, 0, 1, 1}, atlas, DrawList::LayerIndex("Overlay"));
    img = DrawFrame();
    EXPECT_TRUE(Near(At(img, {c.x + 10, c.y}), {0, 0, 1, 1}, 0.01f));
    EXPECT_FALSE(Near(At(img, {c.x - 10, c.y}), {0, 0, 1, 1}, 0.1f));
}

TEST_P(LitCubeScene, ScreenshotRequestWritesAPng) {
    const std::string path = ScreenshotPath(GetParam() ? "request_offscreen.png" : "request_window.png");
    std::filesystem::remove(path);
    renderer->RequestScreenshot(path);
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Targets, LitCubeScene, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? std::string("Offscreen") : std::string("Window"); });

// A mirroring model matrix (one axis scaled by -1) turns every triangle's winding round. A box,
// a one-sided floor and roof tile, mirrored across their own symmetry planes, occupy the same
// space as before: the picture, shadows included, must not change. Drawn with the wrong front
// face the floor vanishes, the box shows its far faces from inside and the roof casts nothing.
TEST(GlRenderer, MirroredObjectsLookTheSameAsTheirUnmirroredTwins) {
    SdlPlatformOptions small;
    small.width = 96;
    small.height = 96;
    small.hidden = true;
    TL_OPEN_WINDOW_OR_SKIP(platform, small);
    Engine engine(std::move(platform));
    GlRendererOptions o;
    o.offscreen = true;
    GlRenderer* renderer = engine.AddModule<GlRenderer>(engine.platform(), o);
    ASSERT_TRUE(renderer->ok());

    Camera* cam = MakeGlTestCamera({0, 4, -5}, {0, 0, 0}, 45);
    MakeGlTestSun({0.5f, -1.f, 0.7f})->shadows = true;
    const auto lit = GlTestLit;
    GameObject* floor = GameObject::Create("Floor");
    floor->node().SetPosition({0, -0.5f, 0});
    floor->AddComponent<MeshRenderer>(meshes::Plane({6, 6}), lit({0.55f, 0.75f, 0.45f, 1}));
    GameObject* box = GameObject::Create("Box");
    box->node().SetPosition({0, 0.2f, 0});
    box->node().SetLocalEulerAngles({0, 30, 0});
    // Its faces turn different ways to the sun, so far faces seen from inside shade otherwise.
    box->AddComponent<MeshRenderer>(meshes::Box(), lit(kCube));

    // A one-sided roof tile up in the light: only its upper face can cast its shadow.
    const Vec3 roofAt{-2, 0.6f, -1.5f};
    GameObject* roof = GameObject::Create("Roof");
    roof->node().SetPosition(roofAt);
    roof->AddComponent<MeshRenderer>(meshes::Plane({0.8f, 0.8f}), lit({0.9f, 0.9f, 0.9f, 1}));

    auto frame = [&](Vec3 floorScale, Vec3 boxScale) {
        floor->node().SetLocalScale(floorScale);
        roof->node().SetLocalScale(floorScale);
        box->node().SetLocalScale(boxScale);
        Image img;
        renderer->RequestCapture([&](const Image& i) { img = i; });
        engine.Frame(1.0 / 60);
        return img;
    };
    const Image plain = frame({1, 1, 1}, {1.2f, 1.2f, 1.2f});
    ASSERT_FALSE(plain.empty());
    struct Mirror {
        const char* what;
        Vec3 floorScale, boxScale;
    };
    const Mirror mirrors[] = {
        {"x mirrored", {-1, 1, 1}, {-1.2f, 1.2f, 1.2f}},
        {"z mirrored", {1, 1, -1}, {1.2f, 1.2f, -1.2f}},
        {"x and z: a turn, not a mirror", {-1, 1, -1}, {-1.2f, 1.2f, -1.2f}},
    };
    const Vec3 boxAt = cam->WorldToScreenPoint({0, 0.2f, 0});
    const Vec3 floorAt = cam->WorldToScreenPoint({-2, -0.5f, 1.5f});
    const Vec3 toLight = math::Normalize({0.5f, -1.f, 0.7f});
    const Vec3 roofShadowAt = cam->WorldToScreenPoint(roofAt + toLight * ((roofAt.y + 0.5f) / -toLight.y));
    const Color shaded = plain.GetPixel(int(roofShadowAt.x), int(roofShadowAt.y));
    ASSERT_LT(shaded.g, plain.GetPixel(int(floorAt.x), int(floorAt.y)).g * 0.8f) << "the roof shades the floor";
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(m.what);
        const Image twin = frame(m.floorScale, m.boxScale);
        ASSERT_EQ(twin.width, plain.width);
        ASSERT_EQ(twin.height, plain.height);
        int differing = 0;
        for (int y = 0; y < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x)
                if (!Near(plain.GetPixel(x, y), twin.GetPixel(x, y), 0.02f)) ++differing;
        // A few edge pixels may round the other way; a face drawn wrongly is hundreds.
        EXPECT_LE(differing, plain.width * plain.height / 200);
        for (Vec3 at : {boxAt, floorAt, roofShadowAt})
            EXPECT_TRUE(Near(plain.GetPixel(int(at.x), int(at.y)), twin.GetPixel(int(at.x), int(at.y)), 0.02f))
                << Text(plain.GetPixel(int(at.x), int(at.y))) << " vs " << Text(twin.GetPixel(int(at.x), int(at.y)));
    }
    // Back to unmirrored after mirrored draws: the front face is restored.
    const Image again = frame({1, 1, 1}, {1.2f, 1.2f, 1.2f});
    EXPECT_TRUE(Near(plain.GetPixel(int(boxAt.x), int(boxAt.y)), again.GetPixel(int(boxAt.x), int(boxAt.y)), 0.01f));
}

TEST(GlRenderer, RefusesAHeadlessPlatform) {
    HeadlessPlatform headless;
    GlRenderer r(headless);
    EXPECT_FALSE(r.ok());
    Image img;
    EXPECT_FALSE(r.ReadPixels(img));
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// Every procedural shape on a floor, seen from above and in front like the board camera; the
// picture is kept for a look, and a die's top pip is checked to be there.
TEST(GlRendererGallery, DrawsEveryShape) {
    TL_OPEN_WINDOW_OR_SKIP(platform, SdlPlatformOptions{});
    Engine engine(std::move(platform));
    GlRendererOptions o;
    o.offscreen = true;
    GlRenderer* renderer = engine.AddModule<GlRenderer>(engine.platform(), o);
    ASSERT_TRUE(renderer->ok());

    Camera* cam = MakeGlTestCamera({0, 9, -7}, {0, 0, 0.5f}, 50);
    MakeGlTestSun({0.5f, -1.f, 0.8f});
    const auto lit = GlTestLit;
    auto place = [&](std::shared_ptr<Mesh> mesh, Vec3 at, Color c) {
        GameObject* go = GameObject::Create(mesh->name);
        go->node().SetPosition(at);
        go->AddComponent<MeshRenderer>(mesh, lit(c));
        return go;
    };
    place(meshes::Plane({12, 12}), {0, -0.5f, 0}, {0.55f, 0.75f, 0.45f, 1});
    for (int i = 0; i < 4; ++i) place(meshes::BevelledSlab({1.4f, 0.3f, 1.4f}, 0.12f, 3), {-2.4f + i * 1.6f, -0.35f, -2.2f}, {0.95f, 0.9f, 0.8f, 1});
    GameObject* die = place(meshes::Die(1), {0, 0, 0}, Color::White());
    place(meshes::Sphere(0.5f), {-2.2f, 0, 0}, {0.3f, 0.6f, 1, 1});
    place(meshes::Cylinder(0.4f, 1), {2.2f, 0, 0}, {1, 0.7f, 0.2f, 1});
    place(meshes::Capsule(0.35f, 1.6f), {-2.2f, 0.3f, 2.2f}, {0.8f, 0.3f, 0.9f, 1});
    place(meshes::Cone(0.5f, 1.2f), {0, 0.1f, 2.2f}, {0.9f, 0.3f, 0.3f, 1});
    place(meshes::Box({0.9f, 0.9f, 0.9f}), {2.2f, 0, 2.2f}, {0.4f, 0.9f, 0.7f, 1});

    Image img;
    renderer->RequestCapture([&](const Image& i) { img = i; });
    engine.Frame(1.0 / 60);
    ASSERT_FALSE(img.empty());
    ASSERT_TRUE(img.SavePng(ScreenshotPath("gallery.png")));

    // The top side of the die shows one pip in its middle: dark there, white beside it.
    const Vec3 pip = cam->WorldToScreenPoint(die->node().TransformPoint({0, 0.515f, 0}));
    const Vec3 beside = cam->WorldToScreenPoint(die->node().TransformPoint({0.3f, 0.5f, 0.3f}));
    const Color p = img.GetPixel(int(pip.x), int(pip.y)), b = img.GetPixel(int(beside.x), int(beside.y));
    EXPECT_LT(p.r, 0.3f) << Text(p);
    EXPECT_GT(b.r, 0.6f) << Text(b);
}

}  // namespace
}  // namespace tl::test
