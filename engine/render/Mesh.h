#pragma once
// Triangle geometry: positions with optional normals, colours and uvs, an index list and its
// sub-meshes (one material each). Edit the arrays, then call MarkDirty() so the renderer
// re-uploads and the bounds follow. Hold meshes in shared_ptr: the GPU copy is freed once the
// last one is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

// Axis-aligned box.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half size
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    static Bounds FromMinMax(const Vec3& mn, const Vec3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
    void Encapsulate(const Vec3& p);
    bool Contains(const Vec3& p) const;
    // The box around this one after `m` (exact for the transformed corners).
    Bounds Transformed(const Mat4& m) const;
};

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    Mesh();
    std::string name;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;   // empty or one per position
    std::vector<Color> colors;   // empty (white) or one per position
    std::vector<Vec2> uvs;       // empty or one per position
    std::vector<uint32_t> indices;  // triangles; front faces wind so that the normal is (b - a) x (c - a)
    std::vector<SubMesh> subMeshes; // empty: one sub-mesh over all indices

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;  // out of range: an empty sub-mesh
    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // After editing: recomputes the bounds and asks for a re-upload.
    void MarkDirty();
    // Checks array sizes and index ranges; says what is wrong.
    bool Validate(std::string* why = nullptr) const;

    // Appends another mesh's geometry, transformed (normals too); its triangles join this
    // mesh's last sub-mesh. Missing colours/uvs/normals on either side are filled with white,
    // zero and up so the arrays stay aligned.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.f));
    // Starts a new sub-mesh at the end of the index list; later triangles belong to it.
    void BeginSubMesh();

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

private:
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace tl
