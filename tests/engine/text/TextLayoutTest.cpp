/*
 * Builds text layouts from marked-up strings and checks where each quad lands, which colour it
 * takes and how lines break and align. Most tests go through the fixture, which passes its atlas
 * and its current style, then compare the quads with pen positions worked out again from font
 * advances and kerning. A glyph's quad starts at its bitmap's offset rather than at the pen, so
 * the fixture takes that offset off before comparing. Tests change the shared style between
 * builds, and a layout reflects the style as it stood when it was built.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tl {
namespace {

using QuadKind = TextQuad::Kind;

// GoogleTest makes a new fixture object for each test, so a changed style or a filled atlas does
// not carry over into the next one.
class TextLayoutTest : public ::testing::Test {
protected:
    const Font& font = Font::Default();
    GlyphAtlas atlas;
    // PenOf and BaselineOf look glyphs up at a literal 32, so they hold just for layouts built at
    // this size. Change the three together.
    TextStyle style{.fontSize = 32};

    TextLayout Build(std::string_view markup) { return TextLayout::Build(markup, style, {}, &atlas); }
    float Advance(char32_t cp) const { return font.Glyph(cp, style.fontSize).advance; }
    // The pen position a glyph quad was drawn at.
    float PenOf(const TextQuad& q) { return q.x0 - float(atlas.Get(font, q.codepoint, 32).xOffset); }
    // Taking off the bitmap's vertical offset gives glyphs of different heights on one line the
    // same y. Here y grows downwards: later lines have larger baselines.
    float BaselineOf(const TextQuad& q) { return q.y0 - float(atlas.Get(font, q.codepoint, 32).yOffset); }
    float Width(std::string_view markup) const { return TextLayout::Measure(markup, style).x; }
};

TEST_F(TextLayoutTest, CurrencyLabelPutsSpriteFirstThenDigitsAfterASpace) {
    const TextLayout t = Build("<sprite=1> 500");
    // Four quads for the sprite and three digits: the space moves the pen but makes no quad.
    ASSERT_EQ(t.quads.size(), 4u);
    const TextQuad& sprite = t.quads[0];
    EXPECT_EQ(sprite.kind, QuadKind::Sprite);
    EXPECT_EQ(sprite.spriteIndex, 1);
    const FontMetrics m = font.Metrics(32);
    const float side = m.ascent + m.descent;
    EXPECT_FLOAT_EQ(sprite.x0, 0);
    EXPECT_FLOAT_EQ(sprite.x1 - sprite.x0, side);
    EXPECT_FLOAT_EQ(sprite.y1 - sprite.y0, side);  // as tall as the line
    EXPECT_FLOAT_EQ(sprite.y0, 0);
    EXPECT_EQ(sprite.color, Color::White());

    const char32_t digits[] = {'5', '0', '0'};
    // The first digit starts after the sprite and the space. As the space has no quad, digit i is
    // quad i + 1.
    float pen = side + Advance(' ');
    for (int i = 0; i < 3; ++i) {
        const TextQuad& q = t.quads[size_t(i) + 1];
        EXPECT_EQ(q.kind, QuadKind::Glyph);
        EXPECT_EQ(q.codepoint, digits[i]);
        EXPECT_EQ(q.page, 0);
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
        // The pair is the previous character and this one, so the first digit is kerned against
        // the space. Kerning moves the glyph itself and is added before the position check; the
        // advance moves what follows and is added after it.
        const float kern = font.Kerning(font.Glyph(i == 0 ? U' ' : digits[i - 1], 32).glyph,
                                        font.Glyph(digits[i], 32).glyph, 32);
        pen += kern;
        EXPECT_NEAR(PenOf(q), pen, 1e-3) << i;
        EXPECT_NEAR(q.y1 - q.y0, float(atlas.Get(font, digits[i], 32).height), 1e-4);
        pen += Advance(digits[i]);
    }
    // The width ends at the pen after the last advance, not at the right edge of the last bitmap.
    EXPECT_NEAR(t.size.x, pen, 1e-3);
    EXPECT_FLOAT_EQ(t.size.y, m.LineHeight());
}

TEST_F(TextLayoutTest, ColoursFollowSpansAndTheLabelAlphaFadesThem) {
    style.color = Color(0.2f, 0.4f, 0.6f, 0.5f);
    const TextLayout t = Build("<color=#FF0000><sprite=1> 5</color>0<color=#00FF0080>!</color>");
    ASSERT_EQ(t.quads.size(), 4u);
    EXPECT_EQ(t.quads[0].color, Color(1, 1, 1, 0.5f)) << "sprites stay untinted by default";
    // A span replaces the label's colour, but the label's alpha still multiplies the span's: 1 *
    // 0.5 here, and 128/255 * 0.5, about 0.25, for the #00FF0080 span below.
    EXPECT_EQ(t.quads[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(t.quads[2].color, style.color);
    EXPECT_EQ(t.quads[3].color, Color(0, 1, 0, 128.f / 255.f * 0.5f));

    // With tinting on, a sprite is coloured as a glyph in its place would be: by the span around
    // it, or else by the style.
    style.tintSprites = true;
    EXPECT_EQ(Build("<color=#FF0000><sprite=2></color>").quads[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Build("<sprite=2>").quads[0].color, style.color);
}

// A label that only fades or changes colour recolours its layout instead of laying it out again:
// every quad must take the colour a fresh layout under the new style gives it, and stay put.
TEST_F(TextLayoutTest, RecolouringALayoutGivesTheColoursOfAFreshOne) {
    // Mixes sprites inside and outside spans, plain text, a span with its own alpha and a second
    // line, so each way of choosing a colour is recoloured.
    const char* markup = "<color=#FF0000><sprite=1> 5</color>0\n<color=#00FF0080>!<sprite=2></color><sprite=3>";
    const RichText rich = RichText::Parse(markup);
    style.color = Color(0.9f, 0.8f, 0.7f, 1);
    // The same layout is recoloured three times in a row and passes through alpha 0. Recolouring
    // therefore has to start from the markup and the new style: scaling the colours already in the
    // quads could not bring them back from zero.
    const Color colours[] = {Color(0.2f, 0.4f, 0.6f, 0.5f), Color(1, 1, 1, 0), Color(0.1f, 0.2f, 0.3f, 1)};
    for (bool tintSprites : {false, true}) {
        style.tintSprites = tintSprites;
        TextLayout kept = TextLayout::Build(rich, style, {}, &atlas);
        for (const Color& c : colours) {
            TextStyle faded = style;
            faded.color = c;
            kept.Recolor(rich, faded);
            const TextLayout fresh = TextLayout::Build(rich, faded, {}, &atlas);
            ASSERT_EQ(kept.quads.size(), fresh.quads.size());
            for (size_t i = 0; i < fresh.quads.size(); ++i) {
                EXPECT_EQ(kept.quads[i].color, fresh.quads[i].color) << i << " tint " << tintSprites;
                EXPECT_EQ(kept.quads[i].x0, fresh.quads[i].x0);
                EXPECT_EQ(kept.quads[i].u0, fresh.quads[i].u0);
            }
        }
    }
}

TEST_F(TextLayoutTest, LineBreaksMoveDownByTheLineHeight) {
    for (float spacing : {1.f, 1.5f}) {
        style.lineSpacing = spacing;
        const TextLayout t = Build("AB\nC\n\nD");
        const float natural = font.Metrics(32).LineHeight();
        EXPECT_FLOAT_EQ(t.lineHeight, natural * spacing);
        ASSERT_EQ(t.lines.size(), 4u);
        ASSERT_EQ(t.quads.size(), 4u);
        EXPECT_EQ(t.quads[2].line, 1);
        EXPECT_EQ(t.quads[3].line, 3);
        EXPECT_NEAR(BaselineOf(t.quads[2]) - BaselineOf(t.quads[0]), t.lineHeight, 1e-3);
        EXPECT_NEAR(BaselineOf(t.quads[3]) - BaselineOf(t.quads[0]), 3 * t.lineHeight, 1e-3);
        EXPECT_FLOAT_EQ(t.lines[1].baseline - t.lines[0].baseline, t.lineHeight);
        EXPECT_FLOAT_EQ(t.lines[3].baseline - t.lines[0].baseline, 3 * t.lineHeight);
        EXPECT_NEAR(PenOf(t.quads[2]), 0, 1e-4) << "a new line starts at the left edge";
        // Spacing stretches the steps between lines, not the last line's own height. At 1.5 the
        // four lines take 3 * 1.5 + 1 = 5.5 natural heights.
        EXPECT_FLOAT_EQ(t.size.y, 3 * t.lineHeight + natural);
    }
}

TEST_F(TextLayoutTest, MalformedTagsAreLaidOutAsText) {
    const TextLayout t = Build("<color=#XYZ>1</b>");
    // The quads can spell the whole input because it has no spaces, which would leave no quad. The
    // bad colour value and the unopened closing tag both have to appear in full.
    std::u32string shown;
    for (const TextQuad& q : t.quads) shown.push_back(q.codepoint);
    EXPECT_EQ(shown, U"<color=#XYZ>1</b>");
    for (const TextQuad& q : t.quads) EXPECT_EQ(q.color, Color::White());
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesAndSplitsLongWords) {
    style.wordWrap = true;
    // A line exactly as wide as the box must stay whole, so the width comparison has to allow
    // equality.
    style.boxWidth = Width("aaa bbb");  // exactly fits two words
    TextLayout t = Build("aaa bbb ccc");
    ASSERT_EQ(t.lines.size(), 2u);
    // Spaces have no quads, so the last b is quad 5 and the first c is quad 6.
    EXPECT_EQ(t.quads[5].line, 0);
    EXPECT_EQ(t.quads[6].line, 1);
    EXPECT_NEAR(PenOf(t.quads[6]), 0, 1e-4);
    EXPECT_NEAR(t.lines[0].width, style.boxWidth, 1e-3) << "the trailing space is not counted";
    EXPECT_NEAR(t.size.x, style.boxWidth, 1e-3);

    // Room for five letters with one unit to spare: twelve letters split into 5, 5 and 2, so the
    // lines start at quads 0, 5 and 10.
    style.boxWidth = Width("aaaaa") + 1;
    t = Build("aaaaaaaaaaaa");
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.quads[4].line, 0);
    EXPECT_EQ(t.quads[5].line, 1);
    EXPECT_EQ(t.quads[10].line, 2);

    style.wordWrap = false;
    EXPECT_EQ(Build("aaa bbb ccc").lines.size(), 1u);

    // A box narrower than any glyph still terminates: one glyph per line.
    style.wordWrap = true;
    style.boxWidth = 1;
    t = Build("ab c");
    // The lines are a, b and c; the space does not get a line of its own.
    EXPECT_EQ(t.lines.size(), 3u);
}

TEST_F(TextLayoutTest, HorizontalAndVerticalAlignment) {
    const float w = Width("Coins");
    const float h = font.Metrics(32).LineHeight();
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float x, y;
    };
    // Each offset is a share of the spare room in a 400 by 100 box: none of it, half of it or all
    // of it.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, (400 - w) / 2, (100 - h) / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 400 - w, 100 - h},
    };
    // Built before the loop sets a box, so it sits at the origin. The difference from its first
    // quad is then exactly the shift that alignment added.
    const TextLayout left = Build("Coins");
    for (const Case& c : cases) {
        style.boxWidth = 400;
        style.boxHeight = 100;
        style.hAlign = c.h;
        style.vAlign = c.v;
        const TextLayout t = Build("Coins");
        EXPECT_NEAR(t.origin.x, c.x, 1e-3);
        EXPECT_NEAR(t.origin.y, c.y, 1e-3);
        EXPECT_NEAR(t.quads[0].x0 - left.quads[0].x0, c.x, 1e-3);
        EXPECT_NEAR(t.quads[0].y0 - left.quads[0].y0, c.y, 1e-3);
    }

    // Without a box, lines align against the widest one.
    style = TextStyle{.fontSize = 32, .hAlign = HorizontalAlign::Center};
    const TextLayout t = Build("WWWW\nW");
    // The narrower line moves by half the difference: for widths of 120 and 30 it would start at
    // 45.
    EXPECT_NEAR(t.lines[1].x, (t.lines[0].width - t.lines[1].width) / 2, 1e-3);
    EXPECT_FLOAT_EQ(t.lines[0].x, 0);
}

TEST_F(TextLayoutTest, DecodesUtf8AndShowsReplacementForBadBytes) {
    // Two bytes for U+00E9, three for U+20AC, then FF, which cannot occur in UTF-8 and becomes
    // U+FFFD.
    const TextLayout t = Build("\xC3\xA9\xE2\x82\xAC\xFF");
    ASSERT_EQ(t.quads.size(), 3u);
    EXPECT_EQ(t.quads[0].codepoint, 0xE9u);
    EXPECT_EQ(t.quads[1].codepoint, 0x20ACu);
    EXPECT_EQ(t.quads[2].codepoint, 0xFFFDu);
    for (const TextQuad& q : t.quads) {
        EXPECT_EQ(q.page, 0);
        EXPECT_GT(q.x1 - q.x0, 5);
    }
    // Shows that the font really has the first two characters, so the checks above were not met by
    // a fallback shape.
    EXPECT_TRUE(font.HasGlyph(0xE9) && font.HasGlyph(0x20AC));
}

TEST_F(TextLayoutTest, BoldUsesTheBoldFace) {
    EXPECT_GT(Width("<b>WWWW</b>"), Width("WWWW"));
    // A label with only a regular face draws bold in it.
    EXPECT_FLOAT_EQ(TextLayout::Measure("<b>WWWW</b>", style, {&font, nullptr}).x, Width("WWWW"));
}

TEST_F(TextLayoutTest, MeasureMatchesAtlasLayoutAndOddInputIsHarmless) {
    // No atlas is passed, so the quads get page -1, yet their positions must agree with a layout
    // that has bitmaps.
    const TextLayout measured = TextLayout::Build("Gems 1234", style);
    const TextLayout drawn = Build("Gems 1234");
    ASSERT_EQ(measured.quads.size(), drawn.quads.size());
    for (size_t i = 0; i < drawn.quads.size(); ++i) {
        EXPECT_NEAR(measured.quads[i].x0, drawn.quads[i].x0, 1e-3);
        EXPECT_NEAR(measured.quads[i].y1, drawn.quads[i].y1, 1e-3);
        EXPECT_EQ(measured.quads[i].page, -1);
    }

    const TextLayout empty = Build("");
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(empty.size, Vec2(0, 0));
    // Zero, negative, NaN and very large sizes need just give a finite result; which size is used
    // instead is left open. NaN is worth its own case because every ordered comparison with it is
    // false, so a simple range check can let it through.
    for (float size : {0.f, -5.f, std::nanf(""), 1000.f}) {
        style.fontSize = size;
        style.wordWrap = true;
        style.boxWidth = 50;
        const TextLayout t = Build("x <sprite=3>\tyz");
        EXPECT_TRUE(std::isfinite(t.size.x) && std::isfinite(t.size.y)) << size;
    }
}

}  // namespace
}  // namespace tl
