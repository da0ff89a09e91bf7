/*
 * Each picture is a function from a pixel's position to its colour. Signed distances describe the
 * shapes, Cover turns a distance into an opacity with a soft edge, and Over stacks the layers from
 * back to front, so the order of the Over calls decides what hides what. Bake wraps such a
 * function in a texture and sprite, and Cached keeps the sprite under an integer key for later
 * calls. The public functions choose a key, a size and a set of layers. Since y points up, larger
 * y values lie nearer a picture's top.
 */
#include "game/cards/CardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tl::card_art {

namespace {

// Shapes as signed distances in pixels (negative inside), so fills and outlines of any width
// come from one function.
float Box(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    // q measures from the box shrunk by the radius. Outside it the length term gives the rounded
    // corners, inside it the largest negative component counts. With half 10 by 10 and radius 2,
    // the centre has q = -8 and a result of -8 - 2 = -10, the true depth.
    const Vec2 q = glm::abs(p - centre) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
float Disc(Vec2 p, Vec2 centre, float r) { return glm::length(p - centre) - r; }
float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 ab = b - a;
    // Clamping t keeps the nearest point on the segment, which rounds the ends. The 1e-6 floor
    // avoids a division by zero when a equals b, and the shape is then a disc.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(p - (a + ab * t)) - r;
}
// The size of the result is the distance to the nearest edge, and its sign comes from counting how
// often a ray towards +x crosses the outline: an odd count means inside. Starting j at the last
// vertex includes the closing edge, so callers need not repeat the first point.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 a = v[i], b = v[j];
        d = std::min(d, Capsule(p, a, b, 0));
        // The first test holds only when the edge's ends differ in y, so the division after it
        // never meets a horizontal edge.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}
float Union(float a, float b) { return std::min(a, b); }

// Coverage of a shape at distance d for a one-pixel soft edge.
float Cover(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Colours are not premultiplied, so the mix is divided by the resulting alpha. Half-opaque white
// over opaque black gives a = 0.5, outA = 1 and a grey of 0.5. A fully clear result returns early
// because that division would be by zero.
Color Over(const Color& under, const Color& top, float coverage) {
    const float a = top.a * coverage;
    const float outA = a + under.a * (1 - a);
    if (outA <= 0) return {1, 1, 1, 0};
    auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / outA; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), outA};
}
Color Shade(const Color& c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }
Color Tint(const Color& c, float by) { return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a}; }

constexpr Color kInk{0.16f, 0.12f, 0.28f, 1};
constexpr Color kGold{1.f, 0.82f, 0.25f, 1};

// A texture whose pixel (x, y) (y up, pixel centres at +0.5) takes colour(p); baked on first use.
SpritePtr Bake(int w, int h, std::function<Color(Vec2)> colour) {
    // The texture keeps the painter and runs it after Bake has returned, so a colour function must
    // hold its captures by value.
    auto tex = std::make_shared<Texture>(w, h, TextureFormat::RGBA8, [colour = std::move(colour)](Texture& t) {
        std::vector<uint8_t>& px = t.pixels();
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const Color c = colour(Vec2(float(x) + 0.5f, float(y) + 0.5f));
                uint8_t* p = &px[(size_t(y) * size_t(t.width()) + size_t(x)) * 4];
                // Clamping comes before the cast so that out-of-range channels cannot wrap, and
                // adding 0.5 rounds to the nearest step: 0.5 becomes 128 and 1 stays 255.
                p[0] = uint8_t(std::clamp(c.r, 0.f, 1.f) * 255.f + 0.5f);
                p[1] = uint8_t(std::clamp(c.g, 0.f, 1.f) * 255.f + 0.5f);
                p[2] = uint8_t(std::clamp(c.b, 0.f, 1.f) * 255.f + 0.5f);
                p[3] = uint8_t(std::clamp(c.a, 0.f, 1.f) * 255.f + 0.5f);
            }
    });
    return Sprite::FromTexture(tex);
}

// Keys share one map, so each picture needs its own number: faces start at 100 and icons at 300
// plus the enum value, while 200, 400 and 500 are single pictures. A new picture must stay clear
// of these ranges.
SpritePtr Cached(int key, const std::function<SpritePtr()>& make) {
    static std::map<int, SpritePtr> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache[key] = make();
}

// A five-pointed star's outline centred on `c`.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points = 5, float turn = 0) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // The first vertex points straight up, and outer and inner radii alternate from there.
        // Five points give ten vertices 36 degrees apart; a positive turn rotates them
        // counter-clockwise.
        const float a = 1.5707963f + turn + float(i) * 3.14159265f / float(points);
        const float r = i % 2 ? inner : outer;
        v.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

// The icon's shape in a 192-pixel square and its fill colours (top and bottom of a gradient).
struct IconLook {
    std::function<float(Vec2)> shape;
    Color top, bottom;
    std::function<float(Vec2)> detail;  // a lighter mark inside the shape (may be empty)
};

IconLook LookOf(TalentStat stat) {
    switch (stat) {
    case TalentStat::Health:
        return {[](Vec2 p) {
                    const float lobes = Union(Disc(p, {66, 118}, 38), Disc(p, {126, 118}, 38));
                    return Union(lobes, Polygon(p, {{32, 104}, {160, 104}, {96, 28}}));
                },
                {1.f, 0.42f, 0.45f, 1}, {0.86f, 0.14f, 0.24f, 1},
                [](Vec2 p) { return Disc(p, {62, 126}, 13); }};
    case TalentStat::Damage:
        return {[](Vec2 p) {
                    const float blade = Polygon(p, {{62, 74}, {150, 162}, {166, 166}, {162, 150}, {74, 62}});
                    const float guard = Capsule(p, {40, 88}, {88, 40}, 11);
                    const float grip = Capsule(p, {56, 56}, {30, 30}, 10);
                    return Union(Union(blade, guard), Union(grip, Disc(p, {24, 24}, 14)));
                },
                {0.95f, 0.96f, 1.f, 1}, {0.62f, 0.68f, 0.8f, 1},
                [](Vec2 p) { return Capsule(p, {82, 82}, {146, 146}, 3); }};
    case TalentStat::AttackSpeed:
        return {[](Vec2 p) { return Polygon(p, {{118, 178}, {40, 88}, {90, 88}, {70, 14}, {152, 110}, {102, 110}}); },
                {1.f, 0.93f, 0.35f, 1}, {1.f, 0.58f, 0.12f, 1}, nullptr};
    case TalentStat::Crit:
        return {[](Vec2 p) { return Polygon(p, StarPoints({96, 96}, 86, 40, 8, 0.2f)); },
                {1.f, 0.78f, 0.3f, 1}, {0.96f, 0.36f, 0.16f, 1},
                [](Vec2 p) { return Disc(p, {96, 96}, 20); }};
    case TalentStat::MoveSpeed:
        return {[](Vec2 p) {
                    float d = 1e9f;
                    for (int i = 0; i < 3; ++i) {
                        // The three chevrons start at x = 34, 80 and 126. The last tip reaches 126
                        // + 48 + 14 = 188, just inside the 192-pixel square.
                        const float x = 34.f + 46.f * float(i);
                        d = Union(d, Union(Capsule(p, {x, 40}, {x + 48, 96}, 14), Capsule(p, {x + 48, 96}, {x, 152}, 14)));
                    }
                    return d;
                },
                {0.6f, 1.f, 0.6f, 1}, {0.18f, 0.72f, 0.36f, 1}, nullptr};
    case TalentStat::Regen:
        return {[](Vec2 p) {
                    const float drop = Union(Disc(p, {96, 78}, 60), Polygon(p, {{44, 106}, {148, 106}, {96, 182}}));
                    return drop;
                },
                {0.55f, 1.f, 0.75f, 1}, {0.1f, 0.7f, 0.5f, 1},
                [](Vec2 p) {
                    const float plus = Union(Box(p, {96, 80}, {11, 34}, 4), Box(p, {96, 80}, {34, 11}, 4));
                    return plus;
                }};
    }
    // A value outside the cases above gets the Health look; that case returns directly, so the
    // call goes only one level deep.
    return LookOf(TalentStat::Health);
}

}  // namespace

Color RarityColor(TalentCardRarity rarity) {
    switch (rarity) {
    case TalentCardRarity::Rare: return {0.24f, 0.56f, 0.98f, 1};
    case TalentCardRarity::Epic: return {0.6f, 0.36f, 0.95f, 1};
    // Common shares the colour below with any value the switch does not name.
    case TalentCardRarity::Common: break;
    }
    return {0.52f, 0.6f, 0.7f, 1};
}

SpritePtr CardFace(TalentCardRarity rarity) {
    return Cached(100 + int(rarity), [rarity] {
        const Color frame = RarityColor(rarity);
        const bool epic = rarity == TalentCardRarity::Epic;
        return Bake(kCardWidth, kCardHeight, [frame, epic](Vec2 p) {
            const Vec2 c(kCardWidth * 0.5f, kCardHeight * 0.5f);
            const Vec2 half(kCardWidth * 0.5f - 2, kCardHeight * 0.5f - 2);
            Color out{1, 1, 1, 0};
            // The outer rim with a lighter top, the gold line of an epic card, then the face.
            const float rim = Box(p, c, half, 42);
            out = Over(out, kInk, Cover(rim));
            const float t = p.y / float(kCardHeight);
            // Adding 7 to the distance shrinks the shape by 7 pixels, which leaves the ink below
            // visible as an outline of that width.
            out = Over(out, math::Lerp(Shade(frame, 0.2f), Tint(frame, 0.25f), t), Cover(rim + 7));
            // Taking the absolute value turns the edge into a band: it covers depths of 16 to 24
            // pixels, so 4 pixels of frame remain before the face begins at 28.
            if (epic) out = Over(out, kGold, Cover(std::abs(rim + 20) - 4));
            const float face = Box(p, c, half - Vec2(28), 26);
            out = Over(out, math::Lerp(Tint(frame, 0.55f), Tint(frame, 0.9f), t), Cover(face));
            // A soft light behind the icon, and the title's ribbon near the bottom.
            const float halo = glm::length((p - Vec2(c.x, kCardHeight * 0.6f)) / Vec2(1.f, 1.05f));
            // The light fades linearly to nothing 150 pixels from its centre, and the face's
            // coverage keeps it off the frame.
            out = Over(out, {1, 1, 1, 0.7f}, Cover(face) * std::clamp(1.f - halo / 150.f, 0.f, 1.f));
            const float ribbon = Box(p, {c.x, 128}, {half.x - 14, 44}, 18);
            out = Over(out, kInk, Cover(ribbon));
            out = Over(out, Shade(frame, 0.1f), Cover(ribbon + 5));
            // This faint strip spans y from 128 to 164, the upper half of the ribbon, as a sheen.
            out = Over(out, {1, 1, 1, 0.14f}, Cover(Box(p, {c.x, 146}, {half.x - 26, 18}, 12)));
            return out;
        });
    });
}

SpritePtr CardBack() {
    return Cached(200, [] {
        return Bake(kCardWidth, kCardHeight, [](Vec2 p) {
            const Vec2 c(kCardWidth * 0.5f, kCardHeight * 0.5f);
            const Vec2 half(kCardWidth * 0.5f - 2, kCardHeight * 0.5f - 2);
            const Color deep{0.24f, 0.16f, 0.46f, 1}, light{0.36f, 0.25f, 0.66f, 1};
            Color out{1, 1, 1, 0};
            const float rim = Box(p, c, half, 42);
            out = Over(out, kInk, Cover(rim));
            out = Over(out, kGold, Cover(rim + 7));
            const float face = Box(p, c, half - Vec2(18), 32);
            // A diamond lattice on the face.
            const Vec2 q = p - c;
            // Both diagonals repeat every 60 pixels, and the absolute values mirror the pattern
            // about the centre. Adding 1000 only shifts the phase: 1000 leaves 40, so lines fall
            // where the sum or difference is 20 to 25, 80 to 85 and so on.
            const float u = std::fmod(std::abs(q.x + q.y) + 1000.f, 60.f), v = std::fmod(std::abs(q.x - q.y) + 1000.f, 60.f);
            const bool line = u < 5 || v < 5;
            out = Over(out, line ? light : deep, Cover(face));
            // The emblem: a gold ring round a star.
            out = Over(out, kInk, Cover(Disc(p, c, 96)));
            out = Over(out, kGold, Cover(Disc(p, c, 88)));
            out = Over(out, deep, Cover(Disc(p, c, 72)));
            out = Over(out, kGold, Cover(Polygon(p, StarPoints(c, 58, 24))));
            return out;
        });
    });
}

SpritePtr StatIcon(TalentStat stat) {
    return Cached(300 + int(stat), [stat] {
        const IconLook look = LookOf(stat);
        return Bake(192, 192, [look](Vec2 p) {
            const float d = look.shape(p);
            Color out{1, 1, 1, 0};
            // Sampling 7 pixels higher moves the shape 7 pixels down. It is also grown by 7 like
            // the outline, so only its lower edge shows beyond the ink.
            out = Over(out, {0, 0, 0, 0.25f}, Cover(look.shape(p + Vec2(0, 7)) - 7));  // shadow
            out = Over(out, kInk, Cover(d - 7));
            out = Over(out, math::Lerp(look.bottom, look.top, p.y / 192.f), Cover(d));
            // Some looks have no detail, and calling an empty std::function would throw.
            if (look.detail) out = Over(out, {1, 1, 1, 0.75f}, Cover(look.detail(p)));
            return out;
        });
    });
}

SpritePtr LevelStar() {
    return Cached(400, [] {
        return Bake(96, 96, [](Vec2 p) {
            const auto pts = StarPoints({48, 46}, 44, 20);
            const float d = Polygon(p, pts);
            Color out{1, 1, 1, 0};
            out = Over(out, kInk, Cover(d - 4));
            out = Over(out, math::Lerp({1.f, 0.62f, 0.1f, 1}, {1.f, 0.92f, 0.4f, 1}, p.y / 96.f), Cover(d));
            return out;
        });
    });
}

SpritePtr Glow() {
    return Cached(500, [] {
        return Bake(256, 320, [](Vec2 p) {
            const float d = Box(p, {128, 160}, {80, 112}, 40);
            // The glow is full inside the box and ends 46 pixels outside it, within the 48-pixel
            // margin, so the texture's border never cuts it. Squaring softens the tail: 23 pixels
            // out, a is 0.5 and the alpha 0.25.
            const float a = std::clamp(1.f - std::max(d, 0.f) / 46.f, 0.f, 1.f);
            return Color(1.f, 0.9f, 0.45f, a * a);
        });
    });
}

}  // namespace tl::card_art
