#pragma once
// Glyph bitmaps packed on demand into single-channel pages. A renderer uploads each page as a
// one-channel texture and re-uploads a page whose `dirty` flag is set, then clears it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace tl {

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // coverage 0..255, rows top to bottom
    bool dirty = true;
};

// Where a glyph sits in the atlas. UVs are 0..1 with v = 0 at the page's top row.
struct AtlasGlyph {
    int page = -1;  // -1: the glyph draws nothing (a space, or a bitmap that fits no page)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;     // bitmap size in pixels
    int xOffset = 0, yOffset = 0;  // bitmap top-left relative to the pen on the baseline
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    // Raster sizes are whole pixels in this range; larger text scales up the biggest raster.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 192;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize);

    // The whole-pixel raster size used for text drawn at `fontSize`.
    static int RasterSize(float fontSize);

    // The glyph for `codepoint` at raster size `pixelSize`, rasterising it on first request.
    const AtlasGlyph& Get(const Font& font, char32_t codepoint, int pixelSize);
    const AtlasGlyph& GetGlyph(const Font& font, int glyph, int pixelSize);
    // Rasterises printable ASCII and Latin-1 at `pixelSize` ahead of use.
    void Prewarm(const Font& font, int pixelSize);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    bool AnyDirty() const;
    void ClearDirty();
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Key {
        uint32_t font;
        int glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (size_t(k.font) * 1000003u) ^ (size_t(k.glyph) * 7919u) ^ size_t(k.size);
        }
    };
    bool Place(int w, int h, int& page, int& x, int& y);

    int pageSize_;
    std::vector<AtlasPage> pages_;
    // Shelf packing on the last page: the cursor and the current shelf's height.
    int cursorX_ = 0, cursorY_ = 0, shelfHeight_ = 0;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace tl
