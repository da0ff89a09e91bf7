#include "engine/ui/TextLabel.h"

#include <algorithm>
#include "engine/text/GlyphAtlas.h"

namespace tl {

namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight &&
           a.wordWrap == b.wordWrap && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.lineSpacing == b.lineSpacing &&
           a.tintSprites == b.tintSprites;
}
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

void TextLabel::BuildQuads(const UiRect& rect, const UiBuildContext& ctx, std::vector<UiQuad>& out) {
    if (text.empty() || rect.width <= 0 || rect.height <= 0) return;
    const float s = ctx.pixelScale > 0 ? ctx.pixelScale : 1;
    const TextStyle style = Style(rect, s);
    const std::string markup = Markup();
    const TextFonts fonts = Fonts();
    if (!cache_.valid || cache_.atlas != ctx.atlas || cache_.markup != markup || !SameStyle(cache_.style, style) ||
        cache_.fonts.regular != fonts.regular || cache_.fonts.bold != fonts.bold) {
        cache_.layout = TextLayout::Build(markup, style, fonts, ctx.atlas);
        cache_.markup = markup;
        cache_.style = style;
        cache_.fonts = fonts;
        cache_.atlas = ctx.atlas;
        cache_.valid = true;
    }
    // Box space runs down from the rect's top-left, in screen pixels.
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
