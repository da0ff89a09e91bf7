// The only translation unit that compiles stb_truetype; its functions stay private to this file.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace tl {

// stb's type is wrapped here to keep it out of the header. A null info_ is what marks the box
// fallback throughout the class.
struct Font::Info {
    stbtt_fontinfo font;
};

namespace {

// Box glyphs of the fallback font, in em units.
constexpr float kFallbackAscent = 0.8f;
// Ascent and descent add up to one em and the line gap stays 0, so a fallback line is as high as
// the pixel size.
constexpr float kFallbackDescent = 0.2f;
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackSpaceAdvance = 0.3f;
// The box is 0.5 em wide inside a 0.6 em advance, which leaves 0.05 em free on both sides.
constexpr float kFallbackBoxLeft = 0.05f, kFallbackBoxRight = 0.55f, kFallbackBoxTop = 0.7f;
// Not 0, which stands for a missing glyph.
constexpr int kFallbackBoxGlyph = 1;
constexpr int kFallbackSpaceGlyph = 2;

uint32_t NextFontId() {
    static uint32_t next = 1;
    return next++;
}

bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B); }

// TrueType numbers are big-endian: bytes 0, 1, 0, 0 read as 65536. The caller makes sure that four
// bytes exist at `at`.
uint32_t ReadU32(const std::vector<uint8_t>& d, size_t at) {
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
}

// stb_truetype trusts its input; check that the table directory lies inside the file before
// handing it over, so a truncated or foreign file is refused instead of read out of bounds.
bool TableDirectoryFits(const std::vector<uint8_t>& d, int offset) {
    if (offset < 0) return false;
    const size_t base = static_cast<size_t>(offset);
    // A 12-byte header holds the table count at byte 4, and a 16-byte record per table follows.
    // Ten tables at offset 0 need 172 bytes.
    if (d.size() < base + 12) return false;
    const size_t numTables = (size_t(d[base + 4]) << 8) | d[base + 5];
    if (numTables == 0 || d.size() < base + 12 + 16 * numTables) return false;
    for (size_t i = 0; i < numTables; ++i) {
        const size_t rec = base + 12 + 16 * i;
        // 64-bit, so the sum of two 32-bit values can't wrap round and pass the test. Table
        // offsets count from the start of the file, so `base` is not added.
        const uint64_t start = ReadU32(d, rec + 8), length = ReadU32(d, rec + 12);
        if (start + length > d.size()) return false;
    }
    return true;
}

}  // namespace

Font::Font() : id_(NextFontId()) {}
// Defined here, where Info is complete, as the unique_ptr needs to delete it.
Font::~Font() = default;

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not load font: " + path);
        return false;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(std::move(data), path);
}

bool Font::LoadFromMemory(std::vector<uint8_t> data, const std::string& name) {
    // A failed load keeps whatever face the font had (a loaded one or the box fallback).
    auto info = std::make_unique<Info>();
    // Finding the offset reads the file header, so shorter data gets -1, which TableDirectoryFits
    // refuses.
    const int offset = data.size() >= 12 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (!TableDirectoryFits(data, offset) || !stbtt_InitFont(&info->font, data.data(), offset)) {
        Log::Error("Could not parse font: " + name);
        return false;
    }
    // Members change only from here on, after every check has passed.
    data_ = std::move(data);
    info->font.data = data_.data();  // a moved vector keeps its buffer; stb's pointers stay valid
    info_ = std::move(info);
    name_ = name;
    // A new id keeps caches keyed by it, such as GlyphAtlas, from serving glyphs of the previous
    // face.
    id_ = NextFontId();
    // The cached indices belong to the previous face.
    glyphCache_.clear();
    stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
    return true;
}

float Font::Scale(float pixelSize) const {
    // Pixels per font unit: at 2048 units per em, 16 pixels give 1/128. Fallback sizes are in ems,
    // so there the factor is the pixel size itself.
    return info_ ? stbtt_ScaleForMappingEmToPixels(&info_->font, pixelSize) : pixelSize;
}

FontMetrics Font::Metrics(float pixelSize) const {
    FontMetrics m;
    if (!info_) {
        m.ascent = kFallbackAscent * pixelSize;
        m.descent = kFallbackDescent * pixelSize;
        return m;
    }
    const float s = Scale(pixelSize);
    m.ascent = ascent_ * s;
    // stb gives the descent as a negative number below the baseline; FontMetrics wants it
    // positive.
    m.descent = -descent_ * s;
    m.lineGap = lineGap_ * s;
    return m;
}

int Font::GlyphIndex(char32_t codepoint) const {
    if (!info_) return IsBlank(codepoint) ? kFallbackSpaceGlyph : kFallbackBoxGlyph;
    const auto it = glyphCache_.find(codepoint);
    if (it != glyphCache_.end()) return it->second;
    const int g = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
    // Index 0 for a missing character is cached too, so it is looked up just once per face.
    glyphCache_.emplace(codepoint, g);
    return g;
}

bool Font::HasGlyph(char32_t codepoint) const { return !info_ || GlyphIndex(codepoint) != 0; }

GlyphMetrics Font::Glyph(char32_t codepoint, float pixelSize) const {
    GlyphMetrics g;
    g.glyph = GlyphIndex(codepoint);
    if (!info_) {
        if (g.glyph == kFallbackSpaceGlyph) {
            g.advance = kFallbackSpaceAdvance * pixelSize;
            return g;
        }
        g.advance = kFallbackAdvance * pixelSize;
        // Rounded outwards to whole pixels, because Rasterize takes its bitmap size from this box.
        // At 16 pixels it runs from 0 to 9 across and from -12 to 0 down.
        g.x0 = std::floor(kFallbackBoxLeft * pixelSize);
        g.x1 = std::ceil(kFallbackBoxRight * pixelSize);
        g.y0 = -std::ceil(kFallbackBoxTop * pixelSize);
        g.y1 = 0;
        return g;
    }
    const float s = Scale(pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, g.glyph, &advance, &bearing);
    g.advance = advance * s;
    // Empty glyphs keep the zero box but still have their advance.
    if (!stbtt_IsGlyphEmpty(&info_->font, g.glyph)) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Same call and scale as in Rasterize, so the layout box matches the bitmap.
        stbtt_GetGlyphBitmapBox(&info_->font, g.glyph, s, s, &x0, &y0, &x1, &y1);
        g.x0 = float(x0), g.y0 = float(y0), g.x1 = float(x1), g.y1 = float(y1);
    }
    return g;
}

float Font::Kerning(int glyphA, int glyphB, float pixelSize) const {
    if (!info_) return 0;
    return stbtt_GetGlyphKernAdvance(&info_->font, glyphA, glyphB) * Scale(pixelSize);
}

GlyphBitmap Font::Rasterize(int glyph, float pixelSize) const {
    GlyphBitmap b;
    if (!info_) {
        if (glyph != kFallbackBoxGlyph) return b;
        // Any character that isn't blank would do: they all share the one box.
        const GlyphMetrics m = Glyph('?', pixelSize);
        b.width = int(m.x1 - m.x0);
        b.height = int(m.y1 - m.y0);
        b.xOffset = int(m.x0);
        b.yOffset = int(m.y0);
        b.pixels.assign(size_t(b.width) * b.height, 0);
        // The outline is 1 pixel thick below size 32, 2 from there, and never thinner than 1.
        const int stroke = std::max(1, int(pixelSize / 16));
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (x < stroke || y < stroke || x >= b.width - stroke || y >= b.height - stroke)
                    b.pixels[size_t(y) * b.width + x] = 255;
        return b;
    }
    if (stbtt_IsGlyphEmpty(&info_->font, glyph)) return b;
    const float s = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, s, s, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return b;
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.xOffset = x0;
    b.yOffset = y0;
    b.pixels.assign(size_t(b.width) * b.height, 0);
    // The third size is the row stride; it equals the width, so rows are packed without gaps.
    stbtt_MakeGlyphBitmap(&info_->font, b.pixels.data(), b.width, b.height, b.width, s, s, glyph);
    return b;
}

const std::string& Font::DefaultPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

const std::string& Font::DefaultBoldPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return path;
}

Font& Font::Default() {
    static Font font;
    // A static initialiser runs once, so a failed load is not tried again and the font stays on
    // boxes.
    static const bool loaded = font.Load(DefaultPath());
    (void)loaded;
    return font;
}

// A separate font with its own id; if its file fails to load it shows boxes, not the regular face.
Font& Font::DefaultBold() {
    static Font font;
    static const bool loaded = font.Load(DefaultBoldPath());
    (void)loaded;
    return font;
}

}  // namespace tl
