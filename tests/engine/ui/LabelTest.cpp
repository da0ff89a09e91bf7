#include <gtest/gtest.h>
#include "UiFixture.h"
#include "engine/render/Renderer.h"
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
