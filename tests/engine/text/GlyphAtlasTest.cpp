/*
 * Draws glyphs into atlas pages on request and checks caching, upload flags, packing and size
 * limits. PixelRect turns a glyph's texture coordinates back into pixels, and InkIn counts what
 * was drawn there, so the tests look at the bitmaps themselves and not only at the bookkeeping.
 * Both index the page list directly, so they take only glyphs that have a page.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace tl {
namespace {

// x1 and y1 are one past the last pixel, so width is x1 - x0 and neighbours may share an edge
// value.
struct Rect {
    int page, x0, y0, x1, y1;
};

Rect PixelRect(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    // A glyph without a bitmap has page -1, which would index far outside the list.
    const AtlasPage& p = atlas.pages()[size_t(g.page)];
    // Adding a half rounds to the nearest pixel, since fraction times width may land just below
    // it: 12.9999 has to give 13, not 12.
    const int x = int(g.u0 * p.width + 0.5f), y = int(g.v0 * p.height + 0.5f);
    return {g.page, x, y, x + g.width, y + g.height};
}

int InkIn(const GlyphAtlas& atlas, const Rect& r) {
    const AtlasPage& p = atlas.pages()[size_t(r.page)];
    int ink = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) ink += p.pixels[size_t(y) * p.width + x] > 0;
    return ink;
}

TEST(GlyphAtlas, RasterisesOnDemandAndFlagsPagesForUpload) {
    GlyphAtlas atlas;
    const Font& font = Font::Default();
    EXPECT_TRUE(atlas.pages().empty());
    const AtlasGlyph a = atlas.Get(font, 'A', 32);
    ASSERT_EQ(a.page, 0);
    EXPECT_GT(a.width, 10);
    EXPECT_LT(a.yOffset, 0);
    EXPECT_GT(InkIn(atlas, PixelRect(atlas, a)), a.width * a.height / 4);
    EXPECT_TRUE(atlas.AnyDirty());

    // Cleared so that the flags below can come only from the requests that follow.
    atlas.ClearDirty();
    const int count = atlas.glyphCount();
    atlas.Get(font, 'A', 32);
    EXPECT_FALSE(atlas.AnyDirty()) << "a cached glyph needs no upload";
    EXPECT_EQ(atlas.glyphCount(), count);
    atlas.Get(font, 'A', 33);  // another size is another bitmap
    EXPECT_TRUE(atlas.AnyDirty());
    // Nothing to draw, so no page.
    EXPECT_EQ(atlas.Get(font, ' ', 32).page, -1);
}

TEST(GlyphAtlas, PrewarmCoversLatin1AndOtherCodepointsComeOnDemand) {
    GlyphAtlas atlas;
    const Font& font = Font::Default();
    atlas.Prewarm(font, 24);
    const int warmed = atlas.glyphCount();
    // Latin-1 has 95 printable ASCII characters and 96 from U+00A0 up, 191 in all; the bound
    // leaves room for a few a face may lack.
    EXPECT_GE(warmed, 180);
    for (char32_t cp : {U'~', U'é', U'ß', U'ÿ', U'A'}) atlas.Get(font, cp, 24);
    EXPECT_EQ(atlas.glyphCount(), warmed);
    const AtlasGlyph euro = atlas.Get(font, U'€', 24);
    // U+20AC lies outside Latin-1, so it adds exactly one glyph to the warmed set.
    EXPECT_EQ(atlas.glyphCount(), warmed + 1);
    EXPECT_EQ(euro.page, 0);
    EXPECT_GT(InkIn(atlas, PixelRect(atlas, euro)), 10);
}

TEST(GlyphAtlas, FullPagesSpillOverWithoutOverlap) {
    // Pages this small can't hold 26 letters at size 40, which forces a second page.
    GlyphAtlas atlas(128);
    const Font& font = Font::Default();
    std::vector<Rect> rects;
    for (char32_t cp = 'A'; cp <= 'Z'; ++cp) rects.push_back(PixelRect(atlas, atlas.Get(font, cp, 40)));
    EXPECT_GT(atlas.pages().size(), 1u);
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& a = rects[i];
        EXPECT_GE(a.x0, 0);
        EXPECT_GE(a.y0, 0);
        EXPECT_LE(a.x1, 128);
        EXPECT_LE(a.y1, 128);
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& b = rects[j];
            // Needs the same page and a crossing on both axes; 0 to 10 beside 10 to 20 only
            // touches.
            const bool overlap = a.page == b.page && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap) << char(i + 'A') << " and " << char(j + 'A');
        }
    }
    // Every glyph's bitmap survived the later packing.
    for (const Rect& r : rects) EXPECT_GT(InkIn(atlas, r), 20);
}

TEST(GlyphAtlas, GlyphLargerThanAPageIsSkippedWithAWarning) {
    ScopedLogCapture log;
    GlyphAtlas atlas(64);
    const AtlasGlyph w = atlas.Get(Font::Default(), 'W', 160);
    // The same -1 as a space, so code that skips glyphs without a page covers both.
    EXPECT_EQ(w.page, -1);
    EXPECT_TRUE(log->Contains("Glyph too large for the text atlas", LogLevel::Warning));
    // Sizes are held between the two limits and rounded to the nearest whole pixel, so nearby
    // sizes share a bitmap.
    EXPECT_EQ(GlyphAtlas::RasterSize(1000.f), GlyphAtlas::kMaxPixelSize);
    EXPECT_EQ(GlyphAtlas::RasterSize(-3.f), GlyphAtlas::kMinPixelSize);
    EXPECT_EQ(GlyphAtlas::RasterSize(21.6f), 22);
}

}  // namespace
}  // namespace tl
