#pragma once
// Base of what a UI object draws (images, labels). A graphic turns its object's rect into quads
// in the rect's own frame; the UI module places them on the canvas, multiplies in the canvas
// groups' alpha and the button tint, and hands them to the renderer.
#include <array>
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace tl {

class GlyphAtlas;
class Texture;

// One quad in the element's frame: corners bottom-left, bottom-right, top-right, top-left; uvMin
// belongs to the first corner and uvMax to the third.
struct UiQuad {
    std::array<Vec2, 4> corners{};
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    Color color = Color::White();
    std::shared_ptr<Texture> texture;  // null: plain colour
};

// What a graphic may need while building: the text atlas and its page textures, the sprite
// sheet for inline sprites, and how many screen pixels one canvas unit covers.
struct UiBuildContext {
    GlyphAtlas* atlas = nullptr;
    std::function<std::shared_ptr<Texture>(int page)> pageTexture;
    const SpriteSheet* spriteSheet = nullptr;
    float pixelScale = 1;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer hits this graphic (and so stops at it).
    bool raycastTarget = true;

    // Appends this graphic's quads for `rect`.
    virtual void BuildQuads(const UiRect& rect, const UiBuildContext& ctx, std::vector<UiQuad>& out) = 0;
};

// Which corner of a rect a triangle leaves out.
enum class Corner { None, BottomLeft, BottomRight, TopRight, TopLeft };

// A textured axis-aligned rect (uv mapped over it), or the triangle of it without `omit`.
void AddRectQuad(std::vector<UiQuad>& out, const UiRect& r, Vec2 uvMin, Vec2 uvMax, const Color& color,
                 const std::shared_ptr<Texture>& texture, Corner omit = Corner::None);

}  // namespace tl
