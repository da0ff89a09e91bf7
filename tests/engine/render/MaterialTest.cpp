/*
 * Checks the data that drawing is built from: material properties, texture pixels, the order of
 * the draw list and saved images. It does so in plain memory, and no test here constructs an
 * Engine. Textures are held by shared pointers, so materials and quads can refer to the same one.
 * The PNG is read back with stb_image, whose code is compiled into this file by the macro below,
 * which only one source file of a program may define.
 */
#include <gtest/gtest.h>
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace tl::test {
namespace {

TEST(Material, PropertiesAreSetAndReadByName) {
    Material flash("Flash");
    // Unset properties read as the shader's defaults.
    EXPECT_EQ(flash.GetColor("_Color"), Color::White());
    EXPECT_EQ(flash.GetFloat("_Fade"), 0.f);
    EXPECT_TRUE(flash.HasProperty("_Fade"));
    EXPECT_FALSE(flash.HasProperty("_MainTex"));
    // The list holds only what was set on this material. Defaults can be read and count as known,
    // but are not in it.
    EXPECT_TRUE(flash.properties().empty());

    flash.SetColor("_Color", {1, 0.5f, 0, 1});
    flash.SetFloat("_Fade", 0.75f);
    flash.SetFloat("_Fade", 0.25f);  // overwrites, no second entry
    EXPECT_EQ(flash.GetColor("_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(flash.GetFloat("_Fade"), 0.25f);
    // Three calls, two names: the second value for _Fade replaced the first.
    EXPECT_EQ(flash.properties().size(), 2u);

    // A property the shader does not know is kept and read back.
    flash.SetFloat("_Custom", 3.f);
    EXPECT_TRUE(flash.HasProperty("_Custom"));
    EXPECT_EQ(flash.GetFloat("_Custom"), 3.f);
    // Reading as another type does not invent a value.
    EXPECT_EQ(flash.GetColor("_Custom"), Color::Clear());
    EXPECT_EQ(flash.GetFloat("_Missing"), 0.f);
    EXPECT_EQ(flash.GetTexture("_Missing"), nullptr);

    // A copy is independent (the flash effect works on a per-object copy).
    auto copy = flash.Clone();
    // The change is made on the copy and looked for in the original, while the colour set before
    // cloning has to be in the copy.
    copy->SetFloat("_Fade", 1.f);
    EXPECT_EQ(flash.GetFloat("_Fade"), 0.25f);
    EXPECT_EQ(copy->GetColor("_Color"), Color(1, 0.5f, 0, 1));
}

TEST(Material, LitDefaultsAndTextures) {
    Material lit;
    EXPECT_EQ(lit.shader(), "Lit");
    EXPECT_EQ(lit.color(), Color::White());
    EXPECT_EQ(lit.GetFloat("_Fade"), 0.f);
    EXPECT_EQ(lit.GetTexture("_MainTex"), nullptr);
    auto tex = std::make_shared<Texture>(2, 2);
    lit.SetTexture("_MainTex", tex);
    // The same texture comes back, not a copy, since shared pointers compare by address.
    EXPECT_EQ(lit.GetTexture("_MainTex"), tex);
    lit.SetVector("_Tiling", {2, 2, 0, 0});
    EXPECT_EQ(lit.GetVector("_Tiling"), Vec4(2, 2, 0, 0));
    // An unknown shader has no defaults.
    Material odd("NoSuchShader");
    // With no defaults to fall back on, the colour reads as clear here and not as the white that
    // Lit and Flash give.
    EXPECT_FALSE(odd.HasProperty("_Color"));
    EXPECT_EQ(odd.GetColor("_Color"), Color::Clear());
}

TEST(Texture, PixelsAndVersions) {
    Texture rgba(4, 2);
    // 4 by 2 pixels of 4 bytes each make 32.
    EXPECT_EQ(rgba.pixels().size(), 32u);
    rgba.SetPixel(3, 1, {1, 0, 0.5f, 1});
    // Rows are stored one after another, so pixel (3, 1) starts at byte (1 * 4 + 3) * 4 = 28. Its
    // blue is 0.5 * 255 = 127.5, which is rounded up to 128.
    EXPECT_EQ(rgba.pixels()[(1 * 4 + 3) * 4 + 0], 255);
    EXPECT_EQ(rgba.pixels()[(1 * 4 + 3) * 4 + 2], 128);
    rgba.SetPixel(4, 0, Color::White());  // outside: ignored
    EXPECT_EQ(rgba.GetPixel(9, 9), Color::Clear());
    const uint64_t v = rgba.version();
    rgba.MarkDirty();
    // The number only has to grow, so that anyone who kept the old one can tell that the pixels
    // changed.
    EXPECT_GT(rgba.version(), v);

    // A single-channel texture keeps the alpha: white glyphs with coverage.
    Texture atlas(3, 3, TextureFormat::R8);
    EXPECT_EQ(atlas.pixels().size(), 9u);
    // The colour given is black, but only the alpha is stored, in byte 1 * 3 + 1 = 4. Reading puts
    // white in place of the colour.
    atlas.SetPixel(1, 1, {0, 0, 0, 1});
    EXPECT_EQ(atlas.pixels()[4], 255);
    EXPECT_EQ(atlas.GetPixel(1, 1), Color(1, 1, 1, 1));
    atlas.Resize(8, 4);
    // One byte per pixel still: 8 * 4 = 32.
    EXPECT_EQ(atlas.pixels().size(), 32u);
    EXPECT_NE(Texture::White()->id(), atlas.id());
}

TEST(DrawList, SortsByLayerThenOrderThenSubmission) {
    ScopedLogCapture log;
    DrawList list;
    const int ui = DrawList::LayerIndex("UI"), overlay = DrawList::LayerIndex("Overlay"),
              overhead = DrawList::LayerIndex("Overhead");
    EXPECT_LT(overhead, ui);
    EXPECT_LT(ui, overlay);
    EXPECT_FALSE(log->Contains("sorting layer"));
    // An unknown name falls back to index 0 with a warning, so its quads are still drawn. The
    // check before it shows that the known names gave no such warning.
    EXPECT_EQ(DrawList::LayerIndex("Nope"), 0);
    EXPECT_TRUE(log->Contains("Unknown sorting layer \"Nope\"", LogLevel::Warning));

    // The red channel serves as a label, so that the quads can be told apart after sorting.
    auto quad = [](float tag) {
        DrawQuad q;
        q.color = {tag, 0, 0, 1};
        return q;
    };
    list.Add(quad(0.1f), overlay, 0);
    list.Add(quad(0.2f), ui, 5);
    list.Add(quad(0.3f), ui, -1);
    list.Add(quad(0.4f), overhead, 100);
    list.Add(quad(0.5f), ui, 5);
    std::vector<float> tags;
    for (const auto& e : list.Sorted()) tags.push_back(e.quad.color.r);
    // The layer decides first, so 0.4 leads in spite of its order 100. Within UI, order -1 comes
    // before 5, and 0.2 and 0.5, which tie, stay in the order they were added.
    EXPECT_EQ(tags, (std::vector<float>{0.4f, 0.3f, 0.2f, 0.5f, 0.1f}));

    list.AddRect({10, 20, 30, 40}, Color::White());
    const auto& r = list.entries().back().quad;
    EXPECT_EQ(r.corners[0], Vec3(10, 20, 0));
    // The rectangle is given as x, y, width and height, so the opposite corner is (10 + 30, 20 +
    // 40).
    EXPECT_EQ(r.corners[2], Vec3(40, 60, 0));
    list.Clear();
    EXPECT_TRUE(list.empty());

    // The next frame sorts in the space the last one left: nothing of that one shows through,
    // and a moved entry keeps its texture.
    auto texture = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8);
    DrawQuad textured = quad(0.7f);
    textured.texture = texture;
    // The overlay quad is added first on purpose: sorting then has to move the textured one to the
    // front, along with its texture.
    list.Add(quad(0.6f), overlay, 0);
    list.Add(textured, ui, 0);
    tags.clear();
    for (const auto& e : list.Sorted()) tags.push_back(e.quad.color.r);
    EXPECT_EQ(tags, (std::vector<float>{0.7f, 0.6f}));
    // Sorting a list a second time must give the same result.
    EXPECT_EQ(list.Sorted().front().quad.texture, texture);
}

TEST(Image, SavesPngTopRowFirst) {
    Image img;
    img.width = 3;
    img.height = 2;
    img.rgba.assign(3 * 2 * 4, 0);
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        // Rows are three pixels wide and start at the bottom, so pixel (0, 1) begins at byte (1 *
        // 3 + 0) * 4 = 12.
        uint8_t* p = &img.rgba[(y * 3 + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    };
    put(0, 0, 255, 0, 0);  // bottom-left red
    put(0, 1, 0, 255, 0);  // top-left green
    EXPECT_EQ(img.GetPixel(0, 1), Color(0, 1, 0, 1));
    const std::string path = ::testing::TempDir() + "tl_image_test.png";
    std::string err;
    ASSERT_TRUE(img.SavePng(path, &err)) << err;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds, which the byte positions below
    // depend on.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // Byte 1 is the green of the first pixel, and byte 12 the red of the first pixel in the second
    // row. The rows have therefore been turned over: the image starts at the bottom, the file at
    // the top.
    EXPECT_EQ(data[1], 255) << "the first row of the file is the top row";
    EXPECT_EQ(data[(1 * 3) * 4 + 0], 255) << "the last row is the bottom row";
    stbi_image_free(data);

    Image empty;
    // An image without pixels is refused, and so is a path whose folder does not exist. Both are
    // reported by the return value.
    EXPECT_FALSE(empty.SavePng(path, &err));
    EXPECT_FALSE(img.SavePng("/nonexistent-dir/x.png", &err));
}

}  // namespace
}  // namespace tl::test
