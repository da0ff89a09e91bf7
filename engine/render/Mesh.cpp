/*
 * Builds, joins and checks indexed triangle geometry. After editing the arrays directly, call
 * MarkDirty: it recomputes the bounding box and raises the version, by which a holder of an older
 * number can see the change. Append does this itself, while RecalculateNormals and BeginSubMesh
 * leave it to the caller. Sub-meshes are ranges of the shared index array, and Append extends the
 * last one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace tl {

namespace {
// Atomic, so meshes created on different threads still get different ids.
std::atomic<uint64_t> g_nextMeshId{1};
}

void Bounds::Encapsulate(const Vec3& p) {
    Vec3 mn = glm::min(min(), p), mx = glm::max(max(), p);
    *this = FromMinMax(mn, mx);
}

bool Bounds::Contains(const Vec3& p) const {
    Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // Centre moves with the matrix; extents grow by the absolute rotation-scale part.
    Vec3 c = Vec3(m * Vec4(center, 1.f));
    Vec3 e{0, 0, 0};
    // Absolute values make each axis add its full reach, so the result is a box around the turned
    // box. Extents (1, 2, 0) turned 90 degrees about Z become (2, 1, 0).
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) e[row] += std::fabs(m[col][row]) * extents[col];
    return {c, e};
}

Mesh::Mesh() : id_(g_nextMeshId++) {}

SubMesh Mesh::GetSubMesh(int index) const {
    // A mesh without sub-meshes acts as one that covers all indices; any other index gives an
    // empty range.
    if (subMeshes.empty()) return index == 0 ? SubMesh{0, uint32_t(indices.size())} : SubMesh{};
    if (index < 0 || index >= int(subMeshes.size())) return {};
    return subMeshes[index];
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Added without normalising, so larger triangles pull a shared vertex's normal further
        // towards their own.
        Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);  // length = 2 * area
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // A vertex that no triangle uses, or whose normals cancel out, gets up instead of a
        // division by zero.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // The maximum starts at the negative of max() because min() is the smallest positive float,
    // which would be wrong for negative coordinates.
    Vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    for (const auto& p : positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

void Mesh::MarkDirty() {
    RecalculateBounds();
    ++version_;
}

bool Mesh::Validate(std::string* why) const {
    auto fail = [&](const char* msg) {
        if (why) *why = msg;
        return false;
    };
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return fail("normals do not match the positions");
    if (!colors.empty() && colors.size() != n) return fail("colours do not match the positions");
    if (!uvs.empty() && uvs.size() != n) return fail("uvs do not match the positions");
    if (indices.size() % 3 != 0) return fail("the index count is not a multiple of 3");
    for (uint32_t i : indices)
        if (i >= n) return fail("an index is out of range");
    // The sum is taken in 64 bits, since a large start plus its count could wrap in 32 bits and
    // pass the test.
    for (const auto& s : subMeshes)
        if (uint64_t(s.indexStart) + s.indexCount > indices.size() || s.indexCount % 3 != 0)
            return fail("a sub-mesh lies outside the indices");
    return true;
}

void Mesh::BeginSubMesh() {
    // Indices added before the first call become a sub-mesh of their own. With 6 present, the list
    // becomes {0, 6} and {6, 0}; appending one triangle then makes the second {6, 3}.
    if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, uint32_t(indices.size())});
    subMeshes.push_back({uint32_t(indices.size()), 0});
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const size_t base = positions.size();
    const size_t on = other.positions.size();
    // Keep the optional arrays aligned when only one side has them.
    bool wantNormals = !normals.empty() || !other.normals.empty();
    bool wantColors = !colors.empty() || !other.colors.empty();
    bool wantUvs = !uvs.empty() || !other.uvs.empty();
    if (wantNormals && normals.size() < base) normals.resize(base, Vec3(0, 1, 0));
    if (wantColors && colors.size() < base) colors.resize(base, Color::White());
    if (wantUvs && uvs.size() < base) uvs.resize(base, Vec2(0));

    // The inverse transpose keeps normals perpendicular under uneven scaling: with x doubled, (1,
    // 1, 0) becomes (0.5, 1, 0) before normalising. The transform must be invertible.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < on; ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.f)));
        if (wantNormals)
            normals.push_back(i < other.normals.size() ? glm::normalize(normalMat * other.normals[i]) : Vec3(0, 1, 0));
        if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
        if (wantUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
    }
    // A mirroring transform turns the triangles inside out; flip them back.
    const bool flip = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // The other mesh counts its vertices from zero, so its indices shift by the number that
        // were here before.
        uint32_t a = uint32_t(base + other.indices[i]), b = uint32_t(base + other.indices[i + 1]),
                 c = uint32_t(base + other.indices[i + 2]);
        indices.push_back(a);
        indices.push_back(flip ? c : b);
        indices.push_back(flip ? b : c);
    }
    if (!subMeshes.empty()) subMeshes.back().indexCount = uint32_t(indices.size() - subMeshes.back().indexStart);
    MarkDirty();
}

}  // namespace tl
