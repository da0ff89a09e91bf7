/*
 * Draws UI sprites from formulas and shares them through a cache. The sprite makers clamp their
 * sizes, build a key from the arguments and create a sprite only when the key is new. Shapes are
 * functions from a point to a colour: Baked ties one to a texture, and Rasterize later samples it
 * into pixels, while the gradient writes its pixels at once. The cache is one static map used
 * without a lock, so calls must not overlap between threads.
 */
#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "engine/render/Texture.h"

namespace tl {

namespace {

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
// keeps the result within a byte.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Fills `tex` from `shade`, a colour per point of the unit square [-1, 1]^2 (y up; alpha 0
// outside the shape), with 4x4 samples per pixel whose colours are averaged by coverage. Most
// pixels lie wholly inside one colour: when the four corner samples of a pixel agree, it takes
// their colour without the other twelve (every shape here is several pixels wide).
template <typename Shade>
void Rasterize(Texture& tex, const Shade& shade) {
    constexpr int kSub = 4;
    const int w = tex.width(), h = tex.height();
    std::vector<uint8_t>& px = tex.pixels();
    auto sample = [&](int x, int y, int sx, int sy) {
        // Samples sit at the middle of their sub-cells: in a texture 4 pixels wide, the first one
        // is at 0.125 / 4 * 2 - 1 = -0.9375.
        return shade(Vec2((float(x) + (float(sx) + 0.5f) / kSub) / float(w) * 2.f - 1.f,
                          (float(y) + (float(sy) + 0.5f) / kSub) / float(h) * 2.f - 1.f));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c00 = sample(x, y, 0, 0);
            Color out = c00;
            if (!(sample(x, y, kSub - 1, 0) == c00 && sample(x, y, 0, kSub - 1) == c00 && sample(x, y, kSub - 1, kSub - 1) == c00)) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int sy = 0; sy < kSub; ++sy)
                    for (int sx = 0; sx < kSub; ++sx) {
                        const Color c = sample(x, y, sx, sy);
                        // Weighting by alpha keeps clear samples from tinting the edge: 8 opaque
                        // red and 8 clear samples give r / a = 1 with alpha 8 / 16 = 0.5.
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
                out = a > 0 ? Color(r / a, g / a, b / a, a / (kSub * kSub)) : Color(1, 1, 1, 0);
            } else if (out.a <= 0) {
                // Clear pixels are stored as white in both branches, so what a texture filter
                // blends in at an edge does not depend on the shade's own clear colour.
                out = Color(1, 1, 1, 0);
            }
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = ToByte(out.r);
            p[1] = ToByte(out.g);
            p[2] = ToByte(out.b);
            p[3] = ToByte(out.a);
        }
}

// A square RGBA texture whose pixels `shade` makes the first time they are needed.
template <typename Shade>
std::shared_ptr<Texture> Baked(int w, int h, Shade shade) {
    // The closure owns the shade and may run after the maker has returned, so a shade must capture
    // by value, as the makers do with [=].
    return std::make_shared<Texture>(w, h, TextureFormat::RGBA8, [shade = std::move(shade)](Texture& t) { Rasterize(t, shade); });
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // Projects p onto the line and clamps to its ends, so comparing the distance with a width
    // gives a stroke with round caps. The floor avoids dividing by zero when a equals b.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

bool InPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Even-odd rule: each edge crossed to the right of p flips the result, so the winding
        // order does not matter. The first test passes only edges with ends on different sides of
        // p.y, which also rules out a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<Vec2> StarPolygon(int points, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates the radii: 5 points give 10 corners 36 degrees apart.
        // The small shift down evens out the margins, as the lower tips reach less far than the
        // top one.
        const float ang = math::kPi / 2 + float(i) * math::kPi / float(points);
        const float rad = i % 2 ? inner : outer;
        v.emplace_back(std::cos(ang) * rad, std::sin(ang) * rad - 0.05f);
    }
    return v;
}

// Compares the distance to a box shrunk by the radius with the radius itself. For half 10 and
// radius 4 that box ends at 6: (9, 9) is 4.24 away and outside, (10, 5) is exactly 4 away and
// inside.
bool InRoundedBox(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) <= radius;
}

bool IconInside(IconShape shape, Vec2 p) {
    const float r = glm::length(p);
    switch (shape) {
    case IconShape::Circle: return r <= 0.92f;
    case IconShape::Ring: return r <= 0.92f && r >= 0.68f;
    case IconShape::Star: {
        // Static because this runs up to 20 times a pixel: four corner probes, then sixteen
        // samples.
        static const auto star = StarPolygon(5, 0.98f, 0.42f);
        return InPolygon(p, star);
    }
    case IconShape::Heart: {
        // Scales and shifts the point so that the curve (x^2 + y^2 - 1)^3 = x^2 y^3 fits the
        // square; its lowest point, y = -1, lands at p.y = -0.92.
        const float x = p.x * 1.25f, y = p.y * 1.25f + 0.15f;
        const float k = x * x + y * y - 1;
        return k * k * k - x * x * y * y * y <= 0;
    }
    case IconShape::Coin: return r <= 0.92f && !(r >= 0.66f && r <= 0.74f);
    case IconShape::Gem: {
        static const std::vector<Vec2> gem = {{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.92f, 0.15f}, {0, -0.85f}, {-0.92f, 0.15f}};
        return InPolygon(p, gem);
    }
    case IconShape::Check:
        return SegmentDistance(p, {-0.62f, 0.02f}, {-0.18f, -0.45f}) <= 0.15f ||
               SegmentDistance(p, {-0.18f, -0.45f}, {0.68f, 0.55f}) <= 0.15f;
    case IconShape::Cross:
        return SegmentDistance(p, {-0.6f, -0.6f}, {0.6f, 0.6f}) <= 0.16f || SegmentDistance(p, {-0.6f, 0.6f}, {0.6f, -0.6f}) <= 0.16f;
    case IconShape::Plus: return (std::abs(p.x) <= 0.16f && std::abs(p.y) <= 0.75f) || (std::abs(p.y) <= 0.16f && std::abs(p.x) <= 0.75f);
    case IconShape::Minus: return std::abs(p.y) <= 0.16f && std::abs(p.x) <= 0.75f;
    case IconShape::Play: return InPolygon(p, {{-0.5f, -0.75f}, {0.75f, 0}, {-0.5f, 0.75f}});
    case IconShape::Pause: return std::abs(p.y) <= 0.72f && std::abs(p.x) >= 0.14f && std::abs(p.x) <= 0.5f;
    case IconShape::Lock: {
        const bool body = InRoundedBox(p - Vec2(0, -0.35f), {0.68f, 0.5f}, 0.12f);
        const bool hole = glm::length(p - Vec2(0, -0.3f)) <= 0.13f;
        const float sr = glm::length(p - Vec2(0, 0.2f));
        // The ring is cut at y = 0.1 while the body reaches up to 0.15, so the two overlap without
        // a seam.
        const bool shackle = p.y >= 0.1f && sr >= 0.3f && sr <= 0.46f;
        return (body && !hole) || shackle;
    }
    case IconShape::ArrowRight:
    case IconShape::ArrowLeft: {
        // Mirrors the point instead of the outline, so one polygon serves both arrows.
        const Vec2 q = shape == IconShape::ArrowLeft ? Vec2(-p.x, p.y) : p;
        return InPolygon(q, {{-0.75f, -0.2f}, {0.1f, -0.2f}, {0.1f, -0.6f}, {0.8f, 0}, {0.1f, 0.6f}, {0.1f, 0.2f}, {-0.75f, 0.2f}});
    }
    case IconShape::Gear: {
        const float ang = std::atan2(p.y, p.x);
        // The cosine is positive in eight sectors of 22.5 degrees, which become the teeth, with
        // gaps of equal angle between them.
        const float outer = std::cos(8 * ang) > 0 ? 0.95f : 0.72f;
        return r <= outer && r >= 0.3f;
    }
    case IconShape::Bolt:
        return InPolygon(p, {{0.25f, 0.95f}, {-0.55f, -0.08f}, {-0.05f, -0.08f}, {-0.25f, -0.95f}, {0.55f, 0.12f}, {0.05f, 0.12f}});
    case IconShape::Die: {
        if (!InRoundedBox(p, {0.88f, 0.88f}, 0.25f)) return false;
        const Vec2 pips[5] = {{0, 0}, {-0.45f, -0.45f}, {0.45f, 0.45f}, {-0.45f, 0.45f}, {0.45f, -0.45f}};
        for (Vec2 c : pips)
            if (glm::length(p - c) <= 0.16f) return false;
        return true;
    }
    case IconShape::Shield: {
        if (p.y > 0.8f || std::abs(p.x) > 0.78f) return false;
        if (p.y >= 0.0f) return true;
        // Below y = 0 the sides follow an ellipse: the half width starts at 0.78, meeting the
        // straight part, and reaches 0 at y = -0.95. The max keeps the root from a negative
        // argument.
        const float half = 0.78f * std::sqrt(std::max(0.f, 1.f - (p.y * p.y) / (0.95f * 0.95f)));
        return std::abs(p.x) <= half;
    }
    case IconShape::Map: {
        // A map folded in three, each panel tilted the other way, with a hole for the goal.
        const float top[4] = {0.62f, 0.80f, 0.62f, 0.80f};
        const float edges[4] = {-0.88f, -0.29f, 0.29f, 0.88f};
        for (int i = 0; i < 3; ++i) {
            // Leaves a gap of 0.08 at each fold: the first panel ends at -0.33 and the second
            // starts at -0.25. Points in a gap match no panel and end at the false below the loop.
            const float from = edges[i] + (i ? 0.04f : 0.f), to = edges[i + 1] - (i < 2 ? 0.04f : 0.f);
            if (p.x < from || p.x > to) continue;
            // Measured over the full panel, gaps included, so that the slanted edges line up
            // across a fold.
            const float t = (p.x - edges[i]) / (edges[i + 1] - edges[i]);
            const float y = top[i] + (top[i + 1] - top[i]) * t;
            if (p.y > y || p.y < y - 1.42f) return false;
            return glm::length(p - Vec2(0.58f, 0.02f)) > 0.15f;
        }
        return false;
    }
    case IconShape::Speaker: {
        // A speaker cone and two sound waves.
        if (InPolygon(p, {{-0.85f, -0.28f}, {-0.5f, -0.28f}, {-0.05f, -0.72f}, {-0.05f, 0.72f}, {-0.5f, 0.28f}, {-0.85f, 0.28f}}))
            return true;
        const float wave = glm::length(p - Vec2(-0.05f, 0));
        // Cuts the rings down to a wedge opening to the right: at p.x = 0.35, |p.y| must stay
        // under 0.4 * 1.25 = 0.5.
        const bool ahead = p.x > 0.08f && std::abs(p.y) < (p.x + 0.05f) * 1.25f;
        return ahead && ((wave >= 0.30f && wave <= 0.44f) || (wave >= 0.62f && wave <= 0.76f));
    }
    case IconShape::Note: {
        // Two notes joined by a beam.
        const Vec2 heads[2] = {{-0.45f, -0.55f}, {0.45f, -0.42f}};
        for (Vec2 h : heads) {
            const Vec2 q = p - h;
            if ((q.x * q.x) / (0.28f * 0.28f) + (q.y * q.y) / (0.21f * 0.21f) <= 1.f) return true;
            // The stem ends flush with the head's right rim, 0.28 from its centre. The tops, at
            // 0.65 and 0.78, fall inside the slanted beam, which hides them.
            if (p.x >= h.x + 0.14f && p.x <= h.x + 0.28f && p.y >= h.y && p.y <= h.y + 1.2f) return true;
        }
        return InPolygon(p, {{-0.31f, 0.45f}, {0.73f, 0.65f}, {0.73f, 0.9f}, {-0.31f, 0.7f}});
    }
    case IconShape::Count: break;
    }
    return false;
}

std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> cache;
    return cache;
}

// Every argument that affects the pixels must be in `values`, or two different sprites would share
// an entry; `kind` keeps the makers apart.
std::string CacheKey(const char* kind, std::initializer_list<float> values) {
    std::string k = kind;
    for (float v : values) k += ":" + std::to_string(v);
    return k;
}

// Callers with the same key get the same object, so editing its border or name changes it for all
// of them. `make` must not return null, and it runs before this returns, which lets the makers
// capture by reference.
SpritePtr Cached(const std::string& key, const std::function<SpritePtr()>& make) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpritePtr s = make();
    s->name = key;
    cache[key] = s;
    return s;
}

}  // namespace

SpritePtr SpriteFactory::RoundedRect(int radius, const Color& fill, int borderWidth, const Color& borderColor) {
    // Clamped before the key is built, so radius 0 and radius 1 share one entry.
    radius = std::max(radius, 1);
    borderWidth = std::clamp(borderWidth, 0, radius);
    return Cached(CacheKey("rounded", {float(radius), fill.r, fill.g, fill.b, fill.a, float(borderWidth), borderColor.r,
                                  borderColor.g, borderColor.b, borderColor.a}),
                  [&] {
        const int size = radius * 2 + 4;  // a 4-pixel middle that stretches
        const float half = float(size) * 0.5f;
        auto tex = Baked(size, size, [=](Vec2 p) {
            const Vec2 px = p * half;  // pixels from the centre
            if (!InRoundedBox(px, Vec2(half), float(radius))) return Color::Clear();
            // The inner box loses the border width from its sides and its corner radius alike,
            // which keeps the border even round the corners. When the border is as wide as the
            // radius, the inner radius stays at 1.
            if (borderWidth > 0 && !InRoundedBox(px, Vec2(half - float(borderWidth)), float(std::max(radius - borderWidth, 1))))
                return borderColor;
            return fill;
        });
        auto s = Sprite::FromTexture(tex);
        // Each border takes the corner and one pixel more: radius 8 gives a 20-pixel texture with
        // borders of 9, leaving 2 pixels to stretch.
        const float b = float(radius + 1);
        s->border = {b, b, b, b};
        return s;
    });
}

SpritePtr SpriteFactory::Circle(int diameter, const Color& fill, int ringWidth, const Color& ringColor) {
    diameter = std::max(diameter, 2);
    return Cached(CacheKey("circle", {float(diameter), fill.r, fill.g, fill.b, fill.a, float(ringWidth), ringColor.r, ringColor.g,
                                 ringColor.b, ringColor.a}),
                  [&] {
        // The diameter spans 2 units, so a ring 4 pixels wide on a diameter of 64 starts at 1 - 8
        // / 64 = 0.875.
        const float inner = 1.f - 2.f * float(ringWidth) / float(diameter);
        return Sprite::FromTexture(Baked(diameter, diameter, [=](Vec2 p) {
            const float r = glm::length(p);
            if (r > 1.f) return Color::Clear();
            return ringWidth > 0 && r > inner ? ringColor : fill;
        }));
    });
}

SpritePtr SpriteFactory::VerticalGradient(const Color& bottom, const Color& top, int height) {
    // At least 2 rows, since the blend divides by height - 1. Row 0 is then exactly `bottom` and
    // the last row `top`; with 5 rows, row 2 is halfway.
    height = std::max(height, 2);
    return Cached(CacheKey("gradient", {bottom.r, bottom.g, bottom.b, bottom.a, top.r, top.g, top.b, top.a, float(height)}), [&] {
        auto tex = std::make_shared<Texture>(1, height, TextureFormat::RGBA8);
        for (int y = 0; y < height; ++y) tex->SetPixel(0, y, math::Lerp(bottom, top, float(y) / float(height - 1)));
        tex->MarkDirty();
        return Sprite::FromTexture(tex);
    });
}

SpritePtr SpriteFactory::Icon(IconShape shape, int size, const Color& color) {
    size = std::max(size, 4);
    // The colour is part of both key and pixels, so each colour asked for gets its own texture.
    return Cached(CacheKey("icon", {float(shape), float(size), color.r, color.g, color.b, color.a}), [&] {
        return Sprite::FromTexture(Baked(size, size, [=](Vec2 p) { return IconInside(shape, p) ? color : Color::Clear(); }));
    });
}

std::shared_ptr<SpriteSheet> SpriteFactory::IconSheet(int size) {
    auto sheet = std::make_shared<SpriteSheet>();
    // A sprite's index equals its IconShape value, so reordering the enum renumbers the icons that
    // text refers to. The sheet is new on each call, but its sprites come from the cache.
    for (int i = 0; i < int(IconShape::Count); ++i) sheet->sprites.push_back(Icon(IconShape(i), size));
    return sheet;
}

// Drops only the cache's own references: sprites held elsewhere live on, and the next request for
// the same key makes a separate one.
void SpriteFactory::ClearCache() { Cache().clear(); }

}  // namespace tl
