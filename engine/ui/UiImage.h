#pragma once
// A UI image: a sprite (or a plain colour without one) over the object's rect.
//   Simple  the sprite stretched over the rect (or fitted, with preserveAspect)
//   Sliced  9-slice: the sprite's borders keep their size (scaled by sliceScale), the middle
//           stretches; a sprite without borders draws as Simple
//   Filled  only fillAmount of it: a horizontal or vertical bar from its origin edge, or a
//           radial sweep round the centre starting at the origin edge (cooldowns, timers)
// (Named UiImage beside the renderer's Image, the CPU picture.)
#include "engine/ui/Graphic.h"

namespace tl {

class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the edge the sweep starts at.
    enum class FillOrigin { Left, Right, Bottom, Top };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float sliceScale = 1;  // canvas units per border pixel
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;

    UiImage& SetSprite(SpritePtr s) { sprite = std::move(s); return *this; }
    UiImage& SetColor(const Color& c) { color = c; return *this; }
    UiImage& SetFill(FillMethod method, FillOrigin origin, float amount = 1) {
        type = Type::Filled; fillMethod = method; fillOrigin = origin; fillAmount = amount; return *this;
    }

    void BuildQuads(const UiRect& rect, const UiBuildContext& ctx, std::vector<UiQuad>& out) override;

private:
    void BuildSliced(const UiRect& rect, std::vector<UiQuad>& out) const;
    void BuildFilled(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, std::vector<UiQuad>& out) const;
    void BuildRadial(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, std::vector<UiQuad>& out) const;
};

}  // namespace tl
