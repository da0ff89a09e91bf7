#pragma once
// A texture in CPU memory; the renderer uploads it on first use and again after MarkDirty().
// Row 0 is v = 0 (the bottom of the picture in uv terms). Single-channel textures (the text
// atlas) sample as white with alpha = the channel, so a tint colour gives coloured glyphs.
// Pixels may be baked on first use: a run that never draws never makes them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

enum class TextureFormat { RGBA8, R8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    // A texture whose pixels `bake` fills the first time anything reads or writes them (through
    // pixels(), GetPixel, SetPixel, Fill), once; until then it holds no pixel memory.
    Texture(int width, int height, TextureFormat format, std::function<void(Texture&)> bake);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }

    // Raw pixels, tightly packed rows; call MarkDirty() after writing them.
    std::vector<uint8_t>& pixels() { return Baked(); }
    const std::vector<uint8_t>& pixels() const { return Baked(); }
    bool IsBaked() const { return !baker_; }
    // Colours in [0, 1]; an R8 texture stores and returns the alpha (white with that alpha).
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& c);
    // Changes the size; the pixels are cleared.
    void Resize(int width, int height);
    void MarkDirty() { ++version_; }

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // A shared 1x1 white texture (what an untextured draw samples).
    static const std::shared_ptr<Texture>& White();

private:
    std::vector<uint8_t>& Baked() const;

    int width_, height_;
    TextureFormat format_;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<void(Texture&)> baker_;
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace tl
