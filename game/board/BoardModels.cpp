/*
 * Builds the board's meshes in code: tile emblems, the hero and boss figures, the felt surface and
 * the glow round a tile. An emblem starts as 2D outlines, closed loops whose first point is not
 * repeated at the end; Emblem extrudes them, dark and widened below, coloured above, and shrinks
 * the result if it is too wide. The figures are primitives appended to one mesh with a transform
 * each, their faces towards -Z. Felt and glow write vertex data directly. The builders call
 * MarkDirty after their last change to a mesh.
 */
#include "game/board/BoardModels.h"

#include <cmath>
#include <vector>
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl::models {

namespace {

using Shape = std::vector<Vec2>;

Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }

// A negative ry means a true circle of radius rx. The loop stops short of a full turn, because
// point n would repeat point 0.
Shape Circle(Vec2 c, float rx, float ry = -1, int n = 28) {
    if (ry < 0) ry = rx;
    Shape s;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * math::kPi * float(i) / float(n);
        s.push_back(c + Vec2(std::cos(a) * rx, std::sin(a) * ry));
    }
    return s;
}

// Turns about the origin, counter-clockwise for positive degrees, and shifts afterwards, so a
// shape has to be centred on the origin to spin in place. At -40 the sword tip (0, 0.5) lands near
// (0.32, 0.38).
Shape Turned(Shape s, float degrees, Vec2 offset = {0, 0}) {
    const float a = glm::radians(degrees), c = std::cos(a), n = std::sin(a);
    for (Vec2& p : s) p = Vec2(p.x * c - p.y * n, p.x * n + p.y * c) + offset;
    return s;
}

Shape Mirrored(Shape s) {
    for (Vec2& p : s) p.x = -p.x;
    return s;
}

// Points along a quadratic curve from a to b pulled towards c (a itself left out).
void Curve(Shape& s, Vec2 a, Vec2 c, Vec2 b, int n = 6) {
    // The start point must already be in `s`, and i == n lands on b, so the next curve can go on
    // from there. Halfway, the weights are 0.25, 0.5 and 0.25: the curve leans towards c without
    // touching it.
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        s.push_back(a * (1 - t) * (1 - t) + c * 2.f * t * (1 - t) + b * t * t);
    }
}

// The outline pushed out by `d` (mitred corners, capped at 2.5 d so spikes stay spikes).
Shape Grown(const Shape& s, float d) {
    // Twice the signed area: positive for a counter-clockwise loop, negative for a clockwise one
    // such as Flame. The sign turns the edge normals outwards for either winding, so mirrored
    // shapes work too.
    float area = 0;
    for (size_t i = 0; i < s.size(); ++i) area += s[i].x * s[(i + 1) % s.size()].y - s[(i + 1) % s.size()].x * s[i].y;
    const float side = area >= 0 ? 1.f : -1.f;
    Shape out;
    for (size_t i = 0; i < s.size(); ++i) {
        const Vec2 prev = s[(i + s.size() - 1) % s.size()], here = s[i], next = s[(i + 1) % s.size()];
        auto normal = [&](Vec2 a, Vec2 b) {
            // Neighbouring points must differ, the last and first included, or normalize divides
            // by zero.
            const Vec2 e = glm::normalize(b - a);
            return Vec2(e.y, -e.x) * side;
        };
        const Vec2 n0 = normal(prev, here), n1 = normal(here, next);
        Vec2 m = n0 + n1;
        const float len = glm::length(m);
        m = len < 1e-5f ? n0 : m / len;
        // A right-angled corner has a dot of 0.707 and so a factor of 1.41, which keeps both edges
        // `d` away. The floor of 1e-3 avoids a division by zero where the path doubles back.
        const float miter = std::min(1.f / std::max(glm::dot(m, n0), 1e-3f), 2.5f);
        out.push_back(here + m * d * miter);
    }
    return out;
}

// Emblem pieces: a colour, and the shape raised a little above the dark outline under it.
struct Piece {
    Shape shape;
    Color color;
    float lift = 0;  // extra height, for a detail on top of another piece
};

std::shared_ptr<Mesh> Emblem(const std::vector<Piece>& pieces) {
    constexpr float kOutline = 0.045f, kBase = 0.03f, kFace = 0.05f;
    auto mesh = std::make_shared<Mesh>();
    // Only pieces with a lift of exactly 0 get an outline. Outlines are 0.03 high and faces 0.05
    // or more, so where pieces overlap the faces cover the outlines.
    for (const Piece& p : pieces)
        if (p.lift == 0) mesh->Append(*meshes::Extrusion(Grown(p.shape, kOutline), kBase, kInk), At({0, kBase * 0.5f, 0}));
    for (const Piece& p : pieces) {
        const float height = kFace + p.lift;
        mesh->Append(*meshes::Extrusion(p.shape, height, p.color), At({0, height * 0.5f, 0}));
    }
    mesh->MarkDirty();
    // Spiky outlines grow past the box: fit every emblem to the same 1.0 across.
    const Vec3 size = mesh->bounds().size();
    // Only wide emblems are shrunk: 1.25 across gives a factor of 0.8, while the plain disc at
    // about 0.69 stays as it is. Height is not scaled, so emblems keep the same relief.
    const float across = std::max(size.x, size.z);
    if (across > 1.f) {
        auto fitted = std::make_shared<Mesh>();
        fitted->Append(*mesh, At({0, 0, 0}, Quat(1, 0, 0, 0), {1.f / across, 1, 1.f / across}));
        fitted->MarkDirty();
        return fitted;
    }
    return mesh;
}

Shape Sword() {
    return {{0, 0.5f},       {-0.075f, 0.34f}, {-0.075f, -0.08f}, {-0.22f, -0.08f}, {-0.22f, -0.17f}, {-0.05f, -0.17f},
            {-0.05f, -0.34f}, {-0.095f, -0.34f}, {-0.095f, -0.46f}, {0.095f, -0.46f}, {0.095f, -0.34f}, {0.05f, -0.34f},
            {0.05f, -0.17f},  {0.22f, -0.17f},  {0.22f, -0.08f},  {0.075f, -0.08f}, {0.075f, 0.34f}};
}

Shape Star(float outer, float inner) {
    Shape s;
    for (int i = 0; i < 10; ++i) {
        const float a = math::kPi * 0.5f + math::kPi * float(i) / 5.f;
        const float r = i % 2 ? inner : outer;
        s.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return s;
}

Shape Flame() {
    Shape s{{0.02f, 0.48f}};
    Curve(s, {0.02f, 0.48f}, {0.36f, 0.12f}, {0.3f, -0.2f});
    Curve(s, {0.3f, -0.2f}, {0.2f, -0.46f}, {0, -0.46f});
    Curve(s, {0, -0.46f}, {-0.22f, -0.46f}, {-0.3f, -0.2f});
    Curve(s, {-0.3f, -0.2f}, {-0.34f, 0.02f}, {-0.18f, 0.2f});
    Curve(s, {-0.18f, 0.2f}, {-0.14f, 0.04f}, {-0.06f, 0.02f}, 3);
    Curve(s, {-0.06f, 0.02f}, {0.1f, 0.2f}, {0.02f, 0.48f}, 4);
    // The last curve came back to the first point; the duplicate would give Grown an edge of zero
    // length.
    s.pop_back();
    return s;
}

Shape ShieldShape(float k) {
    Shape s{{0, -0.48f * k}};
    Curve(s, {0, -0.48f * k}, {0.36f * k, -0.34f * k}, {0.38f * k, 0.02f * k});
    s.push_back({0.38f * k, 0.36f * k});
    Curve(s, {0.38f * k, 0.36f * k}, {0.2f * k, 0.36f * k}, {0, 0.46f * k}, 4);
    Curve(s, {0, 0.46f * k}, {-0.2f * k, 0.36f * k}, {-0.38f * k, 0.36f * k}, 4);
    s.push_back({-0.38f * k, 0.02f * k});
    Curve(s, {-0.38f * k, 0.02f * k}, {-0.36f * k, -0.34f * k}, {0, -0.48f * k});
    s.pop_back();
    return s;
}

// Left horn only, with Mirrored giving the right one. The closing edge from (-0.1, 0.2) back to
// (-0.3, 0.02) lies along the rim of the head disc in DevilDeal.
Shape Horn() {
    Shape s{{-0.3f, 0.02f}};
    Curve(s, {-0.3f, 0.02f}, {-0.46f, 0.2f}, {-0.38f, 0.5f});
    Curve(s, {-0.38f, 0.5f}, {-0.3f, 0.26f}, {-0.1f, 0.2f});
    return s;
}

Shape Wing() {
    Shape s{{-0.1f, 0.05f}};
    Curve(s, {-0.1f, 0.05f}, {-0.3f, 0.4f}, {-0.5f, 0.32f});
    s.insert(s.end(), {{-0.4f, 0.2f}, {-0.48f, 0.12f}, {-0.36f, 0.02f}, {-0.44f, -0.08f}, {-0.3f, -0.14f}, {-0.34f, -0.24f}});
    Curve(s, {-0.34f, -0.24f}, {-0.16f, -0.22f}, {-0.1f, -0.1f}, 3);
    return s;
}

Shape Rect(Vec2 lo, Vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

Shape Wedge(float from, float to, float r) {
    Shape s{{0, 0}};
    for (int i = 0; i <= 4; ++i) {
        const float a = glm::radians(from + (to - from) * float(i) / 4.f);
        s.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return s;
}

}  // namespace

std::shared_ptr<Mesh> TileEmblem(TileType type) {
    const Color steel{0.93f, 0.95f, 1.f}, white{1.f, 0.99f, 0.96f}, red{0.92f, 0.25f, 0.22f};
    switch (type) {
        case TileType::Combat:
            return Emblem({{Turned(Sword(), -40), steel}});
        case TileType::Elite:
            return Emblem({{Turned(Sword(), -40, {0.06f, 0}), kGold}, {Turned(Sword(), 40, {-0.06f, 0}), kGold},
                           {Star(0.14f, 0.06f), red, 0.02f}});
        case TileType::PerkSelect:
            return Emblem({{Star(0.5f, 0.21f), kGold}});
        case TileType::Campsite:
            return Emblem({{Flame(), {1.f, 0.55f, 0.15f}}, {Turned(Flame(), 0, {0, -0.08f}), {1.f, 0.85f, 0.3f}, 0.015f}});
        case TileType::Armory:
            return Emblem({{ShieldShape(1), steel}, {ShieldShape(0.55f), kSky, 0.015f}});
        case TileType::DevilDeal:
            // The bars are built round the origin so that each turns about its own centre; the
            // opposite angles lower their inner ends.
            return Emblem({{Circle({0, -0.12f}, 0.32f), red}, {Horn(), red}, {Mirrored(Horn()), red},
                           {Turned(Rect({-0.07f, -0.03f}, {0.07f, 0.03f}), -20, {-0.12f, -0.06f}), kInk, 0.01f},
                           {Turned(Rect({-0.07f, -0.03f}, {0.07f, 0.03f}), 20, {0.12f, -0.06f}), kInk, 0.01f}});
        case TileType::AngelSpirit:
            return Emblem({{Wing(), white}, {Mirrored(Wing()), white}, {Circle({0, 0.02f}, 0.13f), kGold}});
        case TileType::PiggyBank:
            return Emblem({{Circle({0, -0.04f}, 0.42f, 0.32f), {1.f, 0.66f, 0.76f}},
                           {{{-0.3f, 0.18f}, {-0.12f, 0.26f}, {-0.28f, 0.42f}}, {1.f, 0.66f, 0.76f}},
                           {{{0.12f, 0.26f}, {0.3f, 0.18f}, {0.28f, 0.42f}}, {1.f, 0.66f, 0.76f}},
                           {Circle({0, -0.08f}, 0.12f, 0.09f), {0.92f, 0.45f, 0.58f}, 0.015f},
                           {Rect({-0.12f, 0.16f}, {0.12f, 0.2f}), kInk, 0.015f}});
        case TileType::RaceBonus:
            return Emblem({{{{0.14f, 0.5f}, {-0.28f, -0.02f}, {-0.02f, -0.02f}, {-0.16f, -0.5f}, {0.3f, 0.08f}, {0.04f, 0.08f}},
                            kGold}});
        case TileType::TreasureChest: {
            // The lid's base at 0.06 and the box's top at 0.04 leave a gap narrower than their
            // outlines, so it shows as a dark seam.
            Shape lid{{-0.42f, 0.06f}, {0.42f, 0.06f}};
            Curve(lid, {0.42f, 0.06f}, {0.42f, 0.4f}, {0, 0.4f});
            Curve(lid, {0, 0.4f}, {-0.42f, 0.4f}, {-0.42f, 0.06f});
            lid.pop_back();
            return Emblem({{Rect({-0.42f, -0.38f}, {0.42f, 0.04f}), {0.72f, 0.42f, 0.2f}}, {lid, {0.8f, 0.48f, 0.22f}},
                           {Rect({-0.08f, -0.12f}, {0.08f, 0.12f}), kGold, 0.015f}});
        }
        case TileType::WheelOfFortune: {
            std::vector<Piece> wheel{{Circle({0, 0}, 0.46f, -1, 32), white}};
            // Steps of two give four red wedges, from 0 to 45 degrees, 90 to 135 and so on; the
            // white disc shows between them.
            for (int i = 0; i < 8; i += 2) wheel.push_back({Wedge(45.f * float(i), 45.f * float(i + 1), 0.4f), red, 0.01f});
            wheel.push_back({Circle({0, 0}, 0.08f), kGold, 0.02f});
            return Emblem(wheel);
        }
        case TileType::Start:
            return Emblem({{{{-0.44f, 0.1f}, {0.04f, 0.1f}, {0.04f, 0.32f}, {0.48f, 0}, {0.04f, -0.32f}, {0.04f, -0.1f}, {-0.44f, -0.1f}},
                            white}});
    }
    // Reached by a type with no case above, which gets a plain white disc.
    return Emblem({{Circle({0, 0}, 0.3f), white}});
}

std::shared_ptr<Mesh> Hero() {
    using namespace meshes;
    const Color shirt{0.26f, 0.52f, 0.95f}, skin{1.f, 0.84f, 0.7f}, hair{1.f, 0.55f, 0.2f};
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Capsule(0.26f, 0.64f, 16, shirt), At({0, 0.32f, 0}));
    mesh->Append(*Sphere(0.25f, 16, 12, skin), At({0, 0.8f, 0}));
    mesh->Append(*Sphere(0.26f, 16, 12, hair), At({0, 0.9f, 0.04f}, Quat(1, 0, 0, 0), {1, 0.7f, 1}));
    mesh->Append(*Cone(0.1f, 0.2f, 8, hair), At({0.06f, 1.1f, 0.04f}, math::AngleAxis(-20, math::Forward())));
    for (float x : {-0.09f, 0.09f}) {
        // The head has radius 0.25 and this point is about 0.24 from its centre, so the eyes stick
        // out at the front.
        mesh->Append(*Sphere(0.05f, 8, 6, kInk), At({x, 0.8f, -0.22f}));
        mesh->Append(*Sphere(0.07f, 8, 6, shirt), At({x * 3.2f, 0.36f, 0}));  // hands
    }
    mesh->MarkDirty();
    return mesh;
}

GameObject* AddHeroFigure(SceneNode& parent) {
    GameObject* body = GameObject::CreateChild(parent, "Body");
    body->node().SetLocalScale(Vec3(1.45f));
    auto material = std::make_shared<Material>("Lit", "hero");
    material->SetColor(Color::White());
    material->SetFloat("_Glossiness", 0.35f);
    material->SetColor("_RimColor", {1.f, 1.f, 1.f, 0.45f});
    auto mesh = Hero();
    body->AddComponent<MeshRenderer>(mesh, material);
    GameObject* outline = GameObject::CreateChild(body->node(), "Outline");
    auto ink = std::make_shared<Material>("Unlit", "outline");
    ink->SetColor(kInk);
    // The shell is made from the body's own mesh so that it fits, and as a child it takes on the
    // body's scale. It casts no shadow of its own, which would be wider than the body's.
    outline->AddComponent<MeshRenderer>(meshes::OutlineShell(*mesh, 0.035f, Color::White()), ink)->castShadows = false;
    return body;
}

std::shared_ptr<Mesh> Boss(const Color& body, int stage) {
    using namespace meshes;
    const Color horn{0.98f, 0.92f, 0.8f}, eye{1.f, 0.9f, 0.25f}, dark{0.2f, 0.08f, 0.12f};
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Sphere(0.7f, 20, 14, body), At({0, 0.7f, 0}, Quat(1, 0, 0, 0), {1, 0.92f, 1}));
    // Big horns sweeping out and up: the boss reads by them from across the board.
    for (float side : {-1.f, 1.f}) {
        // The angles are multiplied by `side` so that both halves mirror each other. The lower
        // segment leans 55 degrees and the upper one 15, which bends the horn upwards.
        const Quat out = math::AngleAxis(-side * 55, math::Forward());
        mesh->Append(*Cone(0.24f, 0.6f, 10, horn), At({side * 0.58f, 1.18f, 0}, out));
        mesh->Append(*Cone(0.15f, 0.5f, 10, horn), At({side * 0.92f, 1.5f, 0}, math::AngleAxis(-side * 15, math::Forward())));
        mesh->Append(*Sphere(0.13f, 10, 8, eye), At({side * 0.25f, 0.86f, -0.6f}));
        mesh->Append(*Box({0.3f, 0.07f, 0.1f}, dark), At({side * 0.25f, 1.02f, -0.6f}, math::AngleAxis(side * 18, math::Forward())));
        mesh->Append(*Sphere(0.2f, 10, 8, body), At({side * 0.74f, 0.34f, -0.18f}));  // fists
        mesh->Append(*Cone(0.07f, 0.2f, 6, horn), At({side * 0.8f, 0.34f, -0.38f}, math::AngleAxis(-90, math::Right())));
    }
    mesh->Append(*Box({0.56f, 0.16f, 0.12f}, dark), At({0, 0.5f, -0.63f}));
    // Five teeth at x from -0.22 to 0.22, inside the 0.56 wide mouth, turned over to point down.
    for (int t = -2; t <= 2; ++t)
        mesh->Append(*Cone(0.045f, 0.12f, 6, horn), At({float(t) * 0.11f, 0.55f, -0.68f}, math::AngleAxis(180, math::Forward())));
    // Stage 0 adds no row; stage 2 adds ten spikes, the second row 0.42 tall against 0.3.
    for (int s = 0; s < stage; ++s)  // a crown of spikes grows stage by stage
        for (int k = 0; k < 5; ++k) {
            const float a = glm::radians(-60.f + 30.f * float(k));
            mesh->Append(*Cone(0.08f, 0.3f + 0.12f * float(s), 6, eye),
                         At({std::sin(a) * 0.42f, 1.32f + 0.05f * float(s), std::cos(a) * 0.2f}));
        }
    mesh->MarkDirty();
    return mesh;
}

std::shared_ptr<Mesh> Felt(float size, const Color& color) {
    auto mesh = meshes::Plane({size, size}, 24, color);
    const float half = size * 0.5f;
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        const Vec3& p = mesh->positions[i];
        // Distance from the centre as a share of the distance to a corner: the shade falls from
        // 1.08 in the middle to 0.98 halfway along an edge and 0.88 in the corners. `size` must be
        // above 0, since it is part of the divisor.
        const float r = std::min(glm::length(Vec2(p.x, p.z)) / (half * 1.41421f), 1.f);
        const float shade = 1.08f - 0.2f * r * r;
        mesh->colors[i] = {std::min(color.r * shade, 1.f), std::min(color.g * shade, 1.f), std::min(color.b * shade, 1.f), 1};
    }
    mesh->MarkDirty();
    return mesh;
}

std::shared_ptr<Mesh> TileGlow(float size) {
    // A rounded square round the tile and a wider one fading to nothing.
    constexpr int kCorner = 6;
    constexpr float kRadius = 0.14f, kWidth = 0.22f;
    // Both outlines have 28 points, so point i of one pairs with point i of the other. Their
    // corner centres coincide, as 0.22 is added to half-size and radius alike, which keeps the
    // band equally wide all round. `size` has to be at least 0.28 or the centres cross over.
    auto rounded = [&](float half, float r) {
        Shape s;
        const Vec2 centres[4] = {{half - r, half - r}, {-(half - r), half - r}, {-(half - r), -(half - r)}, {half - r, -(half - r)}};
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i <= kCorner; ++i) {
                const float a = glm::radians(90.f * float(c) + 90.f * float(i) / kCorner);
                s.push_back(centres[c] + Vec2(std::cos(a), std::sin(a)) * r);
            }
        return s;
    };
    const Shape inner = rounded(size * 0.5f, kRadius), outer = rounded(size * 0.5f + kWidth, kRadius + kWidth);
    auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i < inner.size(); ++i) {
        // Inner and outer points alternate, so pair i sits at 2i and 2i + 1; alpha runs from 1 to
        // 0 across the band and makes the fade.
        mesh->positions.push_back({inner[i].x, 0, inner[i].y});
        mesh->positions.push_back({outer[i].x, 0, outer[i].y});
        mesh->colors.push_back({1, 1, 1, 1});
        mesh->colors.push_back({1, 1, 1, 0});
        mesh->normals.insert(mesh->normals.end(), 2, Vec3(0, 1, 0));
        mesh->uvs.push_back({0, 0});
        mesh->uvs.push_back({1, 0});
    }
    const uint32_t n = uint32_t(inner.size());
    for (uint32_t i = 0; i < n; ++i) {
        // The modulo joins pair 27 back to pair 0 and closes the ring. The order a, c, b faces up,
        // in line with the normals.
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
    mesh->name = "TileGlow";
    mesh->MarkDirty();
    return mesh;
}

}  // namespace tl::models
