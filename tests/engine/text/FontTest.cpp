/*
 * Loads the default faces and checks their metrics and kerning, then feeds the loader a missing
 * file and damaged bytes. The failure tests hand the font to ExpectUsableFallback, which runs it
 * through text layout and a glyph atlas down to single pixels, so a bad font is shown to give
 * visible text and not just an error. Each failure test starts its log capture before the load,
 * since the error is logged during it.
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace tl {
namespace {

TEST(Font, DefaultFacesLoadWithLatin1AndEuro) {
    for (Font* f : {&Font::Default(), &Font::DefaultBold()}) {
        // Stops here on a fallback face, as the numbers below would be measuring boxes.
        ASSERT_FALSE(f->IsFallback()) << f->name();
        const FontMetrics m = f->Metrics(32);
        EXPECT_GT(m.ascent, 20);
        EXPECT_GT(m.descent, 4);
        EXPECT_GE(m.LineHeight(), 32);
        for (char32_t cp : {U'A', U'é', U'ü', U'ÿ', U'€'}) EXPECT_TRUE(f->HasGlyph(cp)) << uint32_t(cp);
        const GlyphMetrics a = f->Glyph('A', 32);
        EXPECT_GT(a.advance, 10);
        EXPECT_LT(a.y0, 0);  // ink above the baseline, y down
        // A space has no ink, so its box has no width; only its advance moves the text on.
        EXPECT_EQ(f->Glyph(' ', 32).x1, f->Glyph(' ', 32).x0);
    }
    EXPECT_FALSE(Font::Default().HasGlyph(0x10FFFD));  // private use: not in the face
    // Advances scale with the size.
    EXPECT_NEAR(Font::Default().Glyph('M', 64).advance, 2 * Font::Default().Glyph('M', 32).advance, 1e-3);
}

TEST(Font, KerningPullsPairsTogether) {
    const Font& f = Font::Default();
    // Kerning takes the face's glyph ids, not code points, so both letters are looked up first.
    const float av = f.Kerning(f.Glyph('A', 48).glyph, f.Glyph('V', 48).glyph, 48);
    EXPECT_LT(av, 0);
    EXPECT_LT(TextLayout::Measure("AV", {.fontSize = 48}).x, TextLayout::Measure("AH", {.fontSize = 48}).x);
}

// A font that can't be read logs why and still lays text out with box glyphs.
void ExpectUsableFallback(Font& font) {
    EXPECT_TRUE(font.IsFallback());
    const TextStyle style{.fontSize = 20};
    GlyphAtlas atlas(256);
    const TextLayout layout = TextLayout::Build("Hi there\n\xC3\xA9", style, {&font, nullptr}, &atlas);
    // Seven letters and the é, whose two UTF-8 bytes make one glyph; the line break adds no quad
    // either.
    ASSERT_EQ(layout.quads.size(), 8u);  // the space draws nothing
    for (const TextQuad& q : layout.quads) {
        EXPECT_GT(q.x1 - q.x0, 5);
        EXPECT_GT(q.y1 - q.y0, 5);
        EXPECT_EQ(q.page, 0);
    }
    EXPECT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lineHeight, 20);
    EXPECT_GT(layout.size.x, 50);
    // The box bitmap is an outline: its corner is inked, its middle isn't.
    const AtlasGlyph& box = atlas.Get(font, 'H', 20);
    const AtlasPage& page = atlas.pages()[0];
    // The atlas gives corners as fractions of the page; multiplying by the page's size brings back
    // the box's top left pixel.
    const int x = int(box.u0 * page.width), y = int(box.v0 * page.height);
    EXPECT_EQ(page.pixels[size_t(y) * page.width + x], 255);
    EXPECT_EQ(page.pixels[size_t(y + box.height / 2) * page.width + x + box.width / 2], 0);
}

TEST(Font, MissingFileFallsBackToBoxes) {
    ScopedLogCapture log;
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/NoSuchFont.ttf"));
    EXPECT_TRUE(log->Contains("Could not load font: /nonexistent/NoSuchFont.ttf", LogLevel::Error));
    ExpectUsableFallback(font);
}

TEST(Font, CorruptFilesAreRefused) {
    std::ifstream in(Font::DefaultPath(), std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being read as a function
    // declaration.
    const std::vector<uint8_t> real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also catches a file that didn't open, and keeps the slices below within the data.
    ASSERT_GT(real.size(), 4096u);
    // From nothing at all to a plausible start: 11 bytes is one short of the 12-byte header that
    // opens a TrueType file.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!', '!'},
        std::vector<uint8_t>(real.begin(), real.begin() + 11),
        std::vector<uint8_t>(real.begin(), real.begin() + 300),   // directory, no tables
        std::vector<uint8_t>(real.begin(), real.begin() + 4096),  // tables cut off
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // A new capture and a new font each round, so an earlier round's error can't satisfy the
        // check.
        ScopedLogCapture log;
        Font font;
        EXPECT_FALSE(font.LoadFromMemory(bad[i], "bad.ttf")) << i;
        EXPECT_TRUE(log->Contains("Could not parse font: bad.ttf", LogLevel::Error)) << i;
        ExpectUsableFallback(font);
    }
    // A failed load after a good one keeps the good face.
    Font font;
    ASSERT_TRUE(font.LoadFromMemory(real, "DejaVuSans"));
    ScopedLogCapture log;
    EXPECT_FALSE(font.LoadFromMemory(bad[1], "bad.ttf"));
    EXPECT_FALSE(font.IsFallback());
    // Asks for a glyph, so the good face must still be usable and not merely flagged as loaded.
    EXPECT_TRUE(font.HasGlyph(U'€'));
}

}  // namespace
}  // namespace tl
