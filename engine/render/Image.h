#pragma once
// An RGBA8 picture in memory, row 0 at the bottom (as GL reads a framebuffer back).
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the bottom-left corner; outside the image gives Color::Clear().
    Color GetPixel(int x, int y) const;
    // Writes a PNG (top row first, as viewers expect). False, with the reason, on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
};

}  // namespace tl
