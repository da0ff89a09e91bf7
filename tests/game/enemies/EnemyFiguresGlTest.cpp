// Every enemy kind drawn by the GL renderer in a real window on an arena-like floor: each
// figure covers the pixel at its middle (no kind is invisible, inside out or off its spot).
// Saves the shot under the build's screenshots folder. Skips without a display.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include "engine/platform/WindowFixture.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace tl::test {
namespace {

// Builds the scene by hand instead of using the enemy fixture, because it needs a real window and
// the GL renderer. One frame is captured, then each enemy's middle is projected through the camera
// and the pixel found there is compared with the sky and the floor.
TEST(EnemyFiguresGl, EveryKindStandsOutOnTheFloor) {
    SdlPlatformOptions window;
    std::string skip;
    auto platform = OpenWindowOrSkip(window, &skip);
    // No window is a skip and not a failure; the reason comes back in skip.
    if (!platform) GTEST_SKIP() << skip;
    auto engine = std::make_unique<Engine>(std::move(platform));
    engine->AddModule<PhysicsModule>();
    GlRendererOptions o;
    o.offscreen = true;
    // The same size as the screen, so a projected point can be used as a pixel of the captured
    // image without scaling.
    o.size = engine->platform().ScreenSize();
    auto* renderer = engine->AddModule<GlRenderer>(engine->platform(), o);
    ASSERT_TRUE(renderer->ok());
    Resources::SetContentDir(TILELOOP_CONTENT_DIR);
    ContentProblems problems;
    LoadEnemyContent(problems, nullptr);
    ASSERT_TRUE(problems.empty()) << problems.First();
    GameObject::Create("EnemyController")->AddComponent<EnemyController>();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->node().SetPosition({0, 9.5f, -16});
    camObj->node().LookAt({0, 0.6f, 1.5f});
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 38;
    // Also the sky colour the pixels are compared with below.
    cam->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
    GameObject* sun = GameObject::Create("Sun");
    sun->node().SetRotation(math::Euler(50, 150, 0));
    auto* light = sun->AddComponent<Light>();
    light->intensity = 1.05f;
    light->shadows = true;
    light->shadow.area = Bounds{{0, 1, 1}, {7, 2, 6}};
    RenderSettings::ambientLight = {0.52f, 0.55f, 0.62f, 1};
    auto floorMat = std::make_shared<Material>("Lit", "floor");
    floorMat->SetColor({0.55f, 0.78f, 0.45f, 1});
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshRenderer>(meshes::Cylinder(8, 0.4f, 40, Color::White()), floorMat);
    // Half its 0.4 height below zero, which puts the top at y = 0, where the enemies stand.
    floor->node().SetPosition({0, -0.2f, 1});

    struct Spot {
        const char* kind;
        Vec3 at;
    };
    // Spread out so that each middle can be seen: a figure standing in front of another would lend
    // it its own colour.
    const Spot spots[] = {{"Boss", {0, 0, 5}},       {"Spawner", {-2.6f, 0, 2}}, {"Elite", {0, 0, 1.8f}},
                          {"Archer", {2.6f, 0, 2}}, {"Walker", {-2.4f, 0, -1.2f}}, {"Jumper", {0, 0, -1.6f}},
                          {"Minion", {2.4f, 0, -1.2f}}};
    std::vector<Enemy*> enemies;
    GameObject* arena = GameObject::Create("Arena");
    for (const Spot& s : spots) {
        GameObject* go = Resources::Instantiate(EnemyTemplateName(s.kind), s.at, math::Identity(), &arena->node());
        ASSERT_NE(go, nullptr) << s.kind;
        // Not started: it stands still, its figure (which looks along -Z) turned to the camera.
        enemies.push_back(go->GetComponent<Enemy>());
    }
    for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 60);
    Image img;
    // This only asks for the picture. It arrives through the callback, which fills img, so a frame
    // has to run before img is read.
    renderer->RequestCapture([&](const Image& i) { img = i; });
    engine->Frame(1.0 / 60);
    ASSERT_FALSE(img.empty());
    std::filesystem::create_directories(TL_SCREENSHOT_DIR);
    img.SavePng(std::string(TL_SCREENSHOT_DIR) + "/enemy_kinds.png");
    // Repeats the colour given to floorMat; change the two together.
    const Color floorColor{0.55f, 0.78f, 0.45f, 1};
    for (size_t k = 0; k < enemies.size(); ++k) {
        const Vec3 middle = enemies[k]->node().position() + Vec3(0, 0.45f, 0);
        const Vec3 p = cam->WorldToScreenPoint(middle);
        // A point behind the camera has no meaningful pixel, so depth is checked before the image
        // is read.
        ASSERT_GT(p.z, 0) << spots[k].kind;
        const Color px = img.GetPixel(int(p.x), int(p.y));
        // The differences of the three channels are added up. A sky pixel gives 0; the plain floor
        // colour gives 0.03 + 0.04 + 0.51 = 0.58, which would pass as "not sky", so the floor
        // needs its own comparison.
        const float fromSky = std::abs(px.r - cam->backgroundColor.r) + std::abs(px.g - cam->backgroundColor.g) +
                              std::abs(px.b - cam->backgroundColor.b);
        const float fromFloor = std::abs(px.r - floorColor.r) + std::abs(px.g - floorColor.g) + std::abs(px.b - floorColor.b);
        EXPECT_GT(fromSky, 0.1f) << spots[k].kind;
        EXPECT_GT(fromFloor, 0.1f) << spots[k].kind;
    }
}

}  // namespace
}  // namespace tl::test
