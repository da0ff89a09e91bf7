/*
 * Keeps a texture's pixels in CPU memory and creates them late when a baker is given. Pixel access
 * goes through Baked(), which runs the pending baker first. Each texture takes a unique id from an
 * atomic counter, while the version tells users that the contents changed.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace tl {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), id_(g_nextTextureId++) {
    pixels_.assign(size_t(width_) * height_ * bytesPerPixel(), 0);
}

Texture::Texture(int width, int height, TextureFormat format, std::function<void(Texture&)> bake)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), baker_(std::move(bake)), id_(g_nextTextureId++) {
    if (!baker_) pixels_.assign(size_t(width_) * height_ * bytesPerPixel(), 0);
}

std::vector<uint8_t>& Texture::Baked() const {
    if (baker_) {
        // The baker is detached before it runs, because its own SetPixel or pixels() calls come
        // back here and would otherwise recurse. The zeroed buffer must also exist by then.
        auto bake = std::move(baker_);
        baker_ = nullptr;
        pixels_.assign(size_t(width_) * height_ * bytesPerPixel(), 0);
        bake(const_cast<Texture&>(*this));
    }
    return pixels_;
}

void Texture::Resize(int width, int height) {
    // A pending baker is dropped unrun, or it would later overwrite the cleared pixels.
    baker_ = nullptr;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(size_t(width_) * height_ * bytesPerPixel(), 0);
    MarkDirty();
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a 4-wide RGBA8 texture, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    uint8_t* p = &Baked()[(size_t(y) * width_ + x) * bytesPerPixel()];
    if (format_ == TextureFormat::R8) {
        p[0] = ToByte(c.a);
        return;
    }
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &Baked()[(size_t(y) * width_ + x) * bytesPerPixel()];
    if (format_ == TextureFormat::R8) return {1, 1, 1, p[0] / 255.f};
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
    // SetPixel leaves the version alone, so the whole fill counts as one change.
    MarkDirty();
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->Fill(Color::White());
        return t;
    }();
    return white;
}

}  // namespace tl
