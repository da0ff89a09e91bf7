/*
 * Cuts a triangle mesh by a plane into two meshes and closes each with a cap. SliceMesh measures
 * each vertex's signed distance, sends whole triangles to one of two Half builders and splits the
 * crossing ones between both, noting a directed segment for each split. ChainSegments joins those
 * segments into loops, which are flattened to the plane, triangulated once and added to both
 * halves by AddCap. Finish then joins the index lists, so it has to follow the caps, and the mass
 * properties are computed from the finished meshes.
 */
#include "engine/slice/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>
#include "engine/slice/PolygonTriangulator.h"

namespace tl {

// A zero normal falls back to up instead of dividing by zero. The second value is the plane's
// offset along the unit normal: normal (0, 2, 0) through (0, 3, 0) gives (0, 1, 0) and 3.
SlicePlane SlicePlane::FromPointNormal(const Vec3& point, const Vec3& normal) {
    const float len = glm::length(normal);
    const Vec3 n = len > 0 ? normal / len : math::Up();
    return {n, glm::dot(n, point)};
}

// The normal points to the side from which a, b, c run counter-clockwise. Points whose cross
// product is zero, such as repeated ones, get the up fallback.
SlicePlane SlicePlane::FromPoints(const Vec3& a, const Vec3& b, const Vec3& c) {
    return FromPointNormal(a, glm::cross(b - a, c - a));
}

namespace {

// Positions compared bit for bit: a cut point is computed the same way from whichever
// triangle meets its edge, so equal points are equal floats.
using PointKey = std::array<uint32_t, 3>;
// Copying three floats from p.x relies on x, y and z lying next to each other. 0.0 and -0.0 give
// different keys though == holds them equal; the distance search in ChainSegments still joins such
// ends.
PointKey KeyOf(const Vec3& p) {
    PointKey k;
    std::memcpy(k.data(), &p.x, sizeof(float) * 3);
    return k;
}

// Orders by position, not by vertex index, so duplicated vertices at the same place sort alike in
// CrossingOf.
bool LexLess(const Vec3& a, const Vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// One side of the cut while it is built. Indices are gathered per submesh, with one extra list at
// the end for the cap, and joined in Finish. It holds the source by reference, so the source must
// outlive it.
struct Half {
    const Mesh& source;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::unordered_map<uint32_t, uint32_t> kept;             // source vertex -> own vertex
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> cuts;  // source edge -> own vertex
    std::vector<std::vector<uint32_t>> subMeshIndices;

    explicit Half(const Mesh& m, int subMeshes) : source(m), subMeshIndices(static_cast<size_t>(subMeshes) + 1) {}

    // Copies a source vertex on first use and returns the same new index afterwards, so triangles
    // that shared a vertex still share it.
    uint32_t Keep(uint32_t i) {
        auto [it, added] = kept.try_emplace(i, static_cast<uint32_t>(mesh->positions.size()));
        if (added) {
            mesh->positions.push_back(source.positions[i]);
            if (!source.normals.empty()) mesh->normals.push_back(source.normals[i]);
            if (!source.colors.empty()) mesh->colors.push_back(source.colors[i]);
            if (!source.uvs.empty()) mesh->uvs.push_back(source.uvs[i]);
        }
        return it->second;
    }

    // The point on edge (lo, hi) at fraction t from lo; attributes interpolated the same way.
    uint32_t Cut(uint32_t lo, uint32_t hi, float t, const Vec3& p) {
        // The key is the vertex pair as ordered by CrossingOf, so both triangles on an edge get
        // one vertex. Edges with duplicated vertices, as along a texture seam, have other indices
        // and keep their own attributes.
        auto [it, added] = cuts.try_emplace({lo, hi}, static_cast<uint32_t>(mesh->positions.size()));
        if (added) {
            mesh->positions.push_back(p);
            if (!source.normals.empty()) {
                const Vec3 n = glm::mix(source.normals[lo], source.normals[hi], t);
                const float len = glm::length(n);
                // Opposite normals can cancel to zero when mixed; the lo end's normal then stands
                // in.
                mesh->normals.push_back(len > 0 ? n / len : source.normals[lo]);
            }
            if (!source.colors.empty()) mesh->colors.push_back(math::Lerp(source.colors[lo], source.colors[hi], t));
            if (!source.uvs.empty()) mesh->uvs.push_back(glm::mix(source.uvs[lo], source.uvs[hi], t));
        }
        return it->second;
    }

    void Triangle(int subMesh, uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = mesh->positions;
        // Exact comparison is enough, because CrossingOf returns a corner's own position when that
        // corner lies on the plane.
        if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) return;  // a sliver where a corner touches the plane
        subMeshIndices[static_cast<size_t>(subMesh)].insert(subMeshIndices[static_cast<size_t>(subMesh)].end(), {a, b, c});
    }

    std::shared_ptr<Mesh> Finish(const std::string& name) {
        mesh->name = name;
        // Empty lists still get a submesh, so the source's submesh numbers hold and the cap is
        // always the last one.
        for (const auto& indices : subMeshIndices) {
            SubMesh sm;
            sm.indexStart = static_cast<uint32_t>(mesh->indices.size());
            sm.indexCount = static_cast<uint32_t>(indices.size());
            mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
            mesh->subMeshes.push_back(sm);
        }
        mesh->MarkDirty();
        return mesh;
    }
};

struct CutPoint {
    uint32_t lo = 0, hi = 0;
    float t = 0;
    Vec3 p{0, 0, 0};
};

// Where the plane crosses edge (i, j); the same bits from either triangle of the edge.
CutPoint CrossingOf(const Mesh& mesh, const std::vector<float>& d, uint32_t i, uint32_t j) {
    // A fixed direction makes both triangles do the same arithmetic in the same order; going the
    // other way could round differently and break the exact match of segment ends.
    if (LexLess(mesh.positions[j], mesh.positions[i])) std::swap(i, j);
    CutPoint c{i, j, 0, mesh.positions[i]};
    // An end on the plane returns its own position without arithmetic, so no rounding can separate
    // the cut from the corner.
    if (d[i] == 0) return c;
    if (d[j] == 0) {
        c.t = 1;
        c.p = mesh.positions[j];
        return c;
    }
    // The ends lie strictly on opposite sides here, so the divisor is not zero. Distances 1 and -3
    // give t = 1 / 4, a quarter of the way from lo.
    c.t = d[i] / (d[i] - d[j]);
    c.p = mesh.positions[i] + (mesh.positions[j] - mesh.positions[i]) * c.t;
    return c;
}

// Chains the directed cut segments into closed loops of points. Ends meet bit for bit where the
// surface shares its vertices; across a seam of duplicated vertices (a sphere's, whose last
// column is its first one computed again) they may differ in the last bits, so an end with
// no exact match takes the nearest free start within `weld`.
struct Outlines {
    std::vector<std::vector<Vec3>> loops;
    int open = 0;
};
// Follows each unused segment from end to start until it returns to its first point or finds no
// successor. Each segment is used once, so the walk ends.
Outlines ChainSegments(const std::vector<std::pair<Vec3, Vec3>>& segments, float weld) {
    // A multimap, because several segments may start at one point, as where two outlines touch.
    std::multimap<PointKey, size_t> from;
    for (size_t s = 0; s < segments.size(); ++s) from.emplace(KeyOf(segments[s].first), s);
    std::vector<bool> used(segments.size(), false);
    auto nextFrom = [&](const Vec3& end) {
        auto [lo, hi] = from.equal_range(KeyOf(end));
        for (auto it = lo; it != hi; ++it)
            if (!used[it->second]) return it->second;
        // No exact match: scan for the nearest unused start within weld. segments.size() means
        // none was found.
        size_t best = segments.size();
        float bestDist = weld;
        for (size_t s = 0; s < segments.size(); ++s) {
            if (used[s]) continue;
            const float dist = glm::distance(segments[s].first, end);
            if (dist <= bestDist) {
                bestDist = dist;
                best = s;
            }
        }
        return best;
    };
    Outlines out;
    for (size_t start = 0; start < segments.size(); ++start) {
        if (used[start]) continue;
        std::vector<Vec3> loop;
        const Vec3 first = segments[start].first;
        size_t s = start;
        bool closed = false;
        while (true) {
            used[s] = true;
            loop.push_back(segments[s].first);
            const Vec3 end = segments[s].second;
            // The near match waits for three points, since segments shorter than weld would
            // otherwise close the loop at once.
            if (end == first || (loop.size() > 2 && glm::distance(end, first) <= weld)) {
                closed = true;
                break;
            }
            const size_t found = nextFrom(end);
            if (found == segments.size()) break;
            s = found;
        }
        // A closed loop of one or two points has no area and is dropped without counting as open.
        if (closed && loop.size() >= 3) out.loops.push_back(std::move(loop));
        else if (!closed) ++out.open;
    }
    return out;
}

// The cap gets its own vertices instead of reusing those of the cut, so it can carry a flat normal
// and planar uvs. The triangle indices must count the points of the loops in order, one loop after
// another. With flip, two corners swap so that the face turns the other way.
void AddCap(Half& half, int capSubMesh, const std::vector<std::vector<Vec3>>& loops, const std::vector<uint32_t>& tris,
            const Vec3& u, const Vec3& v, const Vec3& normal, const Vec2& uvMin, float uvScale, bool flip) {
    Mesh& m = *half.mesh;
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const auto& loop : loops)
        for (const Vec3& p : loop) {
            m.positions.push_back(p);
            // Attributes are added just where the source has them, which keeps these arrays as
            // long as the positions.
            if (!half.source.normals.empty()) m.normals.push_back(normal);
            if (!half.source.colors.empty()) m.colors.push_back(Color::White());
            if (!half.source.uvs.empty())
                m.uvs.push_back((Vec2(glm::dot(p, u), glm::dot(p, v)) - uvMin) * uvScale);
        }
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        if (flip) half.Triangle(capSubMesh, base + tris[t], base + tris[t + 2], base + tris[t + 1]);
        else half.Triangle(capSubMesh, base + tris[t], base + tris[t + 1], base + tris[t + 2]);
    }
}

std::shared_ptr<Mesh> CopyOf(const Mesh& mesh) {
    auto copy = std::make_shared<Mesh>();
    copy->name = mesh.name;
    copy->positions = mesh.positions;
    copy->normals = mesh.normals;
    copy->colors = mesh.colors;
    copy->uvs = mesh.uvs;
    copy->indices = mesh.indices;
    copy->subMeshes = mesh.subMeshes;
    copy->MarkDirty();
    return copy;
}

}  // namespace

// Sums signed tetrahedra from the origin to each triangle; for a closed mesh the parts outside
// cancel. The triangle (1, 0, 0), (0, 1, 0), (0, 0, 1) adds 1/6. A tetrahedron's centre is the
// mean of its four corners, the origin being one, hence the division by 4.
MeshMassProperties ComputeMassProperties(const Mesh& mesh) {
    double volume = 0;
    glm::dvec3 moment(0);
    const auto& p = mesh.positions;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a = p[mesh.indices[t]], b = p[mesh.indices[t + 1]], c = p[mesh.indices[t + 2]];
        const double v = glm::dot(a, glm::cross(b, c)) / 6.0;
        volume += v;
        moment += v * (a + b + c) / 4.0;
    }
    MeshMassProperties out;
    out.volume = static_cast<float>(volume);
    // With almost no volume, as for a flat mesh, the division would blow up, so the average of the
    // vertices serves as the centre.
    if (std::abs(volume) > 1e-12) {
        out.centre = Vec3(moment / volume);
    } else if (!p.empty()) {
        glm::dvec3 sum(0);
        for (const Vec3& q : p) sum += glm::dvec3(q);
        out.centre = Vec3(sum / static_cast<double>(p.size()));
    }
    return out;
}

MeshSliceResult SliceMesh(const Mesh& mesh, const SlicePlane& plane, const SliceParams& params) {
    MeshSliceResult result;
    const uint32_t vertexCount = static_cast<uint32_t>(mesh.positions.size());
    std::vector<float> d(vertexCount);
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    Vec3 boxMin(std::numeric_limits<float>::max()), boxMax(std::numeric_limits<float>::lowest());
    for (uint32_t i = 0; i < vertexCount; ++i) {
        boxMin = glm::min(boxMin, mesh.positions[i]);
        boxMax = glm::max(boxMax, mesh.positions[i]);
        d[i] = plane.SignedDistance(mesh.positions[i]);
        lowest = std::min(lowest, d[i]);
        highest = std::max(highest, d[i]);
    }
    if (vertexCount == 0) return result;
    // The plane misses the mesh or merely touches it: one side gets a full copy, the other stays
    // unset and no cap is made. A mesh lying wholly in the plane counts as positive, as that test
    // comes first.
    if (lowest >= 0 || highest <= 0) {
        std::shared_ptr<Mesh>& side = lowest >= 0 ? result.positive : result.negative;
        side = CopyOf(mesh);
        (lowest >= 0 ? result.positiveMass : result.negativeMass) = ComputeMassProperties(*side);
        return result;
    }

    const int subMeshes = mesh.subMeshCount();
    Half below(mesh, subMeshes), above(mesh, subMeshes);
    // Cut segments, directed so that the cap of the half below runs counter-clockwise round
    // the plane's normal along its outer outline.
    std::vector<std::pair<Vec3, Vec3>> segments;
    for (int sm = 0; sm < subMeshes; ++sm) {
        const SubMesh range = mesh.GetSubMesh(sm);
        for (uint32_t k = range.indexStart; k + 2 < range.indexStart + range.indexCount; k += 3) {
            const uint32_t tri[3] = {mesh.indices[k], mesh.indices[k + 1], mesh.indices[k + 2]};
            // Must precede the lookups in d, which has one entry per vertex.
            if (tri[0] >= vertexCount || tri[1] >= vertexCount || tri[2] >= vertexCount) continue;
            // A corner on the plane counts as above. If the other two are below, both crossings
            // fall on that corner: the upper triangle and one of the lower pair collapse and are
            // dropped, and no segment is added.
            const bool up[3] = {d[tri[0]] >= 0, d[tri[1]] >= 0, d[tri[2]] >= 0};
            if (up[0] == up[1] && up[1] == up[2]) {
                Half& h = up[0] ? above : below;
                h.Triangle(sm, h.Keep(tri[0]), h.Keep(tri[1]), h.Keep(tri[2]));
                continue;
            }
            // The corner alone on its side first, winding kept.
            const int lone = up[0] != up[1] && up[0] != up[2] ? 0 : (up[1] != up[0] && up[1] != up[2] ? 1 : 2);
            // Rotating the corners keeps the winding: lone = 1 gives the order 1, 2, 0.
            const uint32_t a = tri[lone], b = tri[(lone + 1) % 3], c = tri[(lone + 2) % 3];
            const CutPoint ab = CrossingOf(mesh, d, a, b), ac = CrossingOf(mesh, d, a, c);
            Half& alone = up[lone] ? above : below;
            Half& pair = up[lone] ? below : above;
            alone.Triangle(sm, alone.Keep(a), alone.Cut(ab.lo, ab.hi, ab.t, ab.p), alone.Cut(ac.lo, ac.hi, ac.t, ac.p));
            const uint32_t pab = pair.Cut(ab.lo, ab.hi, ab.t, ab.p), pac = pair.Cut(ac.lo, ac.hi, ac.t, ac.p);
            // The other side is a quad ab, b, c, ac, split along the diagonal from ab to c.
            pair.Triangle(sm, pab, pair.Keep(b), pair.Keep(c));
            pair.Triangle(sm, pab, pair.Keep(c), pac);
            if (ab.p == ac.p) continue;
            // The segment runs against the lower half's own edge, as neighbouring faces of a
            // closed surface do.
            if (up[lone]) segments.emplace_back(ab.p, ac.p);
            else segments.emplace_back(ac.p, ab.p);
        }
    }

    // Scales with the mesh: a box diagonal of 2 gives 2e-5. The floor keeps it above zero for tiny
    // meshes.
    const float weld = 1e-5f * std::max(glm::length(boxMax - boxMin), 1e-3f);
    const Outlines outlines = ChainSegments(segments, weld);
    result.capLoops = static_cast<int>(outlines.loops.size());
    result.openOutlines = outlines.open;
    // A basis of the plane with u x v = normal, so counter-clockwise in (u, v) faces the normal.
    const Vec3 n = plane.normal;
    // The helper must not be near parallel to n, or the cross product would shrink towards zero
    // and normalise badly.
    const Vec3 helper = std::abs(n.x) < 0.9f ? math::Right() : math::Up();
    const Vec3 u = glm::normalize(glm::cross(helper, n));
    const Vec3 v = glm::cross(n, u);
    std::vector<std::vector<Vec2>> flat;
    // One minimum over all loops, so separate outlines share one uv origin and cap uvs start at 0.
    Vec2 uvMin(std::numeric_limits<float>::max());
    for (const auto& loop : outlines.loops) {
        auto& f = flat.emplace_back();
        for (const Vec3& p : loop) {
            f.emplace_back(glm::dot(p, u), glm::dot(p, v));
            uvMin = glm::min(uvMin, f.back());
        }
    }
    const std::vector<uint32_t> capTris = TriangulateLoops(flat);
    const float uvScale = params.capUvScale > 0 ? params.capUvScale : 1.f;
    // Both caps use the same points and triangles, so the halves match along the cut; the upper
    // one is flipped and faces -n.
    AddCap(below, subMeshes, outlines.loops, capTris, u, v, n, uvMin, uvScale, false);
    AddCap(above, subMeshes, outlines.loops, capTris, u, v, -n, uvMin, uvScale, true);

    result.negative = below.Finish(mesh.name + " (below)");
    result.positive = above.Finish(mesh.name + " (above)");
    result.negativeMass = ComputeMassProperties(*result.negative);
    result.positiveMass = ComputeMassProperties(*result.positive);
    return result;
}

}  // namespace tl
