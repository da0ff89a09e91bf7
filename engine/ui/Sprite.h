#pragma once
// A sprite: a part of a texture, with optional 9-slice borders. Sprite sheets give the
// numbered sprites that rich text shows with <sprite=N>; a label uses its own sheet, else its
// canvas's, else the global one.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tl {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    // 9-slice insets in texture pixels: left, bottom, right, top. Sliced images keep these
    // parts unstretched.
    Vec4 border{0, 0, 0, 0};
    std::string name;

    // The sprite's size in texture pixels.
    Vec2 pixelSize() const;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
};

using SpritePtr = std::shared_ptr<Sprite>;

struct SpriteSheet {
    std::vector<SpritePtr> sprites;
    const Sprite* Get(int index) const {
        return index >= 0 && index < int(sprites.size()) ? sprites[size_t(index)].get() : nullptr;
    }

    // The sheet for labels whose canvas has none.
    static void SetGlobal(std::shared_ptr<SpriteSheet> sheet);
    static const std::shared_ptr<SpriteSheet>& Global();
};

}  // namespace tl
