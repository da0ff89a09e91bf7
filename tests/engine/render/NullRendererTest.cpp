/*
 * Runs the headless renderer and checks what it gathers for a frame: camera passes, opaque and
 * blended draws, the light, shadow casters, statistics and the UI list. The fixture adds the
 * renderer with gathering switched on and a camera; tests then build a small scene, advance frames
 * and read the last frame's data. That data describes the frame just run, so a change to the scene
 * shows only after another frame. Further tests cover world covers, a renderer that gathers
 * nothing, and telling software rasterizers from GPUs by name.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "support/EngineFixture.h"
#include "RenderTestScene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tl::test {
namespace {

// Gathering has to be requested in the options; without it the last frame reports no passes and
// the draw lists these tests read would not be filled.
class NullRendererTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the engine used on the next line comes from it.
        EngineTest::SetUp();
        renderer = engine->AddModule<NullRenderer>(engine->platform(), NullRendererOptions{.gatherFrames = true});
        // The camera looks along +z from z = -10, so a larger z is farther away and anything below
        // -10 is behind it.
        cam = MakeCamera({0, 0, -10});
    }
    // Reads the first pass only, so a frame with at least one camera must have run. Names are
    // sorted, which makes the result independent of draw order; tests about order walk the lists
    // themselves.
    std::vector<std::string> Drawn(bool blended = false) const {
        std::vector<std::string> names;
        const CameraPass& p = renderer->lastFrame().passes[0];
        for (const DrawItem& d : blended ? p.blended : p.opaque) names.push_back(d.renderer->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    NullRenderer* renderer = nullptr;
    Camera* cam = nullptr;
};

TEST_F(NullRendererTest, GathersWhatTheCameraSeesAndDrawsNothing) {
    EXPECT_TRUE(renderer->IsNull());
    MakeBox({0, 0, 0}, nullptr, "InFront");
    MakeBox({0, 0, -20}, nullptr, "Behind");
    MakeBox({500, 0, 0}, nullptr, "FarLeft");
    MeshRenderer* disabled = MakeBox({1, 0, 5}, nullptr, "Disabled");
    disabled->SetEnabled(false);
    MeshRenderer* inactive = MakeBox({-1, 0, 5}, nullptr, "Inactive");
    inactive->gameObject()->SetActive(false);
    MeshRenderer* layered = MakeBox({0, 1, 5}, nullptr, "OtherLayer");
    layered->gameObject()->SetLayer(5);
    // Clears bit 5 and leaves the other layers visible, so the box on layer 5 is filtered out.
    cam->cullingMask = ~(1u << 5);
    // A renderer without a mesh must be passed over, yet it still counts in the registry checked
    // at the end.
    GameObject::Create("NoMesh")->AddComponent<MeshRenderer>();

    Frames(1);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"InFront"});
    EXPECT_EQ(renderer->stats().cameras, 1);
    EXPECT_EQ(renderer->stats().visibleRenderers, 1);
    // Only the boxes outside the view count as culled, the one behind and the one at x = 500.
    // Those left out for being disabled, inactive, on a masked layer or without a mesh do not.
    EXPECT_EQ(renderer->stats().culledRenderers, 2);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    Image img;
    EXPECT_FALSE(renderer->ReadPixels(img));

    // Switching things on and off shows in the next frame; destroyed renderers are gone.
    cam->cullingMask = ~0u;
    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Disabled", "InFront", "Inactive", "OtherLayer"}));
    GameObject::Destroy(disabled->gameObject());
    // Destroy takes effect at the end of a frame, so the second frame is the first one gathered
    // without the object.
    Frames(2);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"InFront", "Inactive", "OtherLayer"}));
    EXPECT_EQ(MeshRenderer::All().size(), 6u);  // the culled two, the mesh-less one and these three
}

// Renderers leave the registry by swapping the last one into their place; equal draws must
// still come in the order their renderers were enabled, and the registry must stay exact.
TEST_F(NullRendererTest, EqualDrawsKeepTheOrderTheirRenderersWereEnabledIn) {
    // One glass and one solid material are shared by six boxes each, so that within a list neither
    // material nor distance tells the draws apart and only the enabling order is left to decide.
    auto glass = std::make_shared<Material>("Unlit");
    glass->blend = BlendMode::AlphaBlend;
    auto lit = std::make_shared<Material>("Lit");
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    std::vector<MeshRenderer*> glassBoxes, solidBoxes;
    for (const char* n : names) {
        // Glass and solid boxes are created in turn, so the registry interleaves them and removing
        // one can move a renderer of the other kind.
        glassBoxes.push_back(MakeBox({0, 0, 0}, glass, n));  // all at one distance
        solidBoxes.push_back(MakeBox({0, 0, 0}, lit, n));
    }
    // Runs a frame and joins the one-letter names unsorted, so the string is the draw order
    // itself.
    auto inOrder = [&](bool blended) {
        Frames(1);
        std::string order;
        const CameraPass& p = renderer->lastFrame().passes[0];
        for (const DrawItem& d : blended ? p.blended : p.opaque) order += d.renderer->gameObject()->name();
        return order;
    };
    // Sorting the pointers puts duplicates side by side, so this catches a renderer registered
    // twice as well as a wrong count.
    auto registryIsExact = [&](size_t expected) {
        const auto& all = MeshRenderer::All();
        std::vector<const MeshRenderer*> sorted(all.begin(), all.end());
        std::sort(sorted.begin(), sorted.end());
        return all.size() == expected && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    };
    EXPECT_EQ(inOrder(true), "ABCDEF");
    EXPECT_EQ(inOrder(false), "ABCDEF");

    // B off and on again goes last; A off moves F into its slot, which must not reorder F.
    glassBoxes[1]->SetEnabled(false);
    glassBoxes[1]->SetEnabled(true);
    glassBoxes[0]->gameObject()->SetActive(false);
    solidBoxes[0]->SetEnabled(false);
    solidBoxes[3]->SetEnabled(false);
    // Glass goes from ABCDEF to ACDEFB when B is re-enabled, then to CDEFB without A.
    EXPECT_EQ(inOrder(true), "CDEFB");
    EXPECT_EQ(inOrder(false), "BCEF");
    // Twelve boxes less glass A and solid A and D.
    EXPECT_TRUE(registryIsExact(12 - 3));

    GameObject::Destroy(glassBoxes[3]->gameObject());  // D, from the middle
    // Unlike the deferred destruction of D above, this one takes F out at once, so both ways of
    // leaving the registry are mixed.
    GameObject::DestroyImmediate(glassBoxes[5]->gameObject());  // F
    Frames(1);  // D goes at the end of it
    // Activating the object counts as enabling its renderer anew, so A now comes last.
    glassBoxes[0]->gameObject()->SetActive(true);
    solidBoxes[3]->SetEnabled(true);
    EXPECT_EQ(inOrder(true), "CEBA");
    EXPECT_EQ(inOrder(false), "BCEFD");
    // Nine again, but made up differently: glass C, E, B and A with solid B, C, E, F and D.
    EXPECT_TRUE(registryIsExact(12 - 3));
    for (const MeshRenderer* r : MeshRenderer::All()) EXPECT_TRUE(r->enabled() && r->gameObject()->activeInHierarchy());
}

// A renderer's materials pair up with its sub-meshes in order. Materials beyond the sub-mesh count
// draw the last sub-mesh once more as overlays, and those here land in the blended list because
// the flash material is additive.
TEST_F(NullRendererTest, ExtraMaterialsOverlayTheLastSubMeshAfterOpaques) {
    auto flash = std::make_shared<Material>("Flash");
    flash->blend = BlendMode::Additive;
    MeshRenderer* r = MakeBox({0, 0, 0}, nullptr, "Flashed");
    // The box has one sub-mesh, so the second material becomes an overlay on sub-mesh 0.
    r->SetMaterials({r->sharedMaterial(), flash});
    auto glass = std::make_shared<Material>("Unlit");
    glass->blend = BlendMode::AlphaBlend;
    MakeBox({0, 0, 6}, glass, "FarGlass");
    MakeBox({0, 0, 2}, glass, "NearGlass");

    // A two-part mesh: two materials, one each; a third goes over part 1.
    auto twoParts = std::make_shared<Mesh>();
    twoParts->Append(*meshes::Box());
    twoParts->BeginSubMesh();
    twoParts->Append(*meshes::Sphere(), math::TRS({0, 1, 0}, math::Identity(), Vec3(1)));
    GameObject* go = GameObject::Create("TwoParts");
    go->node().SetPosition({3, 0, 0});
    auto* parts = go->AddComponent<MeshRenderer>(twoParts, std::make_shared<Material>());
    parts->SetMaterials({std::make_shared<Material>(), std::make_shared<Material>(), flash});

    Frames(1);
    const CameraPass& pass = renderer->lastFrame().passes[0];
    // The flashed box gives one opaque draw and the two-part mesh two; the blended list holds two
    // panes of glass and two overlays.
    ASSERT_EQ(pass.opaque.size(), 3u);
    ASSERT_EQ(pass.blended.size(), 4u);
    // Blended: far to near; the overlays sit with the blended draws, flagged.
    std::vector<std::pair<std::string, bool>> blended;
    for (const DrawItem& d : pass.blended) blended.push_back({d.renderer->gameObject()->name(), d.overlay});
    // From the camera the far glass is 16 units away and the near glass 12, while the flashed box
    // at 10 comes last.
    EXPECT_EQ(blended.front().first, "FarGlass");
    EXPECT_EQ(blended.back().first, "Flashed");
    for (const DrawItem& d : pass.blended) {
        if (d.renderer == parts) {
            EXPECT_TRUE(d.overlay);
            EXPECT_EQ(d.subMesh, 1);
        }
        if (d.renderer == r) {
            EXPECT_TRUE(d.overlay);
            EXPECT_EQ(d.subMesh, 0);
        }
    }
    // Sub-mesh 0 adds 1 and sub-mesh 1 adds 11, so 12 means one draw of each; drawing either twice
    // would give 2 or 22.
    int partSubMeshes = 0;
    for (const DrawItem& d : pass.opaque)
        if (d.renderer == parts) partSubMeshes += 1 + d.subMesh * 10;
    EXPECT_EQ(partSubMeshes, 1 + 11);  // sub-meshes 0 and 1
    // Three opaque and four blended draws; overlays count like any other draw.
    EXPECT_EQ(renderer->stats().drawCalls, 7);

    // Removing the overlay again leaves the renderer as it was.
    r->SetMaterials({r->materials().front()});
    Frames(1);
    EXPECT_EQ(renderer->lastFrame().passes[0].blended.size(), 3u);
}

TEST_F(NullRendererTest, CamerasInDepthOrderAndTheLight) {
    // The cameras are created out of depth order, with the one of lowest depth last, so the order
    // of the passes can only come from their depth.
    GameObject* uiGo = GameObject::Create("UICamera");
    Camera* ui = uiGo->AddComponent<Camera>();
    ui->depth = 5;
    ui->clearFlags = CameraClearFlags::DepthOnly;
    Camera* back = GameObject::Create("Back")->AddComponent<Camera>();
    back->depth = -1;
    GameObject* sun = GameObject::Create("Sun");
    sun->node().SetRotation(math::LookRotation({0, -1, 1}));
    Light* light = sun->AddComponent<Light>();
    light->intensity = 2;
    light->color = {1, 0.5f, 0.25f, 1};
    // The ambient colour is a static setting shared beyond this test, so its old value is kept to
    // be put back.
    const Color ambientBefore = RenderSettings::ambientLight;
    RenderSettings::ambientLight = {0.1f, 0.2f, 0.3f, 1};

    Frames(1);
    const FrameData& f = renderer->lastFrame();
    ASSERT_EQ(f.passCount, 3);
    EXPECT_EQ(f.passes[0].camera, back);
    EXPECT_EQ(f.passes[1].camera, cam);
    EXPECT_EQ(f.passes[2].camera, ui);
    EXPECT_EQ(f.passes[1].viewport, Vec4(0, 0, 540, 960));
    ASSERT_TRUE(f.light.present);
    // The direction is the light's forward axis at unit length, about (0, -0.707, 0.707).
    EXPECT_NEAR(glm::distance(f.light.direction, math::Normalize({0, -1, 1})), 0.f, 1e-5);
    // Intensity multiplies red, green and blue but leaves alpha at 1.
    EXPECT_EQ(f.light.color, Color(2, 1, 0.5f, 1));
    EXPECT_EQ(f.light.ambient, Color(0.1f, 0.2f, 0.3f, 1));
    RenderSettings::ambientLight = ambientBefore;

    light->SetEnabled(false);
    ui->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(renderer->lastFrame().light.present);
    EXPECT_EQ(renderer->lastFrame().passCount, 2);
}

TEST_F(NullRendererTest, UiListIsDrawnOnceThenEmptied) {
    // One rectangle names a layer and has no texture, the other has a texture and the default
    // layer; both count as quads.
    renderer->drawList().AddRect({0, 0, 10, 10}, Color::White(), nullptr, DrawList::LayerIndex("UI"));
    renderer->drawList().AddRect({0, 0, 10, 10}, Color::White(), std::make_shared<Texture>(1, 1, TextureFormat::R8));
    Frames(1);
    EXPECT_EQ(renderer->stats().uiQuads, 2);
    EXPECT_TRUE(renderer->drawList().empty());
    // The list does not carry over, so a frame in which nothing was added has no quads.
    Frames(1);
    EXPECT_EQ(renderer->stats().uiQuads, 0);
}

// A screen over the whole world hides it: no camera pass and no shadow casters while any cover
// lives, the UI still drawn; the world comes back when the last cover ends, by scope, by
// Release or by being moved over.
TEST_F(NullRendererTest, WhileACoverLivesNoCameraDrawsAndTheUiStill) {
    MakeBox({0, 0, 0}, nullptr, "InFront");
    GameObject* sun = GameObject::Create("Sun");
    sun->node().SetRotation(math::LookRotation({0, -1, 0.2f}));
    sun->AddComponent<Light>()->shadows = true;
    // Adds a fresh rectangle each time because the list is emptied after every frame, checks that
    // the UI was drawn, and returns the number of camera passes.
    auto frame = [&] {
        renderer->drawList().AddRect({0, 0, 10, 10}, Color::White());
        Frames(1);
        const FrameData& f = renderer->lastFrame();
        EXPECT_EQ(renderer->stats().uiQuads, 1);
        // The light reports shadows only when something casts them, which also holds for a covered
        // world.
        EXPECT_EQ(f.light.shadows, !f.shadowCasters.empty());
        return f.passCount;
    };
    EXPECT_EQ(frame(), 1);

    WorldCover first = renderer->CoverWorld();
    {
        WorldCover second = renderer->CoverWorld();
        EXPECT_TRUE(renderer->worldCovered());
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(renderer->stats().visibleRenderers, 0);
        EXPECT_TRUE(renderer->lastFrame().shadowCasters.empty());
        first.Release();
        EXPECT_FALSE(first.active());
        EXPECT_EQ(frame(), 0) << "the second cover still hides the world";
        // Moving hands the hiding over to the first cover, so the second leaves its scope empty
        // and its end does not bring the world back.
        first = std::move(second);
    }
    EXPECT_TRUE(first.active()) << "a moved cover goes on hiding";
    EXPECT_EQ(frame(), 0);
    // Assigning an empty cover ends the one held before.
    first = WorldCover();
    EXPECT_FALSE(renderer->worldCovered());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(renderer->lastFrame().passes[0].opaque.size(), 1u);
    EXPECT_FALSE(renderer->lastFrame().shadowCasters.empty());
}

// A cover may end after its renderer is gone.
TEST(WorldCoverTest, EndingACoverAfterItsRendererIsSafe) {
    HeadlessPlatform platform;
    // Declared outside the block so that it outlives the renderer it came from.
    WorldCover cover;
    {
        NullRenderer renderer(platform);
        cover = renderer.CoverWorld();
        EXPECT_TRUE(renderer.worldCovered());
    }
    // The cover turns inactive once its renderer is gone, and releasing it afterwards must be
    // harmless.
    EXPECT_FALSE(cover.active());
    cover.Release();
}

// Unasked, a headless renderer works nothing out: no passes, no culling, no sorting.
TEST_F(EngineTest, AHeadlessRendererNotAskedForTheFrameGathersNothing) {
    // No options are passed, so gathering stays off and the statistics stay at zero despite a
    // visible box and a queued rectangle.
    auto* renderer = engine->AddModule<NullRenderer>(engine->platform());
    EXPECT_FALSE(renderer->GathersFrames());
    MakeCamera({0, 0, -10});
    MakeBox({0, 0, 0}, nullptr, "InFront");
    renderer->drawList().AddRect({0, 0, 10, 10}, Color::White());
    Frames(2);
    EXPECT_EQ(renderer->lastFrame().passCount, 0);
    EXPECT_EQ(renderer->stats().visibleRenderers, 0);
    EXPECT_EQ(renderer->stats().uiQuads, 0);
    EXPECT_TRUE(renderer->drawList().empty()) << "what was added is still let go each frame";
}

TEST_F(NullRendererTest, ScreenshotRequestFailsSoftly) {
    // The request is only noted here; the next frame answers it with a warning in the log, as
    // there is no image to save.
    renderer->RequestScreenshot(::testing::TempDir() + "null.png");
    Frames(1);
    EXPECT_TRUE(log->Contains("Screenshot not taken", LogLevel::Warning));
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// The GL_RENDERER strings of the CPU rasterizers the game turns its look down for, and of GPUs.
TEST(RenderQualityTest, SoftwareRasterizersAreToldFromGpus) {
    // The rasterizer's name may be the whole string, its beginning or a part in the middle, so
    // matching full strings would not be enough.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasterizer(c.name), c.software) << c.name;
}

}  // namespace
}  // namespace tl::test
