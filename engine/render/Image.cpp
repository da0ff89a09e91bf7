#include "engine/render/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace tl {

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    if (empty() || rgba.size() < size_t(width) * height * 4) {
        if (error) *error = "the image is empty";
        return false;
    }
    // Rows are stored bottom first; PNG wants the top row first. A negative stride walks up.
    const size_t stride = size_t(width) * 4;
    const uint8_t* top = rgba.data() + stride * (height - 1);
    if (!stbi_write_png(path.c_str(), width, height, 4, top, -int(stride))) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tl
