#pragma once
// A TrueType font read with stb_truetype. A font that can't be loaded logs an error and keeps
// working with built-in box glyphs, so layout and rendering go on (with visibly wrong text)
// instead of failing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tl {

// Vertical metrics at one pixel size; y grows downwards from the baseline.
struct FontMetrics {
    float ascent = 0;    // baseline to the top of tall glyphs (positive)
    float descent = 0;   // baseline to the bottom of descenders (positive)
    float lineGap = 0;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// Horizontal metrics and ink box of one glyph at one pixel size, relative to the pen on the
// baseline (y down). An empty box (x0 == x1) means the glyph draws nothing, e.g. a space.
struct GlyphMetrics {
    int glyph = 0;        // the font's glyph index (0 = missing glyph)
    float advance = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A coverage bitmap, one byte per pixel, rows top to bottom.
struct GlyphBitmap {
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0;  // top-left of the bitmap relative to the pen (y down)
    std::vector<uint8_t> pixels;
};

class Font {
public:
    Font();  // a fallback font until Load succeeds
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads a .ttf file. On failure logs "Could not load font: " + path (or "Could not parse
    // font: " + path for a file that isn't a usable font), keeps the box fallback and returns
    // false.
    bool Load(const std::string& path);
    bool LoadFromMemory(std::vector<uint8_t> data, const std::string& name);

    bool IsFallback() const { return info_ == nullptr; }
    const std::string& name() const { return name_; }
    // Distinguishes fonts in caches even when an address is reused.
    uint32_t id() const { return id_; }

    FontMetrics Metrics(float pixelSize) const;
    GlyphMetrics Glyph(char32_t codepoint, float pixelSize) const;
    // Extra advance between two glyph indices (usually negative or 0).
    float Kerning(int glyphA, int glyphB, float pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;
    // Rasterises glyph `glyph` (an index from Glyph()) at `pixelSize`.
    GlyphBitmap Rasterize(int glyph, float pixelSize) const;

    // The game's default faces (DejaVu Sans and its bold), loaded once on first use.
    static const std::string& DefaultPath();
    static const std::string& DefaultBoldPath();
    static Font& Default();
    static Font& DefaultBold();

private:
    struct Info;
    int GlyphIndex(char32_t codepoint) const;
    float Scale(float pixelSize) const;

    std::vector<uint8_t> data_;
    std::unique_ptr<Info> info_;
    std::string name_ = "fallback";
    uint32_t id_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;  // font units
    mutable std::unordered_map<char32_t, int> glyphCache_;
};

}  // namespace tl
