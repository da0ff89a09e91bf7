/*
 * Build works in four passes: it measures each element into an Item, cuts the items into lines,
 * sizes and aligns the block, then emits quads. Items and elements share one index throughout, so
 * line ranges, quads and Recolor can all refer back to the rich text. Positions come from font
 * metrics at the exact font size, while atlas bitmaps come at a whole-pixel size and are scaled to
 * match. Measure runs the same passes without an atlas, so it wraps and sizes text just as drawing
 * does.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace tl {

namespace {

constexpr int kTabSpaces = 4;
constexpr float kWrapSlack = 0.001f;  // rounding must not push an exactly fitting word down

// One per rich text element, at the same index. Sprites and line breaks keep a null `font`.
struct Item {
    const Font* font = nullptr;
    int glyph = 0;
    float kern = 0;     // applied before this item unless it starts a line
    float advance = 0;
    bool space = false;
    bool lineBreak = false;
};

struct LineRange {
    size_t begin, end;  // items [begin, end)
};

// The pen moves over every item but `width` follows it only at non-spaces, so trailing spaces drop
// out while leading and inner ones count. Advances 10, 5 (space), 10, 5 (space) give 25, not 30. A
// line of spaces alone has width 0.
float LineWidth(const std::vector<Item>& items, LineRange r) {
    float pen = 0, width = 0;
    for (size_t i = r.begin; i < r.end; ++i) {
        pen += (i > r.begin ? items[i].kern : 0) + items[i].advance;
        if (!items[i].space) width = pen;
    }
    return width;
}

// U+00A0 is not in the set, so a no-break space offers no place to wrap.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A); }

Color Faded(const Color& c, float alpha) { return Color(c.r, c.g, c.b, c.a * alpha); }

// Outside a colour span a glyph takes the style's colour; a span's colour fades with the
// style's alpha; a sprite stays white (faded) unless the style tints sprites.
Color QuadColor(const RichElement& e, const TextStyle& style) {
    const Color textColor = e.tinted ? Faded(e.color, style.color.a) : style.color;
    if (e.kind == RichElement::Kind::Sprite && !style.tintSprites) return Faded(Color::White(), style.color.a);
    return textColor;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view markup, const TextStyle& style, const TextFonts& fonts,
                             GlyphAtlas* atlas) {
    return Build(RichText::Parse(markup), style, fonts, atlas);
}

Vec2 TextLayout::Measure(std::string_view markup, const TextStyle& style, const TextFonts& fonts) {
    return Build(markup, style, fonts, nullptr).size;
}

TextLayout TextLayout::Build(const RichText& text, const TextStyle& style, const TextFonts& fonts,
                             GlyphAtlas* atlas) {
    const Font& regular = fonts.regular ? *fonts.regular : Font::Default();
    // With a regular face and no bold one, both references name the same font, so the face test
    // for kerning also passes across the edge of a <b> span.
    const Font& bold = fonts.bold ? *fonts.bold : (fonts.regular ? regular : Font::DefaultBold());
    const float size = style.fontSize > 0 ? style.fontSize : 0.f;  // NaN and negatives draw nothing
    const int rasterSize = GlyphAtlas::RasterSize(size);
    // Brings atlas pixels back to the requested size: text at 384 uses the largest raster, 192,
    // and a scale of 2.
    const float rasterScale = size / float(rasterSize);
    // The regular face sets the metrics for bold text as well, so the line height doesn't depend
    // on where the bold spans fall.
    const FontMetrics metrics = regular.Metrics(size);
    const float naturalHeight = metrics.LineHeight();
    const float spacing = style.lineSpacing > 0 ? style.lineSpacing : 1.f;
    const float spriteSize = metrics.ascent + metrics.descent;

    TextLayout out;
    out.lineHeight = naturalHeight * spacing;
    const std::vector<RichElement>& elements = text.elements();
    // Empty text has a line height but no lines and a zero size.
    if (elements.empty()) return out;

    // 1. Advances, with kerning between neighbouring glyphs of the same face.
    std::vector<Item> items(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const RichElement& e = elements[i];
        Item& it = items[i];
        if (e.kind == RichElement::Kind::LineBreak) {
            it.lineBreak = true;
            continue;
        }
        if (e.kind == RichElement::Kind::Sprite) {
            it.advance = spriteSize;
            continue;
        }
        it.font = e.bold ? &bold : &regular;
        it.space = IsSpace(e.codepoint);
        if (e.codepoint == '\t') {
            // A tab is a fixed advance, not a jump to the next column stop.
            it.advance = kTabSpaces * it.font->Glyph(' ', size).advance;
            continue;
        }
        const GlyphMetrics g = it.font->Glyph(e.codepoint, size);
        it.glyph = g.glyph;
        it.advance = g.advance;
        // A sprite has a null font, so this test also rules out kerning against one.
        if (i > 0 && items[i - 1].font == it.font && !items[i - 1].lineBreak)
            it.kern = it.font->Kerning(items[i - 1].glyph, it.glyph, size);
    }

    // 2. Lines: hard breaks, then greedy word wrap. A word wider than the box is split.
    std::vector<LineRange> ranges;
    const bool wrap = style.wordWrap && style.boxWidth > 0;
    // `lineStart` is the first item of the open line, `wordStart` the item after its last space,
    // and `pen` the width from `lineStart` up to item i.
    size_t lineStart = 0, wordStart = 0;
    float pen = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.lineBreak) {
            // The break item itself belongs to no range. Two breaks in a row therefore give an
            // empty range, which becomes a blank line.
            ranges.push_back({lineStart, i});
            lineStart = wordStart = i + 1;
            pen = 0;
            continue;
        }
        // Spaces are never tested against the box: they may hang past its edge, and LineWidth
        // leaves them out at the end of a line.
        if (it.space) {
            pen += (i > lineStart ? it.kern : 0) + it.advance;
            wordStart = i + 1;
            continue;
        }
        const float next = pen + (i > lineStart ? it.kern : 0) + it.advance;
        // Requiring i > lineStart gives each wrapped line at least one item, even when that item
        // alone is wider than the box.
        if (wrap && next > style.boxWidth + kWrapSlack && i > lineStart) {
            // With a box of 50 and advances of 10, "aaa bbb" overflows at item 5 (60 > 50) and is
            // cut at item 4, where the second word starts. "aaaaaaa" has no such start, so it is
            // split at item 5 itself.
            const size_t cut = wordStart > lineStart ? wordStart : i;
            ranges.push_back({lineStart, cut});
            lineStart = cut;
            if (wordStart < cut) wordStart = cut;
            // The part of the word already passed moves to the new line, so its width is summed
            // again, without kerning before its first item.
            pen = 0;
            for (size_t k = lineStart; k < i; ++k) pen += (k > lineStart ? items[k].kern : 0) + items[k].advance;
            pen += (i > lineStart ? it.kern : 0) + it.advance;
            continue;
        }
        pen = next;
    }
    // Runs unconditionally, so there is at least one range here, which `ranges.size() - 1` below
    // relies on. A trailing break ends in an empty last line.
    ranges.push_back({lineStart, items.size()});

    // 3. Block size and alignment.
    std::vector<float> widths(ranges.size());
    float widest = 0;
    for (size_t l = 0; l < ranges.size(); ++l) widest = std::max(widest, widths[l] = LineWidth(items, ranges[l]));
    // Spacing applies between baselines only: three lines with a natural height of 40 and spacing
    // 1.5 take 2 * 60 + 40 = 160.
    const float blockHeight = float(ranges.size() - 1) * out.lineHeight + naturalHeight;
    const float boxW = style.boxWidth > 0 ? style.boxWidth : widest;
    float top = 0;
    // A block taller than its box gets a negative top. With a box of 100 and a block of 140,
    // Middle starts at -20 and Bottom at -40.
    if (style.boxHeight > 0) {
        if (style.vAlign == VerticalAlign::Middle) top = (style.boxHeight - blockHeight) * 0.5f;
        if (style.vAlign == VerticalAlign::Bottom) top = style.boxHeight - blockHeight;
    }
    const auto alignedX = [&](float width) {
        switch (style.hAlign) {
            case HorizontalAlign::Center: return (boxW - width) * 0.5f;
            case HorizontalAlign::Right: return boxW - width;
            default: return 0.f;
        }
    };
    out.size = {widest, blockHeight};
    out.origin = {alignedX(widest), top};

    // 4. Quads.
    out.quads.reserve(items.size());
    for (size_t l = 0; l < ranges.size(); ++l) {
        TextLine line;
        line.x = alignedX(widths[l]);
        line.baseline = top + float(l) * out.lineHeight + metrics.ascent;
        line.width = widths[l];
        out.lines.push_back(line);
        float x = line.x;
        for (size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
            const Item& it = items[i];
            const RichElement& e = elements[i];
            // The pen must follow the same kerning rule as LineWidth and the wrapping pass, or the
            // drawn line would not match the width it was aligned by.
            if (i > ranges[l].begin) x += it.kern;
            TextQuad q;
            q.line = int(l);
            q.element = int(i);
            if (e.kind == RichElement::Kind::Sprite) {
                q.kind = TextQuad::Kind::Sprite;
                q.spriteIndex = e.spriteIndex;
                q.x0 = x;
                q.x1 = x + spriteSize;
                q.y0 = line.baseline - metrics.ascent;
                q.y1 = line.baseline + metrics.descent;
                q.color = QuadColor(e, style);
                out.quads.push_back(q);
            } else if (!it.space && e.codepoint != '\t') {
                q.codepoint = e.codepoint;
                q.color = QuadColor(e, style);
                bool visible = false;
                if (atlas) {
                    const AtlasGlyph& g = atlas->GetGlyph(*it.font, it.glyph, rasterSize);
                    if (g.page >= 0) {
                        visible = true;
                        q.page = g.page;
                        q.u0 = g.u0, q.v0 = g.v0, q.u1 = g.u1, q.v1 = g.v1;
                        q.x0 = x + float(g.xOffset) * rasterScale;
                        q.y0 = line.baseline + float(g.yOffset) * rasterScale;
                        q.x1 = q.x0 + float(g.width) * rasterScale;
                        q.y1 = q.y0 + float(g.height) * rasterScale;
                    }
                } else {
                    // Without an atlas the ink box comes from the font's own metrics, and `page`
                    // stays -1.
                    const GlyphMetrics g = it.font->Glyph(e.codepoint, size);
                    if (g.x1 > g.x0 && g.y1 > g.y0) {
                        visible = true;
                        q.x0 = x + g.x0, q.x1 = x + g.x1;
                        q.y0 = line.baseline + g.y0, q.y1 = line.baseline + g.y1;
                    }
                }
                // Glyphs without ink add no quad though the pen still advances, so a quad's
                // position in the list is not its element index; use `element`.
                if (visible) out.quads.push_back(q);
            }
            x += it.advance;
        }
    }
    return out;
}

// Finds each quad's element by its stored index. The bounds check prevents reading past the end of
// a shorter text, but cannot notice a different one.
void TextLayout::Recolor(const RichText& text, const TextStyle& style) {
    const std::vector<RichElement>& elements = text.elements();
    for (TextQuad& q : quads)
        if (q.element >= 0 && size_t(q.element) < elements.size()) q.color = QuadColor(elements[size_t(q.element)], style);
}

}  // namespace tl
