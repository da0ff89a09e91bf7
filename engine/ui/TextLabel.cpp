#include "engine/ui/TextLabel.h"

#include <algorithm>
#include "engine/text/GlyphAtlas.h"

namespace tl {

namespace {
// Everything of a style that moves glyphs (the colour only tints them).
bool SameShape(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight &&
           a.wordWrap == b.wordWrap && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.lineSpacing == b.lineSpacing &&
           a.tintSprites == b.tintSprites;
}
// How far a layout's glyphs may be stretched before the label is laid out again: a little
// larger than rasterised still reads sharp, and down to half size still samples cleanly.
constexpr float kLabelMaxStretch = 1.25f;
constexpr float kLabelMinShrink = 0.5f;
}  // namespace

TextStyle TextLabel::Style(const UiRect& rect, float s) const {
    TextStyle st;
    st.fontSize = fontSize * s;
    st.color = color;
    st.boxWidth = rect.width * s;
    st.boxHeight = rect.height * s;
    st.wordWrap = wordWrap;
    st.hAlign = hAlign;
    st.vAlign = vAlign;
    st.lineSpacing = lineSpacing;
    st.tintSprites = tintSprites;
    return st;
}

Vec2 TextLabel::PreferredSize(float maxWidth) const {
    TextStyle st = Style({0, 0, maxWidth, 0}, 1);
    st.wordWrap = wordWrap && maxWidth > 0;
    return TextLayout::Measure(Markup(), st, Fonts());
}

std::string TextLabel::PlainText() const { return RichText::Parse(text).PlainText(); }

bool TextLabel::CacheServes(const std::string& markup, const TextStyle& unscaled, const TextFonts& fonts,
                            const GlyphAtlas* atlas, float s) const {
    if (!cache_.valid || cache_.atlas != atlas || cache_.markup != markup || !SameShape(cache_.unscaled, unscaled) ||
        cache_.fonts.regular != fonts.regular || cache_.fonts.bold != fonts.bold)
        return false;
    if (s == cache_.scale) return true;
    // A scale that held since the last build has come to rest: lay out sharp at it.
    if (s == cache_.lastScale) return false;
    return s <= cache_.scale * kLabelMaxStretch && s >= cache_.scale * kLabelMinShrink;
}

void TextLabel::BuildQuads(const UiRect& rect, const UiBuildContext& ctx, std::vector<UiQuad>& out) {
    if (text.empty() || rect.width <= 0 || rect.height <= 0) return;
    const float scaleNow = ctx.pixelScale > 0 ? ctx.pixelScale : 1;
    const TextStyle unscaled = Style(rect, 1);
    const std::string markup = Markup();
    const TextFonts fonts = Fonts();
    if (!CacheServes(markup, unscaled, fonts, ctx.atlas, scaleNow)) {
        if (cache_.markup != markup || !cache_.valid) {
            cache_.rich = RichText::Parse(markup);
            cache_.markup = markup;
        }
        cache_.layout = TextLayout::Build(cache_.rich, Style(rect, scaleNow), fonts, ctx.atlas);
        cache_.unscaled = unscaled;
        cache_.scale = scaleNow;
        cache_.fonts = fonts;
        cache_.atlas = ctx.atlas;
        cache_.valid = true;
    } else if (cache_.unscaled.color != unscaled.color) {
        cache_.layout.Recolor(cache_.rich, unscaled);
        cache_.unscaled.color = unscaled.color;
    }
    cache_.lastScale = scaleNow;
    // Box space runs down from the rect's top-left, in the pixels of the scale it was laid out at.
    const float s = cache_.scale;
    const float top = rect.y + rect.height;
    auto place = [&](const TextQuad& q) {
        return UiRect{rect.x + q.x0 / s, top - q.y1 / s, (q.x1 - q.x0) / s, (q.y1 - q.y0) / s};
    };
    const float rim = std::clamp(outlineWidth, 0.f, 8.f);
    if (rim > 0 && ctx.pageTexture) {
        // Eight offset copies in the outline colour make a rim that reads at any size.
        static constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                               {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
        for (const TextQuad& q : cache_.layout.quads) {
            if (q.kind != TextQuad::Kind::Glyph || q.page < 0) continue;
            const Color c{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * q.color.a};
            const std::shared_ptr<Texture> page = ctx.pageTexture(q.page);
            const UiRect at = place(q);
            for (const Vec2& d : kDirections) {
                UiRect r = at;
                r.x += d.x * rim;
                r.y += d.y * rim;
                AddRectQuad(out, r, {q.u0, q.v1}, {q.u1, q.v0}, c, page);
            }
        }
    }
    for (const TextQuad& q : cache_.layout.quads) {
        if (q.kind == TextQuad::Kind::Glyph) {
            if (q.page < 0 || !ctx.pageTexture) continue;
            // Atlas v runs down the page: the quad's bottom edge samples v1.
            AddRectQuad(out, place(q), {q.u0, q.v1}, {q.u1, q.v0}, q.color, ctx.pageTexture(q.page));
        } else {
            const Sprite* sp = ctx.spriteSheet ? ctx.spriteSheet->Get(q.spriteIndex) : nullptr;
            if (!sp) continue;
            AddRectQuad(out, place(q), sp->uvMin, sp->uvMax, q.color, sp->texture);
        }
    }
}

}  // namespace tl
