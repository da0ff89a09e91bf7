/*
 * Builds triangle meshes for simple solids, a die with sunk pips, extruded polygons and outline
 * shells. Apart from OutlineShell, each shape fills a local Builder: V appends a vertex and
 * returns its index, Tri and Quad join such indices, and Done finishes the mesh and hands it over.
 * Vertices must exist before the triangles that use them, because Tri reads their positions and
 * normals to choose the winding. Shape code can therefore list corners in either direction, but
 * must give normals that point out of the surface. Die and DieSideValue share one side table, so
 * the pips and the reported value agree.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace tl::meshes {

namespace {

// Collects vertices and triangles; each triangle is wound so that its face normal agrees with
// its vertices' normals, which keeps every builder's front faces outward.
struct Builder {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    // The colour V gives to new vertices. Changing it leaves vertices already added as they are,
    // which is how Die mixes body and pip colours in one mesh.
    Color color;
    explicit Builder(const Color& c, const char* name) : color(c) { mesh->name = name; }

    // Pushes to all four arrays together, so they stay one entry per position. The normal may have
    // any non-zero length, since it is normalised here.
    uint32_t V(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(math::Normalize(n));
        mesh->uvs.push_back(uv);
        mesh->colors.push_back(color);
        return uint32_t(mesh->positions.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        const auto& P = mesh->positions;
        const auto& N = mesh->normals;
        const Vec3 face = glm::cross(P[b] - P[a], P[c] - P[a]);
        // The sum of the three normals stands for the outward side. A negative dot product means
        // the face points the other way, and swapping two corners reverses it; a zero-area
        // triangle gives 0 and keeps its order.
        if (glm::dot(face, N[a] + N[b] + N[c]) < 0) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    // a-b-c-d around a quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::shared_ptr<Mesh> Done() {
        // Must follow the last edit, since the bounds are computed from the positions present at
        // this moment.
        mesh->MarkDirty();
        return mesh;
    }
};

// Two unit axes spanning the plane with normal n.
void Tangents(const Vec3& n, Vec3& u, Vec3& v) {
    // The reference axis must not be parallel to n, or the cross product would be zero and have no
    // direction. Normals close to the Y axis therefore use Z instead.
    const Vec3 ref = std::fabs(n.y) > 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    u = math::Normalize(glm::cross(ref, n));
    // n and u are perpendicular unit vectors, so v is unit length already, and u x v gives n
    // again. For n = (0, 1, 0), u is (-1, 0, 0) and v is (0, 0, 1).
    v = glm::cross(n, u);
}

// Gives each face four vertices of its own, 24 in all, because a corner shared between faces could
// hold only one normal and the edges would shade as if rounded.
void AddBoxFaces(Builder& b, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        Vec3 u, v;
        Tangents(n, u, v);
        // The products are per component, so each axis vector picks out its own half size. With
        // size (2, 4, 6) the +X face has its centre at (1, 0, 0), du = (0, 0, -3) and dv = (0, 2,
        // 0).
        const Vec3 c = n * h;
        const Vec3 du = u * h, dv = v * h;
        uint32_t i0 = b.V(c - du - dv, n, {0, 0});
        uint32_t i1 = b.V(c + du - dv, n, {1, 0});
        uint32_t i2 = b.V(c + du + dv, n, {1, 1});
        uint32_t i3 = b.V(c - du + dv, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
}

// A flat disc at height y: a centre and a ring of `segments` + 1 vertices (seam doubled).
void AddCap(Builder& b, float y, float radius, int segments, bool up) {
    // The cap has its own flat normal, so its ring cannot be shared with the side wall of the
    // caller, whose normals differ along the same edge.
    const Vec3 n{0, up ? 1.f : -1.f, 0};
    uint32_t centre = b.V({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * math::kPi * s / segments;
        const float x = std::cos(a), z = std::sin(a);
        uint32_t i = b.V({x * radius, y, z * radius}, n, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
        // The first pass has no earlier ring vertex to join, so triangles start at the second. The
        // last pass repeats the first position and closes the disc.
        if (s > 0) b.Tri(centre, i - 1, i);
    }
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color) {
    Builder b(color, "Box");
    AddBoxFaces(b, size);
    return b.Done();
}

std::shared_ptr<Mesh> BevelledSlab(const Vec3& size, float bevel, int segments, const Color& color) {
    Builder b(color, "BevelledSlab");
    segments = std::max(segments, 1);
    // The limit uses half of x and z, where two roundings face each other, but the whole of y,
    // where only the top edge is rounded. The factor 0.999 keeps the inner corners slightly apart
    // when the bevel is too large. For size (1, 0.25, 1) the limit is about 0.2498, so a bevel of
    // 0.08 passes unchanged.
    const float r = std::clamp(bevel, 0.f, std::min({size.x * 0.5f, size.z * 0.5f, size.y}) * 0.999f);
    const float ix = size.x * 0.5f - r, iz = size.z * 0.5f - r;
    const float top = size.y * 0.5f, bottom = -size.y * 0.5f;

    // The footprint: four rounded corners, each swept over 90 degrees.
    struct OutlinePoint {
        Vec2 corner;  // the inner corner it turns around (x, z)
        Vec2 dir;     // outward direction
    };
    // Holds 4 * (segments + 1) points. One corner's last point and the next corner's first share a
    // direction but turn around different corners, so the step between them forms a straight side.
    std::vector<OutlinePoint> outline;
    const Vec2 corners[4] = {{ix, iz}, {-ix, iz}, {-ix, -iz}, {ix, -iz}};
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= segments; ++s) {
            const float a = (k * 90.f + 90.f * s / segments) * math::kDeg2Rad;
            outline.push_back({corners[k], {std::cos(a), std::sin(a)}});
        }
    const int n = int(outline.size());
    auto uvTop = [&](float x, float z) { return Vec2(x / size.x + 0.5f, z / size.z + 0.5f); };

    // Profile rows from the top edge down: the rounded edge, then the straight side.
    const int rows = segments + 2;
    std::vector<uint32_t> grid(size_t(rows) * n);
    for (int j = 0; j < rows; ++j) {
        const bool sideBottom = j == rows - 1;
        // Row 0 is at angle 0, on the top edge with an upward normal, and row `segments` is at 90
        // degrees, with a horizontal one. The extra last row keeps that angle and only drops to
        // the bottom. With the default size and bevel, y runs from 0.125 through 0.045 to -0.125.
        const float th = sideBottom ? math::kPi * 0.5f : math::kPi * 0.5f * j / segments;
        const float out = r * std::sin(th);
        const float y = sideBottom ? bottom : top - r + r * std::cos(th);
        for (int i = 0; i < n; ++i) {
            const auto& o = outline[i];
            const Vec3 p{o.corner.x + o.dir.x * out, y, o.corner.y + o.dir.y * out};
            const Vec3 nn{o.dir.x * std::sin(th), std::cos(th), o.dir.y * std::sin(th)};
            grid[size_t(j) * n + i] = b.V(p, nn, {float(i) / n, (y - bottom) / size.y});
        }
    }
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i < n; ++i) {
            // The outline has no doubled seam point, so the last column joins back to column 0.
            const int i2 = (i + 1) % n;
            b.Quad(grid[size_t(j) * n + i], grid[size_t(j) * n + i2], grid[size_t(j + 1) * n + i2], grid[size_t(j + 1) * n + i]);
        }
    // Flat top and bottom as fans over the footprint.
    for (int capSide = 0; capSide < 2; ++capSide) {
        const bool isTop = capSide == 0;
        const float y = isTop ? top : bottom;
        // The rounding starts at the inner corners on top, so the top fan ends there, while the
        // bottom fan reaches the full footprint.
        const float out = isTop ? 0.f : r;
        const Vec3 nn{0, isTop ? 1.f : -1.f, 0};
        uint32_t centre = b.V({0, y, 0}, nn, {0.5f, 0.5f});
        // The fans get new vertices instead of reusing the grid's, because they need flat normals
        // and uvs laid over the footprint.
        std::vector<uint32_t> ring(n);
        for (int i = 0; i < n; ++i) {
            const auto& o = outline[i];
            const float x = o.corner.x + o.dir.x * out, z = o.corner.y + o.dir.y * out;
            ring[i] = b.V({x, y, z}, nn, uvTop(x, z));
        }
        for (int i = 0; i < n; ++i) {
            const int i2 = (i + 1) % n;
            const auto& P = b.mesh->positions;
            // On top, the points of one corner all lie on its inner corner, so only the four
            // straight sides give real triangles.
            if (glm::length(P[ring[i]] - P[ring[i2]]) < 1e-7f) continue;  // the corner points of a sharp top
            b.Tri(centre, ring[i], ring[i2]);
        }
    }
    return b.Done();
}

std::shared_ptr<Mesh> Sphere(float radius, int longitude, int latitude, const Color& color) {
    Builder b(color, "Sphere");
    longitude = std::max(longitude, 3);
    latitude = std::max(latitude, 2);
    // Lays out (latitude + 1) rows of (longitude + 1) vertices from the +Y pole down. The last
    // column repeats the first position with u = 1 instead of 0, so the texture does not run
    // backwards across the seam.
    for (int i = 0; i <= latitude; ++i) {
        const float th = math::kPi * i / latitude;
        for (int j = 0; j <= longitude; ++j) {
            const float ph = 2 * math::kPi * j / longitude;
            const Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            b.V(n * radius, n, {float(j) / longitude, 1.f - float(i) / latitude});
        }
    }
    const int row = longitude + 1;
    for (int i = 0; i < latitude; ++i)
        for (int j = 0; j < longitude; ++j) {
            // a is a vertex in the upper row and c the one directly below it; a + 1 and c + 1 are
            // their neighbours in the next column.
            uint32_t a = i * row + j, c = (i + 1) * row + j;
            // The pole rows have one real triangle per quad.
            if (i != 0) b.Tri(a, a + 1, c + 1);
            // In the last band c and c + 1 both lie on the bottom pole, so this triangle would
            // have no area. With the default 24 by 16, this leaves 720 triangles.
            if (i != latitude - 1) b.Tri(a, c + 1, c);
        }
    return b.Done();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, const Color& color) {
    Builder b(color, "Cylinder");
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * math::kPi * s / segments;
        const Vec3 n{std::cos(a), 0, std::sin(a)};
        uint32_t lo = b.V({n.x * radius, -h, n.z * radius}, n, {float(s) / segments, 0});
        uint32_t hi = b.V({n.x * radius, h, n.z * radius}, n, {float(s) / segments, 1});
        // Each pass adds exactly two vertices, lo and then hi, so the previous pair sits two
        // indices back. Adding another vertex to the loop would break these offsets.
        if (s > 0) b.Quad(lo - 2, lo, hi, hi - 2);
    }
    AddCap(b, h, radius, segments, true);
    AddCap(b, -h, radius, segments, false);
    return b.Done();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, const Color& color) {
    Builder b(color, "Capsule");
    segments = std::max(segments, 3);
    // A height below 2 * radius leaves no straight part, and the shape becomes a sphere of that
    // radius rather than shrinking to the height.
    const float half = std::max(height * 0.5f - radius, 0.f);  // half the straight part
    const int hemi = std::max(segments / 4, 2);                // rings per half sphere
    // Rings from the top pole down; the equator is doubled so the straight part lies between.
    struct Ring {
        float th, y;
    };
    std::vector<Ring> rings;
    // Both half spheres include the ring at 90 degrees, one shifted up by `half` and the other
    // down. The band joining these two rings is the straight wall, and their horizontal normals
    // make it shade smoothly into the caps. With 24 segments, hemi is 6 and there are 14 rings.
    for (int i = 0; i <= hemi; ++i) rings.push_back({math::kPi * 0.5f * i / hemi, half});
    for (int i = 0; i <= hemi; ++i) rings.push_back({math::kPi * 0.5f + math::kPi * 0.5f * i / hemi, -half});
    const int row = segments + 1;
    // The real length from pole to pole, which maps v to 0 at the bottom and 1 at the top even
    // when the given height was too small.
    const float total = 2 * (half + radius);
    for (const Ring& r : rings)
        for (int j = 0; j <= segments; ++j) {
            const float ph = 2 * math::kPi * j / segments;
            const Vec3 n{std::sin(r.th) * std::cos(ph), std::cos(r.th), std::sin(r.th) * std::sin(ph)};
            const Vec3 p = n * radius + Vec3(0, r.y, 0);
            b.V(p, n, {float(j) / segments, (p.y + half + radius) / total});
        }
    const int last = int(rings.size()) - 1;
    for (int i = 0; i < last; ++i)
        for (int j = 0; j < segments; ++j) {
            uint32_t a = i * row + j, c = (i + 1) * row + j;
            // As on the sphere, the first and last bands touch a pole and keep one triangle per
            // column.
            if (i != 0) b.Tri(a, a + 1, c + 1);
            if (i != last - 1) b.Tri(a, c + 1, c);
        }
    return b.Done();
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments, const Color& color) {
    Builder b(color, "Cone");
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * math::kPi * s / segments, a1 = 2 * math::kPi * (s + 1) / segments, am = (a0 + a1) * 0.5f;
        // The normal is perpendicular to the slope from base to tip. In the plane through the axis
        // the slope is (-radius, height) and the normal is (height, radius), whose dot product is
        // 0. It uses the full height, not the half in h.
        auto side = [&](float a) { return math::Normalize(Vec3(std::cos(a) * height, radius, std::sin(a) * height)); };
        uint32_t p0 = b.V({std::cos(a0) * radius, -h, std::sin(a0) * radius}, side(a0), {float(s) / segments, 0});
        uint32_t p1 = b.V({std::cos(a1) * radius, -h, std::sin(a1) * radius}, side(a1), {float(s + 1) / segments, 0});
        // Each segment has its own tip vertex with the normal of its middle angle, since a single
        // shared tip would have no one correct side normal.
        uint32_t tip = b.V({0, h, 0}, side(am), {(s + 0.5f) / segments, 1});
        b.Tri(p0, p1, tip);
    }
    AddCap(b, -h, radius, segments, false);
    return b.Done();
}

std::shared_ptr<Mesh> Plane(const Vec2& size, int subdivisions, const Color& color) {
    Builder b(color, "Plane");
    subdivisions = std::max(subdivisions, 1);
    // N quads need N + 1 vertices along each side, so stepping by `row` moves one vertex along z.
    const int row = subdivisions + 1;
    for (int z = 0; z <= subdivisions; ++z)
        for (int x = 0; x <= subdivisions; ++x) {
            const float u = float(x) / subdivisions, v = float(z) / subdivisions;
            b.V({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    for (int z = 0; z < subdivisions; ++z)
        for (int x = 0; x < subdivisions; ++x) {
            uint32_t a = z * row + x;
            // This order taken alone would face down, so Tri swaps it to match the upward normals.
            b.Quad(a, a + 1, a + 1 + row, a + row);
        }
    return b.Done();
}

std::shared_ptr<Mesh> Quad(const Vec2& size, const Color& color) {
    Builder b(color, "Quad");
    const Vec3 n{0, 0, -1};
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    uint32_t a = b.V({-hx, -hy, 0}, n, {0, 0});
    uint32_t c = b.V({hx, -hy, 0}, n, {1, 0});
    uint32_t d = b.V({hx, hy, 0}, n, {1, 1});
    uint32_t e = b.V({-hx, hy, 0}, n, {0, 1});
    b.Quad(a, c, d, e);
    return b.Done();
}

namespace {

struct DieSide {
    Vec3 normal;
    int value;
};
// Die takes each side's pip layout from here and DieSideValue its result, so renumbering the sides
// is done in this table alone. Every axis needs one entry for each sign.
constexpr DieSide kDieSides[6] = {{{0, 1, 0}, 1}, {{0, -1, 0}, 6}, {{1, 0, 0}, 2},
                                  {{-1, 0, 0}, 5}, {{0, 0, 1}, 4}, {{0, 0, -1}, 3}};

// Pip places on a 3 x 3 grid (-1, 0, 1) for each value.
std::vector<Vec2> PipLayout(int value) {
    const Vec2 c{0, 0}, bl{-1, -1}, tr{1, 1}, br{1, -1}, tl{-1, 1}, ml{-1, 0}, mr{1, 0};
    switch (value) {
    case 1: return {c};
    case 2: return {bl, tr};
    case 3: return {bl, c, tr};
    case 4: return {bl, br, tr, tl};
    case 5: return {bl, br, tr, tl, c};
    case 6: return {bl, br, tr, tl, ml, mr};
    default: return {};
    }
}

}  // namespace

// Snaps to the axis with the largest component, so the direction need be neither unit length nor
// exactly on an axis: (0.2, -0.9, 0.1) picks -Y and returns 6. On a tie x wins over y, and y over
// z. A vector of almost no length returns 0.
int DieSideValue(const Vec3& dir) {
    const Vec3 a = glm::abs(dir);
    if (a.x < 1e-6f && a.y < 1e-6f && a.z < 1e-6f) return 0;
    int axis = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    for (const auto& s : kDieSides)
        if (s.normal[axis] != 0 && (s.normal[axis] > 0) == (dir[axis] > 0)) return s.value;
    return 0;
}

std::shared_ptr<Mesh> Die(float size, const Color& body, const Color& pipColor) {
    Builder b(body, "Die");
    const float h = size * 0.5f;
    const float round = size * 0.13f;       // radius of the rounded edges and corners
    const float flat = h - round;           // half width of each side's flat part
    const float cell = 2 * flat / 3;        // the pips' 3 x 3 grid of cells
    // The pip radius stays below half a cell, which leaves a strip of body colour around every
    // pit. For size 1, flat is 0.37, cell about 0.247, the pip radius about 0.089 and depth 0.05.
    const float pipRadius = cell * 0.36f, depth = size * 0.05f;
    constexpr int kRoundSteps = 4, kCellSteps = 6;
    // Across a side: the rounding, the flat part in whole cells, the rounding again.
    std::vector<float> across;
    for (int i = 0; i <= kRoundSteps; ++i) across.push_back(-h + round * float(i) / kRoundSteps);
    // Starts at 1 because the rounding before it already ended on -flat; the next loop does the
    // same at +flat. That makes 5 + 18 + 4 = 27 values without repeats.
    for (int i = 1; i <= 3 * kCellSteps; ++i) across.push_back(-flat + 2 * flat * float(i) / (3 * kCellSteps));
    for (int i = 1; i <= kRoundSteps; ++i) across.push_back(flat + round * float(i) / kRoundSteps);
    const int n = int(across.size());
    // The indices where `across` equals -flat and +flat, here 4 and 22. They must follow the step
    // counts, since the band leaves out exactly the quads between them.
    const int flatFirst = kRoundSteps, flatLast = kRoundSteps + 3 * kCellSteps;

    for (const auto& side : kDieSides) {
        Vec3 u, v;
        Tangents(side.normal, u, v);
        // The rounded band: cube points pulled onto the rounded box (the inner box grown by
        // `round`), normals from the inner box outwards, so edges shade smoothly.
        std::vector<uint32_t> grid(size_t(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const Vec3 p = side.normal * h + u * across[size_t(i)] + v * across[size_t(j)];
                // Clamping finds the nearest point of the inner box. On the flat part only the
                // normal component differs, so the point stays on the side. On an edge two
                // components differ: for size 1, (0.5, 0.5) clamps to (0.37, 0.37) and moves out
                // diagonally to about (0.462, 0.462), where the neighbouring side's grid arrives
                // too.
                const Vec3 inner = glm::clamp(p, Vec3(-flat), Vec3(flat));
                const Vec3 out = math::Normalize(p - inner);
                grid[size_t(j) * n + i] = b.V(inner + out * round, out, {float(i) / (n - 1), float(j) / (n - 1)});
            }
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                if (i >= flatFirst && i < flatLast && j >= flatFirst && j < flatLast) continue;  // cells below
                b.Quad(grid[size_t(j) * n + i], grid[size_t(j) * n + i + 1], grid[size_t(j + 1) * n + i + 1],
                       grid[size_t(j + 1) * n + i]);
            }
        // The flat part, cell by cell: plain, or a ring round a pip sunk into the side.
        bool pipAt[3][3] = {};
        for (const Vec2& g : PipLayout(side.value)) pipAt[int(g.x) + 1][int(g.y) + 1] = true;
        for (int cj = 0; cj < 3; ++cj)
            for (int ci = 0; ci < 3; ++ci) {
                const Vec2 c{-cell + cell * float(ci), -cell + cell * float(cj)};
                auto at = [&](Vec2 q, float sink) { return side.normal * (h - sink) + u * q.x + v * q.y; };
                auto uvOf = [&](Vec2 q) { return (q + Vec2(h)) / size; };
                // The cell's edge, corner to corner, on the same points as the band's grid.
                std::vector<Vec2> edge;
                const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                // Each of the four edges leaves out its end corner, which the next edge supplies,
                // so the loop has 24 distinct points and closes through the modulo below.
                for (int k = 0; k < 4; ++k)
                    for (int s = 0; s < kCellSteps; ++s) {
                        const float t = float(s) / kCellSteps;
                        edge.push_back(c + (corners[k] + (corners[(k + 1) % 4] - corners[k]) * t) * (cell * 0.5f));
                    }
                const int m = int(edge.size());
                std::vector<uint32_t> rim;
                for (const Vec2& q : edge) rim.push_back(b.V(at(q, 0), side.normal, uvOf(q)));
                if (!pipAt[ci][cj]) {
                    const uint32_t centre = b.V(at(c, 0), side.normal, uvOf(c));
                    for (int k = 0; k < m; ++k) b.Tri(centre, rim[size_t(k)], rim[size_t((k + 1) % m)]);
                    continue;
                }
                std::vector<Vec2> ring;
                // Pulls every edge point straight towards the centre onto the pip's circle. Ring
                // point k thus belongs to rim point k, and the strip between square and circle can
                // be joined index by index.
                for (const Vec2& q : edge) ring.push_back(c + glm::normalize(q - c) * pipRadius);
                std::vector<uint32_t> lip, wallTop, wallBottom, floor;
                for (const Vec2& q : ring) lip.push_back(b.V(at(q, 0), side.normal, uvOf(q)));
                // The lip is added before this and keeps the body colour. The wall's top repeats
                // the lip's positions in the pip colour and with sideways normals, which gives a
                // hard edge in both colour and shading.
                b.color = pipColor;
                for (const Vec2& q : ring) {
                    // The wall faces the pip's axis: the hole's inside.
                    const Vec3 inward = u * (c.x - q.x) + v * (c.y - q.y);
                    wallTop.push_back(b.V(at(q, 0), inward, uvOf(q)));
                    wallBottom.push_back(b.V(at(q, depth), inward, uvOf(q)));
                    floor.push_back(b.V(at(q, depth), side.normal, uvOf(q)));
                }
                // The centre lies a little deeper than the floor's edge, 0.065 against 0.05 for
                // size 1, so the floor is a shallow cone, though its vertices keep the side's
                // normal.
                const uint32_t bottom = b.V(at(c, depth * 1.3f), side.normal, uvOf(c));
                // Restored for the next cell and side, which expect to start with the body colour.
                b.color = body;
                for (int k = 0; k < m; ++k) {
                    const size_t k0 = size_t(k), k1 = size_t((k + 1) % m);
                    b.Quad(rim[k0], rim[k1], lip[k1], lip[k0]);
                    b.Quad(wallTop[k0], wallTop[k1], wallBottom[k1], wallBottom[k0]);
                    b.Tri(bottom, floor[k0], floor[k1]);
                }
            }
    }
    return b.Done();
}

namespace {

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The modulo
// closes the polygon, so the first point need not be repeated at the end.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, and 0 when the three are in line.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Ear clipping of a counter-clockwise simple polygon: index triples into it.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& p) {
    // `left` holds the indices of the corners not yet clipped, in outline order. Each ear removes
    // one, so a full run on n points gives n - 2 triangles. A unit square starting at (0, 0) gives
    // (3, 0, 1) and then (1, 2, 3).
    std::vector<uint32_t> left(p.size()), out;
    for (size_t i = 0; i < p.size(); ++i) left[i] = uint32_t(i);
    size_t guard = 0;
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            if (Cross(p[a], p[b], p[c]) <= 1e-9f) continue;  // reflex or flat: not an ear
            bool inside = false;
            for (uint32_t k : left) {
                if (k == a || k == b || k == c) continue;
                // A corner on the border of the candidate counts as inside, so an ear is clipped
                // only when no other remaining corner touches it.
                if (Cross(p[a], p[b], p[k]) >= 0 && Cross(p[b], p[c], p[k]) >= 0 && Cross(p[c], p[a], p[k]) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + long(i));
            clipped = true;
            // The erase has shifted the indices, so the scan starts again from the first remaining
            // corner.
            break;
        }
        if (!clipped) break;  // not simple: keep what was clipped
    }
    // The last three corners form the final triangle without a test. Fewer than three points give
    // no triangles, and neither does a remainder of more than three.
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace

std::shared_ptr<Mesh> Extrusion(const std::vector<Vec2>& outline, float height, const Color& color) {
    Builder b(color, "Extrusion");
    std::vector<Vec2> p = outline;
    // Too few points still give a valid pointer, to a mesh without geometry.
    if (p.size() < 3) return b.Done();
    // Both Triangulate and the side normals below rely on a counter-clockwise outline, so a
    // clockwise one is reversed in the local copy.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // The lower limit avoids a division by zero in the uvs when the outline has no extent along
    // one axis.
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    auto uv = [&](const Vec2& q) { return (q - lo) / span; };
    const auto tris = Triangulate(p);
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? height * 0.5f : -height * 0.5f;
        const Vec3 n{0, cap ? 1.f : -1.f, 0};
        const uint32_t first = uint32_t(b.mesh->positions.size());
        for (const Vec2& q : p) b.V({q.x, y, q.y}, n, uv(q));
        // The indices from Triangulate count from 0 within the outline, so each cap adds the index
        // of its own first vertex. Both caps use the same triples, and Tri turns the bottom ones
        // over.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) b.Tri(first + tris[t], first + tris[t + 1], first + tris[t + 2]);
    }
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 &a = p[i], &c = p[(i + 1) % p.size()];
        const Vec2 d = c - a;
        // Repeated points, such as a last point equal to the first, give an edge without a
        // direction to take a normal from.
        if (glm::length(d) < 1e-7f) continue;
        const Vec3 n = math::Normalize(Vec3(d.y, 0, -d.x));  // outward for a counter-clockwise outline
        const float y0 = -height * 0.5f, y1 = height * 0.5f;
        const uint32_t i0 = b.V({a.x, y0, a.y}, n, {0, 0}), i1 = b.V({c.x, y0, c.y}, n, {1, 0});
        const uint32_t i2 = b.V({c.x, y1, c.y}, n, {1, 1}), i3 = b.V({a.x, y1, a.y}, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
    return b.Done();
}

// Writes the arrays directly, keeping the source's vertex order so that its index list can be
// reused. Sub-meshes are not copied, so the shell is one sub-mesh over all triangles. The source
// is left unchanged.
std::shared_ptr<Mesh> OutlineShell(const Mesh& source, float width, const Color& color) {
    auto shell = std::make_shared<Mesh>();
    shell->name = source.name + " outline";
    shell->positions = source.positions;
    shell->normals.resize(source.positions.size(), Vec3(0, -1, 0));
    for (size_t i = 0; i < source.positions.size(); ++i) {
        // A source without a normal for this vertex falls back to straight up, so the vertex moves
        // along +Y.
        const Vec3 n = i < source.normals.size() ? source.normals[i] : Vec3(0, 1, 0);
        shell->positions[i] += n * width;
        shell->normals[i] = -n;
    }
    shell->colors.assign(source.positions.size(), color);
    shell->uvs.assign(source.positions.size(), Vec2(0));
    shell->indices = source.indices;
    // Swapping two corners reverses each triangle, which matches the negated normals and makes the
    // faces point inwards.
    for (size_t t = 0; t + 2 < shell->indices.size(); t += 3) std::swap(shell->indices[t + 1], shell->indices[t + 2]);
    shell->MarkDirty();
    return shell;
}

}  // namespace tl::meshes
