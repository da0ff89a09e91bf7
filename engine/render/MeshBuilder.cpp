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
    Color color;
    explicit Builder(const Color& c, const char* name) : color(c) { mesh->name = name; }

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
        if (glm::dot(face, N[a] + N[b] + N[c]) < 0) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    // a-b-c-d around a quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::shared_ptr<Mesh> Done() {
        mesh->MarkDirty();
        return mesh;
    }
};

// Two unit axes spanning the plane with normal n.
void Tangents(const Vec3& n, Vec3& u, Vec3& v) {
    const Vec3 ref = std::fabs(n.y) > 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    u = math::Normalize(glm::cross(ref, n));
    v = glm::cross(n, u);
}

void AddBoxFaces(Builder& b, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        Vec3 u, v;
        Tangents(n, u, v);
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
    const Vec3 n{0, up ? 1.f : -1.f, 0};
    uint32_t centre = b.V({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * math::kPi * s / segments;
        const float x = std::cos(a), z = std::sin(a);
        uint32_t i = b.V({x * radius, y, z * radius}, n, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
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
    const float r = std::clamp(bevel, 0.f, std::min({size.x * 0.5f, size.z * 0.5f, size.y}) * 0.999f);
    const float ix = size.x * 0.5f - r, iz = size.z * 0.5f - r;
    const float top = size.y * 0.5f, bottom = -size.y * 0.5f;

    // The footprint: four rounded corners, each swept over 90 degrees.
    struct OutlinePoint {
        Vec2 corner;  // the inner corner it turns around (x, z)
        Vec2 dir;     // outward direction
    };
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
            const int i2 = (i + 1) % n;
            b.Quad(grid[size_t(j) * n + i], grid[size_t(j) * n + i2], grid[size_t(j + 1) * n + i2], grid[size_t(j + 1) * n + i]);
        }
    // Flat top and bottom as fans over the footprint.
    for (int capSide = 0; capSide < 2; ++capSide) {
        const bool isTop = capSide == 0;
        const float y = isTop ? top : bottom;
        const float out = isTop ? 0.f : r;
        const Vec3 nn{0, isTop ? 1.f : -1.f, 0};
        uint32_t centre = b.V({0, y, 0}, nn, {0.5f, 0.5f});
        std::vector<uint32_t> ring(n);
        for (int i = 0; i < n; ++i) {
            const auto& o = outline[i];
            const float x = o.corner.x + o.dir.x * out, z = o.corner.y + o.dir.y * out;
            ring[i] = b.V({x, y, z}, nn, uvTop(x, z));
        }
        for (int i = 0; i < n; ++i) {
            const int i2 = (i + 1) % n;
            const auto& P = b.mesh->positions;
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
            uint32_t a = i * row + j, c = (i + 1) * row + j;
            // The pole rows have one real triangle per quad.
            if (i != 0) b.Tri(a, a + 1, c + 1);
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
        if (s > 0) b.Quad(lo - 2, lo, hi, hi - 2);
    }
    AddCap(b, h, radius, segments, true);
    AddCap(b, -h, radius, segments, false);
    return b.Done();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, const Color& color) {
    Builder b(color, "Capsule");
    segments = std::max(segments, 3);
    const float half = std::max(height * 0.5f - radius, 0.f);  // half the straight part
    const int hemi = std::max(segments / 4, 2);                // rings per half sphere
    // Rings from the top pole down; the equator is doubled so the straight part lies between.
    struct Ring {
        float th, y;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= hemi; ++i) rings.push_back({math::kPi * 0.5f * i / hemi, half});
    for (int i = 0; i <= hemi; ++i) rings.push_back({math::kPi * 0.5f + math::kPi * 0.5f * i / hemi, -half});
    const int row = segments + 1;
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
        auto side = [&](float a) { return math::Normalize(Vec3(std::cos(a) * height, radius, std::sin(a) * height)); };
        uint32_t p0 = b.V({std::cos(a0) * radius, -h, std::sin(a0) * radius}, side(a0), {float(s) / segments, 0});
        uint32_t p1 = b.V({std::cos(a1) * radius, -h, std::sin(a1) * radius}, side(a1), {float(s + 1) / segments, 0});
        uint32_t tip = b.V({0, h, 0}, side(am), {(s + 0.5f) / segments, 1});
        b.Tri(p0, p1, tip);
    }
    AddCap(b, -h, radius, segments, false);
    return b.Done();
}

std::shared_ptr<Mesh> Plane(const Vec2& size, int subdivisions, const Color& color) {
    Builder b(color, "Plane");
    subdivisions = std::max(subdivisions, 1);
    const int row = subdivisions + 1;
    for (int z = 0; z <= subdivisions; ++z)
        for (int x = 0; x <= subdivisions; ++x) {
            const float u = float(x) / subdivisions, v = float(z) / subdivisions;
            b.V({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    for (int z = 0; z < subdivisions; ++z)
        for (int x = 0; x < subdivisions; ++x) {
            uint32_t a = z * row + x;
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

int DieSideValue(const Vec3& dir) {
    const Vec3 a = glm::abs(dir);
    if (a.x < 1e-6f && a.y < 1e-6f && a.z < 1e-6f) return 0;
    int axis = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    for (const auto& s : kDieSides)
        if (s.normal[axis] != 0 && (s.normal[axis] > 0) == (dir[axis] > 0)) return s.value;
    return 0;
}

std::shared_ptr<Mesh> Die(float size, const Color& body, const Color& pipColor) {
    auto die = Box(Vec3(size), body);
    die->name = "Die";
    const float pipRadius = size * 0.085f, pipHeight = size * 0.03f, spacing = size * 0.27f;
    auto pip = Cylinder(pipRadius, pipHeight, 12, pipColor);
    for (const auto& side : kDieSides) {
        Vec3 u, v;
        Tangents(side.normal, u, v);
        const Quat turn = math::FromToRotation(math::Up(), side.normal);
        for (const Vec2& g : PipLayout(side.value)) {
            // Half sunk into the face: only the top and a thin rim stand out.
            const Vec3 at = side.normal * (size * 0.5f) + (u * g.x + v * g.y) * spacing;
            die->Append(*pip, math::TRS(at, turn, Vec3(1)));
        }
    }
    die->MarkDirty();
    return die;
}

}  // namespace tl::meshes
