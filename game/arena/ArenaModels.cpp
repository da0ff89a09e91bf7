/*
 * Builds scenery and loot meshes from coloured triangles and simple solids. Each shape function
 * gathers its geometry in one Mesh and returns it through Done, which flattens the shading and
 * marks the mesh dirty. Where a shape is irregular, the variation derives from the caller's seed.
 * IslandTop and IslandCliff depend on each other: they must get the same radius and seed for their
 * outlines to meet.
 */
#include "game/arena/ArenaModels.h"

#include <cmath>
#include <random>
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl::arena_models {

namespace {

// A small seeded source of jitter, so a piece looks the same on every run.
struct Jitter {
    std::mt19937 rng;
    explicit Jitter(uint32_t seed) : rng(seed) {}
    // Each call advances the generator, so adding or reordering draws changes every later value
    // and with it the shape for a given seed.
    float operator()(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
};

// Scales the colour and keeps alpha. Factors above 1 brighten, and nothing is clamped here.
Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Appends three vertices of its own for each triangle, sharing none, so neighbours can differ in
// colour. No normals are written; Facet adds them in Done.
void Tri(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    const uint32_t i = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c}) {
        m.positions.push_back(p);
        m.colors.push_back(color);
    }
    m.indices.insert(m.indices.end(), {i, i + 1, i + 2});
}

std::shared_ptr<Mesh> Done(std::shared_ptr<Mesh> m) {
    Facet(*m);
    m->MarkDirty();
    return m;
}

Mat4 At(const Vec3& p, const Quat& r = Quat(1, 0, 0, 0), const Vec3& s = Vec3(1)) { return math::TRS(p, r, s); }

// Outline radii of a jagged ring: each spoke a little in or out.
std::vector<float> Spokes(int n, Jitter& j, float lo, float hi) {
    std::vector<float> r(static_cast<size_t>(n));
    for (float& v : r) v = j(lo, hi);
    return r;
}

// Point `i` of `n` on a circle, starting at +x and turning towards +z: i = 7 of 28 is a quarter
// turn and lands on +z.
Vec3 Ring(float radius, int i, int n, float y) {
    const float a = 2.f * math::kPi * static_cast<float>(i) / static_cast<float>(n);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

}  // namespace

std::shared_ptr<Material> Lit(const char* name, float gloss) {
    auto m = std::make_shared<Material>("Lit", name);
    m->SetColor(Color::White());
    m->SetFloat("_Glossiness", gloss);
    return m;
}

GameObject* Piece(SceneNode& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                  const Vec3& at) {
    // `at` is local to the parent, so the piece moves and scales along with it.
    GameObject* go = GameObject::CreateChild(parent, name);
    go->node().SetLocalPosition(at);
    go->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return go;
}

// Rebuilds the mesh so that no two triangles share a vertex: 140 triangles come out as 420
// vertices, with indices counting straight up. The normal follows the winding, (b - a) x (c - a),
// so a triangle listed the other way round would be lit from the wrong side. Leftover indices that
// don't make a full triangle are dropped.
void Facet(Mesh& mesh) {
    Mesh flat;
    // Colours are used only if there is one for each vertex; otherwise the whole mesh turns white,
    // which also avoids reading past a short colour list.
    const bool coloured = mesh.colors.size() == mesh.positions.size();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.positions[mesh.indices[t]];
        const Vec3& b = mesh.positions[mesh.indices[t + 1]];
        const Vec3& c = mesh.positions[mesh.indices[t + 2]];
        const Vec3 n = math::Normalize(glm::cross(b - a, c - a));
        for (size_t k = 0; k < 3; ++k) {
            flat.positions.push_back(mesh.positions[mesh.indices[t + k]]);
            flat.normals.push_back(n);
            flat.colors.push_back(coloured ? mesh.colors[mesh.indices[t + k]] : Color::White());
            flat.indices.push_back(static_cast<uint32_t>(flat.indices.size()));
        }
    }
    // Replaced only after the loop, which still reads the old arrays. UVs and submeshes are
    // cleared because they described the old vertices and index ranges.
    mesh.positions = std::move(flat.positions);
    mesh.normals = std::move(flat.normals);
    mesh.colors = std::move(flat.colors);
    mesh.indices = std::move(flat.indices);
    mesh.uvs.clear();
    mesh.subMeshes.clear();
}

std::shared_ptr<Mesh> IslandTop(float radius, const Color& a, const Color& b, uint32_t seed) {
    Jitter j(seed);
    constexpr int kSpokes = 28;
    // The outline must be the first thing drawn from the seed: IslandCliff repeats exactly these
    // draws to get the same rim.
    const std::vector<float> outer = Spokes(kSpokes, j, 0.94f, 1.04f);
    auto m = std::make_shared<Mesh>();
    // Three rings of facets from the middle out, each vertex nudged a little up or down.
    std::vector<std::vector<Vec3>> rings;
    for (float f : {0.36f, 0.7f}) {
        std::vector<Vec3> ring;
        for (int i = 0; i < kSpokes; ++i) ring.push_back(Ring(radius * f * j(0.94f, 1.06f), i, kSpokes, j(-0.05f, 0.06f)));
        rings.push_back(ring);
    }
    std::vector<Vec3> rim;
    for (int i = 0; i < kSpokes; ++i) rim.push_back(Ring(radius * outer[static_cast<size_t>(i)], i, kSpokes, j(-0.04f, 0.02f)));
    rings.push_back(rim);
    const Vec3 centre{0, 0.03f, 0};
    for (int i = 0; i < kSpokes; ++i) {
        const int k = (i + 1) % kSpokes;
        // The later spoke comes before the earlier one, which makes the normal point up.
        Tri(*m, centre, rings[0][static_cast<size_t>(k)], rings[0][static_cast<size_t>(i)], (i % 2) ? a : Shade(a, 1.04f));
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            const Vec3& p0 = rings[r][static_cast<size_t>(i)];
            const Vec3& p1 = rings[r][static_cast<size_t>(k)];
            const Vec3& q0 = rings[r + 1][static_cast<size_t>(i)];
            const Vec3& q1 = rings[r + 1][static_cast<size_t>(k)];
            // The dark patches shift by one spoke from band to band: spokes 0, 3, 6 in the inner
            // band and 2, 5, 8 in the outer one.
            const bool dark = (i + static_cast<int>(r)) % 3 == 0;
            Tri(*m, p0, p1, q1, dark ? b : a);
            Tri(*m, p0, q1, q0, dark ? Shade(b, 1.05f) : Shade(a, 0.97f));
        }
    }
    return Done(m);
}

std::shared_ptr<Mesh> IslandCliff(float radius, float depth, const Color& a, const Color& b, uint32_t seed) {
    Jitter j(seed);
    constexpr int kSpokes = 28;
    // Must follow the top's outline: the same seed and spokes.
    Jitter top(seed);
    const std::vector<float> outer = Spokes(kSpokes, top, 0.94f, 1.04f);
    auto m = std::make_shared<Mesh>();
    std::vector<Vec3> lip, band, low;
    for (int i = 0; i < kSpokes; ++i) {
        const float r = radius * outer[static_cast<size_t>(i)];
        // The lip sits 1% outside the top's rim and at the upper end of the rim's height range, so
        // no gap shows between the two meshes.
        lip.push_back(Ring(r * 1.01f, i, kSpokes, 0.02f));
        // The ranges of `band` and `low` don't overlap in radius or height, so the rings can't
        // cross. With a depth of 4, `band` lies 1 to 1.52 down and `low` 2.48 to 3.
        band.push_back(Ring(r * j(0.86f, 0.95f), i, kSpokes, -depth * j(0.25f, 0.38f)));
        low.push_back(Ring(r * j(0.45f, 0.6f), i, kSpokes, -depth * j(0.62f, 0.75f)));
    }
    const Vec3 tip{j(-0.1f, 0.1f) * radius, -depth, j(-0.1f, 0.1f) * radius};
    for (int i = 0; i < kSpokes; ++i) {
        const size_t s = static_cast<size_t>(i), k = static_cast<size_t>((i + 1) % kSpokes);
        const Color c1 = (i % 2) ? a : Shade(a, 0.92f);
        const Color c2 = (i % 3) ? b : Shade(b, 1.1f);
        // Wound so that the faces look outwards and down.
        Tri(*m, lip[s], lip[k], band[k], c1);
        Tri(*m, lip[s], band[k], band[s], Shade(c1, 0.95f));
        Tri(*m, band[s], band[k], low[k], c2);
        Tri(*m, band[s], low[k], low[s], Shade(c2, 0.9f));
        Tri(*m, low[s], low[k], tip, Shade(b, 0.8f));
    }
    return Done(m);
}

std::shared_ptr<Mesh> Rock(float size, const Color& color, uint32_t seed) {
    Jitter j(seed);
    auto m = meshes::Sphere(size, 7, 4, color);
    // Squash it onto the ground and push every vertex in or out a little; the same position
    // gets the same push, so the faces stay closed.
    for (Vec3& p : m->positions) {
        // A hash of the position: the fractional part of `h` lies between 0 and 1, so `k` runs
        // from 0.82 to 1.12.
        const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f + static_cast<float>(seed)) * 43758.5453f;
        const float k = 0.82f + 0.3f * (h - std::floor(h));
        p = {p.x * k, std::max(p.y * k * 0.8f, -0.1f * size) + size * 0.55f, p.z * k};
    }
    // (i * 7) % 5 cycles through 0, 2, 4, 1, 3, giving shades 0.9, 1.0, 1.1, 0.95 and 1.05, so
    // neighbouring vertices differ without a random draw.
    for (size_t i = 0; i < m->colors.size(); ++i) m->colors[i] = Shade(color, 0.9f + 0.2f * static_cast<float>((i * 7) % 5) / 4.f);
    (void)j;
    return Done(m);
}

std::shared_ptr<Mesh> Tree(float size, const Color& foliage, const Color& trunk, uint32_t seed) {
    Jitter j(seed);
    auto m = std::make_shared<Mesh>();
    const float trunkHeight = size * 1.1f;
    m->Append(*meshes::Cylinder(size * 0.22f, trunkHeight, 6, trunk), At({0, trunkHeight * 0.5f, 0}));
    float y = trunkHeight * 0.7f;
    float r = size * 1.25f;
    // Each cone starts halfway up the one before and is 0.72 times as wide, so the tiers overlap.
    // For size 1 the first base is at 0.77 and the second at about 1.58.
    for (int tier = 0; tier < 3; ++tier) {
        const float h = r * 1.3f;
        const Quat twist = math::AngleAxis(j(0.f, 60.f), math::Up());
        m->Append(*meshes::Cone(r, h, 7, Shade(foliage, 1.f + 0.08f * static_cast<float>(tier))), At({0, y + h * 0.5f, 0}, twist));
        y += h * 0.5f;
        r *= 0.72f;
    }
    return Done(m);
}

// The bands are slightly taller and deeper than the box, so their faces stand proud of the wood
// instead of lying in the same plane. The clasp sits on the -z side, the front.
std::shared_ptr<Mesh> CrateBody(float size, const Color& wood, const Color& band) {
    auto m = std::make_shared<Mesh>();
    const float h = size * 0.7f;
    m->Append(*meshes::Box({size, h, size * 0.8f}, wood), At({0, h * 0.5f, 0}));
    for (float x : {-0.5f, 0.5f})
        m->Append(*meshes::Box({size * 0.12f, h * 1.02f, size * 0.84f}, band), At({x * size * 0.78f, h * 0.5f, 0}));
    m->Append(*meshes::Box({size * 0.18f, size * 0.2f, size * 0.06f}, {0.95f, 0.8f, 0.3f, 1}), At({0, h * 0.8f, -size * 0.42f}));
    return Done(m);
}

std::shared_ptr<Mesh> CrateLid(float size, const Color& wood, const Color& band) {
    auto m = std::make_shared<Mesh>();
    // Every part is shifted by half the lid's depth, 0.42 of `size`, which puts the lid's back
    // edge on the origin it turns about.
    const float t = size * 0.22f;
    // Hinged at the back edge (+z): the lid extends towards -z.
    m->Append(*meshes::Box({size * 1.04f, t, size * 0.84f}, Shade(wood, 1.08f)), At({0, t * 0.5f, -size * 0.42f}));
    for (float x : {-0.5f, 0.5f})
        m->Append(*meshes::Box({size * 0.12f, t * 1.05f, size * 0.86f}, band), At({x * size * 0.78f, t * 0.5f, -size * 0.42f}));
    return Done(m);
}

std::shared_ptr<Mesh> Coin(float radius, const Color& gold) {
    auto m = std::make_shared<Mesh>();
    const Quat upright = math::AngleAxis(90, math::Right());
    m->Append(*meshes::Cylinder(radius, radius * 0.3f, 10, gold), At({0, 0, 0}, upright));
    m->Append(*meshes::Cylinder(radius * 0.6f, radius * 0.34f, 10, Shade(gold, 1.15f)), At({0, 0, 0}, upright));
    return Done(m);
}

std::shared_ptr<Mesh> Gem(float radius, const Color& color) {
    auto m = std::make_shared<Mesh>();
    constexpr int n = 6;
    const Vec3 top{0, radius * 0.55f, 0}, bottom{0, -radius, 0};
    // `i + 1` isn't wrapped: point 6 of 6 is a full turn and meets point 0. Each side gives two
    // crown facets, a slice of the flat top and one facet down to the point.
    for (int i = 0; i < n; ++i) {
        const Vec3 a = Ring(radius, i, n, radius * 0.2f), b = Ring(radius, i + 1, n, radius * 0.2f);
        const Vec3 ta = Ring(radius * 0.55f, i, n, radius * 0.55f), tb = Ring(radius * 0.55f, i + 1, n, radius * 0.55f);
        Tri(*m, a, ta, tb, Shade(color, 1.15f));
        Tri(*m, a, tb, b, Shade(color, 1.05f));
        Tri(*m, ta, top, tb, Shade(color, 1.3f));
        Tri(*m, a, b, bottom, (i % 2) ? color : Shade(color, 0.85f));
    }
    return Done(m);
}

std::shared_ptr<Mesh> Orb(float radius, const Color& color) {
    auto m = meshes::Sphere(radius, 8, 5, color);
    return Done(m);
}

}  // namespace tl::arena_models
