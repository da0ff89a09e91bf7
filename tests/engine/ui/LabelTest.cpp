#include <gtest/gtest.h>
#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Find.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteFactory.h"

namespace tl {
namespace {

using test::UiTest;

TEST_F(UiTest, RichTextLabelDrawsGlyphsAndInlineSprites) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->sprites = {SpriteFactory::Icon(IconShape::Coin, 32), SpriteFactory::Icon(IconShape::Gem, 32)};
    canvas->spriteSheet = sheet;
    GameObject* go = MakeRect(canvasObject->node(), "Gems", {540, 960}, {800, 200});
    TextLabel* label = go->AddComponent<TextLabel>();
    label->text = "<sprite=1> 5<color=#FF0000>0</color>";

    auto drawn = Drawn();
    int sprites = 0, glyphs = 0, red = 0;
    for (const auto& e : drawn) {
        ASSERT_TRUE(e.quad.texture);
        if (e.quad.texture == sheet->sprites[1]->texture) ++sprites;
        if (e.quad.texture->format() == TextureFormat::R8) {
            ++glyphs;
            if (e.quad.color == Color::Red()) ++red;
            // Text lies inside the label's rect (screen pixels are half the canvas units).
            EXPECT_GE(e.quad.corners[0].x, 70.f);
            EXPECT_LE(e.quad.corners[2].x, 470.f);
        }
    }
    EXPECT_EQ(sprites, 1);
    EXPECT_EQ(glyphs, 2);
    EXPECT_EQ(red, 1);
    // The atlas page the glyphs sample has been filled.
    const auto& page = drawn.back().quad.texture;
    int inked = 0;
    for (uint8_t v : page->pixels()) inked += v > 0;
    EXPECT_GT(inked, 20);

    // Without a sheet anywhere the sprite draws nothing; the glyphs stay.
    canvas->spriteSheet = nullptr;
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(label->PlainText(), "\xEF\xBF\xBC 50");
}

TEST_F(UiTest, LabelWrapsInsideItsWidth) {
    GameObject* go = MakeRect(canvasObject->node(), "Goal", {540, 960}, {300, 600});
    TextLabel* label = go->AddComponent<TextLabel>();
    label->text = "DEFEAT THE BOSS\r\nPass around 3 times to fight";
    label->fontSize = 40;
    float top = -1e9f, bottom = 1e9f;
    for (const auto& e : Drawn()) {
        EXPECT_GE(e.quad.corners[0].x, 195.f - 1.f);  // (540 - 150) / 2
        EXPECT_LE(e.quad.corners[2].x, 345.f + 1.f);
        top = std::max(top, e.quad.corners[2].y);
        bottom = std::min(bottom, e.quad.corners[0].y);
    }
    EXPECT_GT(top - bottom, 3 * 40 * 0.5f);  // three lines or more at half scale
    EXPECT_GT(label->PreferredSize().x, 300.f);  // unwrapped it is wider than the rect
}

// A label that fades or whose scale moves (a damage number's pop) keeps its layout: it is
// recoloured, and its laid-out glyphs are stretched while the scale moves. Once the scale rests,
// or strays far, it is laid out again and draws just as a label made fresh at that size.
TEST_F(UiTest, ALabelKeepsItsLayoutWhileOnlyItsColourOrScaleMoves) {
    auto makeLabel = [&](const char* name) {
        GameObject* go = MakeRect(canvasObject->node(), name, {540, 960}, {500, 120});
        TextLabel* label = go->AddComponent<TextLabel>();
        label->text = "12<color=#FF000080>3</color>";
        label->fontSize = 48;
        label->outlineWidth = 2;
        return label;
    };
    TextLabel* label = makeLabel("Animated");
    // The quads of `l` alone (every other label hidden for the build).
    auto quadsOf = [&](TextLabel* l) {
        for (TextLabel* other : FindObjectsOfType<TextLabel>()) other->gameObject()->SetActive(other == l);
        std::vector<DrawQuad> quads;
        for (const auto& e : Drawn()) quads.push_back(e.quad);
        label->gameObject()->SetActive(true);
        return quads;
    };
    auto uvsOf = [](const std::vector<DrawQuad>& quads) {
        std::vector<Vec4> uvs;
        for (const DrawQuad& q : quads) uvs.push_back({q.uvMin, q.uvMax});
        return uvs;
    };
    // What a label made now, like `label` in all, draws.
    auto freshTwin = [&] {
        TextLabel* twin = makeLabel("Twin");
        twin->text = label->text;
        twin->color = label->color;
        twin->node().SetLocalScale(label->node().localScale());
        auto quads = quadsOf(twin);
        GameObject::DestroyImmediate(twin->gameObject());
        return quads;
    };
    auto same = [](const std::vector<DrawQuad>& a, const std::vector<DrawQuad>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].uvMin != b[i].uvMin || a[i].uvMax != b[i].uvMax || a[i].color != b[i].color) return false;
            for (size_t c = 0; c < 4; ++c)
                if (glm::distance(a[i].corners[c], b[i].corners[c]) > 1e-3f) return false;
        }
        return true;
    };

    const auto atRest = quadsOf(label);
    ASSERT_EQ(atRest.size(), 3u * 9);  // three glyphs, each with eight rim copies under it
    EXPECT_TRUE(same(atRest, freshTwin()));

    // Fading: the same glyphs, recoloured as a fresh layout would colour them.
    label->color = {0.2f, 0.9f, 0.4f, 0.25f};
    const auto faded = quadsOf(label);
    EXPECT_EQ(uvsOf(faded), uvsOf(atRest));
    EXPECT_TRUE(same(faded, freshTwin()));

    // A moving scale stretches the laid-out glyphs: the same bitmaps, each quad a tenth larger.
    label->node().SetLocalScale(Vec3(1.1f));
    const auto moving = quadsOf(label);
    ASSERT_EQ(moving.size(), atRest.size());
    EXPECT_EQ(uvsOf(moving), uvsOf(atRest));
    for (size_t i = 0; i < moving.size(); ++i)
        EXPECT_NEAR(moving[i].corners[2].x - moving[i].corners[0].x, 1.1f * (atRest[i].corners[2].x - atRest[i].corners[0].x), 1e-3f);
    label->node().SetLocalScale(Vec3(1.2f));
    EXPECT_EQ(uvsOf(quadsOf(label)), uvsOf(atRest));
    // At rest at 1.2 (the same scale twice), laid out sharp at that size.
    const auto rested = quadsOf(label);
    EXPECT_NE(uvsOf(rested), uvsOf(atRest));
    EXPECT_TRUE(same(rested, freshTwin()));

    // Far from the laid-out size at once: laid out again straight away, both ways.
    for (float far : {3.f, 0.4f}) {
        label->node().SetLocalScale(Vec3(far));
        EXPECT_TRUE(same(quadsOf(label), freshTwin())) << far;
    }
    // A new text is laid out whatever the scale does.
    label->text = "45";
    label->node().SetLocalScale(Vec3(0.45f));
    EXPECT_TRUE(same(quadsOf(label), freshTwin()));
}

// With a renderer in the loop the module hands it the quads each frame, in hierarchy order.
TEST_F(UiTest, RendererGetsTheCanvasQuadsEveryFrame) {
    auto* renderer = engine->AddModule<NullRenderer>(engine->platform(), NullRendererOptions{.gatherFrames = true});
    UiImage* back = MakeImage(canvasObject->node(), "Back", {540, 960}, {1080, 1920});
    back->SetSprite(SpriteFactory::RoundedRect(24, Color::White(), 4, Color::Black()));
    back->type = UiImage::Type::Sliced;
    MakeImage(back->node(), "Front", {100, 100}, {50, 50})->color = Color::Red();
    Frames(1);
    EXPECT_EQ(renderer->stats().uiQuads, 10);  // 9 slices, then the child
    EXPECT_EQ(ui->lastQuadCount(), 10);
    auto drawn = Drawn();
    EXPECT_EQ(drawn.back().quad.color, Color::Red());
}

// Headless, nobody sees the quads: unless the renderer asks for its frames none are built.
TEST_F(UiTest, AHeadlessRendererGetsNoQuadsUnlessItAsks) {
    auto* renderer = engine->AddModule<NullRenderer>(engine->platform());
    MakeImage(canvasObject->node(), "Back", {540, 960}, {1080, 1920});
    Frames(1);
    EXPECT_EQ(ui->lastQuadCount(), 0);
    EXPECT_EQ(renderer->stats().uiQuads, 0);
    EXPECT_EQ(Drawn().size(), 1u) << "the quads can still be asked for";
}

}  // namespace
}  // namespace tl
