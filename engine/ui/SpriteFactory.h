#pragma once
// Sprites drawn in code (the game ships no image files): rounded panels with borders for
// 9-slicing, circles and rings, a vertical gradient, and simple white icons that images tint.
// Results are cached by their parameters, so asking twice shares one texture.
//
//   img->SetSprite(SpriteFactory::RoundedRect(24, Color::White(), 6, {0.2f, 0.1f, 0.3f, 1}));
//   img->type = UiImage::Type::Sliced;
#include <memory>
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace tl {

// The order is the icon sheet's: <sprite=N> with N = the value shows that icon.
enum class IconShape {
    Circle = 0, Ring, Star, Heart, Coin, Gem, Check, Cross, Plus, Minus, Play, Pause, Lock,
    ArrowRight, ArrowLeft, Gear, Bolt, Die, Shield, Map, Speaker, Note, Count
};

class SpriteFactory {
public:
    // A rounded rectangle `radius` pixels round, with an inner border; its 9-slice borders
    // cover the corners, so it stretches to any size.
    static SpritePtr RoundedRect(int radius, const Color& fill = Color::White(), int borderWidth = 0,
                                 const Color& borderColor = Color::White());
    static SpritePtr Circle(int diameter, const Color& fill = Color::White(), int ringWidth = 0,
                            const Color& ringColor = Color::White());
    static SpritePtr VerticalGradient(const Color& bottom, const Color& top, int height = 64);
    static SpritePtr Icon(IconShape shape, int size = 128, const Color& color = Color::White());
    // Every icon in IconShape order at `size` pixels.
    static std::shared_ptr<SpriteSheet> IconSheet(int size = 96);
    static void ClearCache();
};

}  // namespace tl
