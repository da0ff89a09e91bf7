#pragma once
// A text label: rich text (<sprite=N>, <color=#RRGGBB>..</color>, <b>..</b>, line breaks) laid
// out in the object's rect with the text engine and drawn from the UI's glyph atlas. Sizes are
// canvas units; glyphs are rasterised at the size they appear on screen, so text stays sharp.
// The layout is kept while only the colour or the on-screen scale changes: a fading label is
// recoloured, and a label whose scale is moving draws its laid-out glyphs stretched, laid out
// again for the new size once the scale rests (or strays too far from the laid-out one).
// Inline sprites come from `spriteSheet`, else the canvas's sheet, else SpriteSheet::Global();
// a sprite index the sheet lacks draws nothing.
#include <memory>
#include <string>
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace tl {

class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }  // labels rarely catch the pointer

    std::string text;
    float fontSize = 48;
    HorizontalAlign hAlign = HorizontalAlign::Center;
    VerticalAlign vAlign = VerticalAlign::Middle;
    bool wordWrap = true;
    bool bold = false;  // the whole text in the bold face
    float lineSpacing = 1;
    bool tintSprites = false;
    // A rim of `outlineColor` round every glyph (0: none; canvas units, 0..8), drawn under the
    // text; its alpha follows the glyph's, so a fading text fades with its outline.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    const Font* font = nullptr;      // null: the default face
    const Font* boldFont = nullptr;  // null: the default bold face
    std::shared_ptr<SpriteSheet> spriteSheet;

    TextLabel& SetText(std::string t) { text = std::move(t); return *this; }
    TextLabel& SetFontSize(float s) { fontSize = s; return *this; }
    TextLabel& SetAlign(HorizontalAlign h, VerticalAlign v = VerticalAlign::Middle) { hAlign = h; vAlign = v; return *this; }
    TextLabel& SetColor(const Color& c) { color = c; return *this; }

    // The size the text needs in canvas units (wrapped at maxWidth when > 0).
    Vec2 PreferredSize(float maxWidth = 0) const;
    // The plain characters shown (sprites as U+FFFC).
    std::string PlainText() const;

    void BuildQuads(const UiRect& rect, const UiBuildContext& ctx, std::vector<UiQuad>& out) override;

private:
    TextStyle Style(const UiRect& rect, float pixelScale) const;
    TextFonts Fonts() const { return {font, boldFont}; }
    std::string Markup() const { return bold ? "<b>" + text + "</b>" : text; }

    // The last layout, reused while nothing it depends on changes.
    struct Cache {
        bool valid = false;
        std::string markup;
        RichText rich;        // parsed from `markup`, for recolouring
        TextStyle unscaled;   // the style in canvas units (pixel scale 1)
        float scale = 1;      // the pixel scale the layout was made at
        float lastScale = 0;  // the pixel scale of the previous build
        TextFonts fonts;
        const GlyphAtlas* atlas = nullptr;
        TextLayout layout;
    } cache_;
    // Whether the cached layout serves a build at pixel scale `s` (it may recolour it).
    bool CacheServes(const std::string& markup, const TextStyle& unscaled, const TextFonts& fonts,
                     const GlyphAtlas* atlas, float s) const;
};

}  // namespace tl
