#pragma once
// Lays rich text out into positioned quads: glyph quads that sample the glyph atlas and
// sprite quads that a renderer fills from the label's sprite sheet. Pure data, no graphics:
// the renderer turns the quads into a mesh.
//
// Coordinates are pixels in the label's box: x to the right, y DOWN from the box's top-left.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

namespace tl {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 32;              // pixels per em
    Color color = Color::White();     // text outside colour spans; its alpha fades everything
    float boxWidth = 0;               // 0: no box, lines align against the widest line
    float boxHeight = 0;              // 0: the block starts at the top whatever vAlign says
    bool wordWrap = false;            // wrap at boxWidth (when it is > 0)
    HorizontalAlign hAlign = HorizontalAlign::Left;
    VerticalAlign vAlign = VerticalAlign::Top;
    float lineSpacing = 1;            // multiplier of the font's line height
    bool tintSprites = false;         // sprites take the text colour instead of white
};

// The faces a label uses. Unset: DejaVu Sans and its bold; a regular face with no bold face
// draws <b> text in the regular face.
struct TextFonts {
    const Font* regular = nullptr;
    const Font* bold = nullptr;
};

struct TextQuad {
    enum class Kind : unsigned char { Glyph, Sprite };
    Kind kind = Kind::Glyph;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // top-left and bottom-right in box space
    // Glyph quads: where the bitmap lies in the atlas (zero without an atlas).
    int page = -1;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    char32_t codepoint = 0;
    int spriteIndex = -1;  // sprite quads
    Color color = Color::White();
    int line = 0;
    int element = 0;  // index into RichText::elements()
};

struct TextLine {
    float x = 0;         // left edge after alignment
    float baseline = 0;  // y of the baseline
    float width = 0;     // trailing spaces not counted
};

struct TextLayout {
    std::vector<TextQuad> quads;  // in reading order
    std::vector<TextLine> lines;
    Vec2 size{0, 0};    // the text's own extent: widest line by the height of all lines
    Vec2 origin{0, 0};  // top-left of that extent in box space
    float lineHeight = 0;  // distance between baselines

    // `atlas` null: measure only (quads get ink boxes but no UVs, nothing is rasterised).
    static TextLayout Build(const RichText& text, const TextStyle& style, const TextFonts& fonts = {},
                            GlyphAtlas* atlas = nullptr);
    static TextLayout Build(std::string_view markup, const TextStyle& style, const TextFonts& fonts = {},
                            GlyphAtlas* atlas = nullptr);
    static Vec2 Measure(std::string_view markup, const TextStyle& style, const TextFonts& fonts = {});

    // Gives every quad the colour Build would have given it under `style`, whose colour (or
    // alpha) may differ from the one it was built with: a fading text keeps its layout.
    // `text` is what the layout was built from.
    void Recolor(const RichText& text, const TextStyle& style);
};

}  // namespace tl
