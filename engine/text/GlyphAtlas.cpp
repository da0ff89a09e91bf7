/*
 * Rasterises glyphs on first request and packs them into square coverage pages, remembering where
 * each one went. A lookup goes by font id, glyph index and pixel size; a miss draws the glyph,
 * finds it a spot through Place, copies its rows there and marks the page dirty until ClearDirty.
 * Pages are only ever added here, and only the last one is filled.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace tl {

namespace {
constexpr int kPadding = 1;  // empty border so bilinear sampling never bleeds a neighbour in
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 64)) {}

int GlyphAtlas::RasterSize(float fontSize) {
    if (!(fontSize > 0)) return kMinPixelSize;  // also catches NaN
    // The cap before rounding keeps huge or infinite sizes within what the integer conversion can
    // hold.
    return std::clamp(static_cast<int>(std::lround(std::min(fontSize, 1e6f))), kMinPixelSize, kMaxPixelSize);
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, char32_t codepoint, int pixelSize) {
    // Only the glyph index is used, so characters that share a glyph share one entry.
    return GetGlyph(font, font.Glyph(codepoint, float(pixelSize)).glyph, pixelSize);
}

const AtlasGlyph& GlyphAtlas::GetGlyph(const Font& font, int glyph, int pixelSize) {
    // Clamped before the key is built, so sizes beyond a limit share the entry of that limit.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const Key key{font.id(), glyph, pixelSize};
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    AtlasGlyph entry;
    const GlyphBitmap bmp = font.Rasterize(glyph, float(pixelSize));
    entry.width = bmp.width;
    entry.height = bmp.height;
    entry.xOffset = bmp.xOffset;
    entry.yOffset = bmp.yOffset;
    int page = 0, x = 0, y = 0;
    if (bmp.width > 0 && bmp.height > 0) {
        if (Place(bmp.width, bmp.height, page, x, y)) {
            AtlasPage& p = pages_[size_t(page)];
            for (int row = 0; row < bmp.height; ++row)
                std::copy_n(bmp.pixels.begin() + ptrdiff_t(row) * bmp.width, bmp.width,
                            p.pixels.begin() + ptrdiff_t(y + row) * p.width + x);
            p.dirty = true;
            entry.page = page;
            // The uvs cover the bitmap alone, without its padding.
            entry.u0 = float(x) / float(p.width);
            entry.v0 = float(y) / float(p.height);
            entry.u1 = float(x + bmp.width) / float(p.width);
            entry.v1 = float(y + bmp.height) / float(p.height);
        } else {
            Log::Warning("Glyph too large for the text atlas: " + std::to_string(bmp.width) + "x" +
                         std::to_string(bmp.height));
        }
    }
    // Blank and oversized glyphs are stored too, so they are not rasterised, or warned about,
    // again.
    return glyphs_.emplace(key, entry).first->second;
}

// Fills shelves from left to right, each as high as its tallest glyph. On a 64-pixel page, 30x10
// glyphs take 32x12 with padding: two land at (1,1) and (33,1), the third starts a shelf at
// (1,13).
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    // Refused before any page is added; whatever passes is sure to fit on an empty page.
    if (pw > pageSize_ || ph > pageSize_) return false;
    const auto newPage = [&] {
        AtlasPage p;
        p.width = p.height = pageSize_;
        p.pixels.assign(size_t(pageSize_) * size_t(pageSize_), 0);
        pages_.push_back(std::move(p));
        cursorX_ = cursorY_ = shelfHeight_ = 0;
    };
    if (pages_.empty()) newPage();
    if (cursorX_ + pw > pageSize_) {  // next shelf
        cursorY_ += shelfHeight_;
        cursorX_ = shelfHeight_ = 0;
    }
    if (cursorY_ + ph > pageSize_) newPage();
    page = int(pages_.size()) - 1;
    x = cursorX_ + kPadding;
    y = cursorY_ + kPadding;
    cursorX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return true;
}

void GlyphAtlas::Prewarm(const Font& font, int pixelSize) {
    for (char32_t c = 0x20; c < 0x7F; ++c) Get(font, c, pixelSize);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) Get(font, c, pixelSize);
}

bool GlyphAtlas::AnyDirty() const {
    return std::any_of(pages_.begin(), pages_.end(), [](const AtlasPage& p) { return p.dirty; });
}

void GlyphAtlas::ClearDirty() {
    for (AtlasPage& p : pages_) p.dirty = false;
}

}  // namespace tl
