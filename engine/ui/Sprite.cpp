/*
 * Measures sprites in texture pixels and holds the one sheet shared by the whole program.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

namespace tl {

Vec2 Sprite::pixelSize() const {
    if (!texture) return {0, 0};
    // abs keeps the size positive for a flipped sprite, whose uvMin exceeds its uvMax.
    return {std::abs(uvMax.x - uvMin.x) * float(texture->width()), std::abs(uvMax.y - uvMin.y) * float(texture->height())};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->name = std::move(name);
    return s;
}

namespace {
std::shared_ptr<SpriteSheet>& GlobalSheet() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::shared_ptr<SpriteSheet> sheet;
    return sheet;
}
}  // namespace

void SpriteSheet::SetGlobal(std::shared_ptr<SpriteSheet> sheet) { GlobalSheet() = std::move(sheet); }
const std::shared_ptr<SpriteSheet>& SpriteSheet::Global() { return GlobalSheet(); }

}  // namespace tl
