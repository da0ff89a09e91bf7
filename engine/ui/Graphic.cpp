#include "engine/ui/Graphic.h"

namespace tl {

// The renderer draws a quad as the triangles (0, 1, 2) and (0, 2, 3), mapping uvMin and uvMax to
// corners 0 and 2. Collapsing corner 1 or 3 onto corner 0 leaves one exact triangle with the
// right texture mapping; mirroring the corner order (and the u range) gives the other diagonal.
void AddRectQuad(std::vector<UiQuad>& out, const UiRect& r, Vec2 uvMin, Vec2 uvMax, const Color& color,
                 const std::shared_ptr<Texture>& texture, Corner omit) {
    if (r.width <= 0 || r.height <= 0) return;
    const Vec2 bl = r.min(), tr = r.max(), br(tr.x, bl.y), tl(bl.x, tr.y);
    UiQuad q;
    q.color = color;
    q.texture = texture;
    switch (omit) {
    case Corner::None:
    case Corner::BottomRight:
    case Corner::TopLeft:
        q.corners = {bl, br, tr, tl};
        q.uvMin = uvMin;
        q.uvMax = uvMax;
        if (omit == Corner::BottomRight) q.corners[1] = bl;
        if (omit == Corner::TopLeft) q.corners[3] = bl;
        break;
    case Corner::BottomLeft:
    case Corner::TopRight:
        q.corners = {br, bl, tl, tr};
        q.uvMin = {uvMax.x, uvMin.y};
        q.uvMax = {uvMin.x, uvMax.y};
        if (omit == Corner::BottomLeft) q.corners[1] = br;
        if (omit == Corner::TopRight) q.corners[3] = br;
        break;
    }
    out.push_back(std::move(q));
}

}  // namespace tl
