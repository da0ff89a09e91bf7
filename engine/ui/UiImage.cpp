#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include "engine/render/Texture.h"

namespace tl {

namespace {

// The uv range of `sub`, a part of `full`, whose uv range is uvMin..uvMax.
void SubUv(const UiRect& full, const UiRect& sub, Vec2 uvMin, Vec2 uvMax, Vec2& outMin, Vec2& outMax) {
    auto u = [&](float x) { return math::LerpUnclamped(uvMin.x, uvMax.x, full.width > 0 ? (x - full.x) / full.width : 0); };
    auto v = [&](float y) { return math::LerpUnclamped(uvMin.y, uvMax.y, full.height > 0 ? (y - full.y) / full.height : 0); };
    outMin = {u(sub.x), v(sub.y)};
    outMax = {u(sub.x + sub.width), v(sub.y + sub.height)};
}

void AddPart(std::vector<UiQuad>& out, const UiRect& full, const UiRect& sub, Vec2 uvMin, Vec2 uvMax, const Color& c,
             const std::shared_ptr<Texture>& tex, Corner omit = Corner::None) {
    Vec2 a, b;
    SubUv(full, sub, uvMin, uvMax, a, b);
    AddRectQuad(out, sub, a, b, c, tex, omit);
}

}  // namespace

void UiImage::BuildQuads(const UiRect& rect, const UiBuildContext&, std::vector<UiQuad>& out) {
    const std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0, 0), uvMax = sprite ? sprite->uvMax : Vec2(1, 1);
    UiRect r = rect;
    if (type == Type::Sliced && sprite && sprite->HasBorder() && tex) {
        BuildSliced(r, out);
        return;
    }
    if (preserveAspect && sprite) {
        const Vec2 px = sprite->pixelSize();
        if (px.x > 0 && px.y > 0 && r.width > 0 && r.height > 0) {
            const float aspect = px.x / px.y;
            const Vec2 c = r.center();
            if (r.width / r.height > aspect) r.width = r.height * aspect;
            else r.height = r.width / aspect;
            r.x = c.x - r.width * 0.5f;
            r.y = c.y - r.height * 0.5f;
        }
    }
    if (type == Type::Filled) BuildFilled(r, uvMin, uvMax, out);
    else AddRectQuad(out, r, uvMin, uvMax, color, tex);
}

void UiImage::BuildSliced(const UiRect& r, std::vector<UiQuad>& out) const {
    const Texture& t = *sprite->texture;
    const Vec4 b = sprite->border;
    float left = b.x * sliceScale, bottom = b.y * sliceScale, right = b.z * sliceScale, top = b.w * sliceScale;
    // A rect smaller than its borders shrinks them in proportion.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const Vec2 uvMin = sprite->uvMin, uvMax = sprite->uvMax;
    const float tw = float(std::max(t.width(), 1)), th = float(std::max(t.height(), 1));
    const float us[4] = {uvMin.x, uvMin.x + b.x / tw, uvMax.x - b.z / tw, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + b.y / th, uvMax.y - b.w / th, uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UiRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            AddRectQuad(out, cell, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color, sprite->texture);
        }
}

void UiImage::BuildFilled(const UiRect& r, Vec2 uvMin, Vec2 uvMax, std::vector<UiQuad>& out) const {
    const float a = math::Clamp01(fillAmount);
    if (a <= 0) return;
    const std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        const float w = r.width * a;
        const UiRect sub{fillOrigin == FillOrigin::Right ? r.x + r.width - w : r.x, r.y, w, r.height};
        AddPart(out, r, sub, uvMin, uvMax, color, tex);
        break;
    }
    case FillMethod::Vertical: {
        const float h = r.height * a;
        const UiRect sub{r.x, fillOrigin == FillOrigin::Top ? r.y + r.height - h : r.y, r.width, h};
        AddPart(out, r, sub, uvMin, uvMax, color, tex);
        break;
    }
    case FillMethod::Radial360:
        BuildRadial(r, uvMin, uvMax, out);
        break;
    }
}

// The sweep covers the points whose angle from the origin direction (round the centre, in the
// fill direction) is within fillAmount x 360 degrees. Each quarter between the centre and two
// edge midpoints is full, empty, or cut by the sweep's ray; a cut quarter is an axis-aligned
// part plus a right triangle that is half of another, so every piece maps the sprite exactly.
void UiImage::BuildRadial(const UiRect& r, Vec2 uvMin, Vec2 uvMax, std::vector<UiQuad>& out) const {
    const std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    const Vec2 c = r.center();
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    Vec2 a = fillOrigin == FillOrigin::Top ? Vec2(0, 1) : fillOrigin == FillOrigin::Bottom ? Vec2(0, -1)
           : fillOrigin == FillOrigin::Left ? Vec2(-1, 0) : Vec2(1, 0);
    const float total = math::Clamp01(fillAmount) * 360.f;

    // The rect spanned by alpha in [a0, a1] along `a` and beta in [b0, b1] along `b`.
    auto span = [&](Vec2 ax, Vec2 bx, float a0, float a1, float b0, float b1) {
        const Vec2 p = c + ax * a0 + bx * b0, q = c + ax * a1 + bx * b1;
        return UiRect{std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
    };
    auto cornerOf = [](const UiRect& rr, Vec2 p) {
        const bool left = std::abs(p.x - rr.x) < std::abs(p.x - (rr.x + rr.width));
        const bool bottom = std::abs(p.y - rr.y) < std::abs(p.y - (rr.y + rr.height));
        return left ? (bottom ? Corner::BottomLeft : Corner::TopLeft) : (bottom ? Corner::BottomRight : Corner::TopRight);
    };

    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 b = fillClockwise ? Vec2(a.y, -a.x) : Vec2(-a.y, a.x);
        const float la = std::abs(a.x) * hx + std::abs(a.y) * hy;
        const float lb = std::abs(b.x) * hx + std::abs(b.y) * hy;
        const float phi = std::clamp(total - 90.f * float(quarter), 0.f, 90.f);
        if (phi >= 90.f) {
            AddPart(out, r, span(a, b, 0, la, 0, lb), uvMin, uvMax, color, tex);
        } else if (phi > 0) {
            const float t = std::tan(phi * math::kDeg2Rad);
            if (la * t <= lb) {  // the ray leaves through the far edge across from the start
                const UiRect tri = span(a, b, 0, la, 0, la * t);
                AddPart(out, r, tri, uvMin, uvMax, color, tex, cornerOf(tri, c + b * (la * t)));
            } else {             // the ray leaves through the end edge
                const float ap = lb / t;
                AddPart(out, r, span(a, b, ap, la, 0, lb), uvMin, uvMax, color, tex);
                const UiRect tri = span(a, b, 0, ap, 0, lb);
                AddPart(out, r, tri, uvMin, uvMax, color, tex, cornerOf(tri, c + b * lb));
            }
        }
        a = b;
    }
}

}  // namespace tl
