/*
 * Turns a list of points into a ribbon mesh with two vertices per point and two triangles per
 * segment. The setters only mark the ribbon dirty, so several changes in one frame cost a single
 * rebuild in LateUpdate. Rebuild first makes sure that the mesh and a MeshRenderer exist, then
 * refills the mesh in the object's local space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl {

void LineRenderer::SetPositions(std::vector<Vec3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vec3& point) {
    if (index < 0 || index >= positionCount()) return;
    points_[static_cast<size_t>(index)] = point;
    dirty_ = true;
}

void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Copied by value before the resize, which may move the storage that back() refers to.
    const Vec3 fill = points_.empty() ? Vec3(0) : points_.back();
    points_.resize(static_cast<size_t>(count), fill);
    dirty_ = true;
}

void LineRenderer::SetWidth(float width) {
    width_ = std::clamp(width, 0.f, 100.f);
    dirty_ = true;
}

void LineRenderer::SetColor(const Color& color) {
    color_ = color;
    dirty_ = true;
}

void LineRenderer::Awake() { Renderer(); }

MeshRenderer* LineRenderer::Renderer() {
    MeshRenderer* mr = GetComponent<MeshRenderer>();
    // The line material is made only together with a new MeshRenderer; one already on the object
    // keeps its own material and shadow flags.
    if (!mr) {
        material_ = std::make_shared<Material>("Unlit", "line");
        material_->blend = BlendMode::AlphaBlend;
        material_->doubleSided = true;
        mr = gameObject()->AddComponent<MeshRenderer>();
        mr->SetMaterial(material_);
        mr->castShadows = false;
        mr->receiveShadows = false;
    }
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = "line";
    }
    if (mr->mesh() != mesh_) mr->SetMesh(mesh_);
    return mr;
}

void LineRenderer::LateUpdate() {
    if (alignment == Alignment::View) {
        const Camera* cam = Camera::Main();
        // The origin stands in for a missing camera here and in Rebuild alike, so without a camera
        // the comparison settles after one build.
        const Vec3 eye = cam ? cam->node().position() : Vec3(0);
        if (eye != builtFrom_) dirty_ = true;
    }
    if (dirty_) Rebuild();
}

void LineRenderer::Rebuild() {
    Renderer();
    dirty_ = false;
    Mesh& m = *mesh_;
    m.positions.clear();
    m.colors.clear();
    m.uvs.clear();
    m.normals.clear();
    m.indices.clear();
    const size_t n = points_.size();
    if (n >= 2) {
        std::vector<Vec3> local(n);
        for (size_t i = 0; i < n; ++i) local[i] = useWorldSpace ? node().InverseTransformPoint(points_[i]) : points_[i];
        const Camera* cam = Camera::Main();
        builtFrom_ = cam ? cam->node().position() : Vec3(0);
        const Vec3 eyeLocal = node().InverseTransformPoint(builtFrom_);
        const float half = width_ * 0.5f;
        for (size_t i = 0; i < n; ++i) {
            const Vec3 prev = local[i > 0 ? i - 1 : i];
            const Vec3 next = local[i + 1 < n ? i + 1 : i];
            // An inner point takes its direction from both neighbours, so adjoining segments share
            // one edge at a bend. End points stand in for their missing neighbour.
            Vec3 along = next - prev;
            if (glm::dot(along, along) < 1e-12f) along = math::Right();
            along = glm::normalize(along);
            Vec3 facing = alignment == Alignment::TransformZ ? math::Forward() : eyeLocal - local[i];
            Vec3 side = glm::cross(facing, along);
            // The cross product vanishes when the line runs straight at the eye. World up is tried
            // next, and the right axis serves when the line is vertical too.
            if (glm::dot(side, side) < 1e-12f) side = glm::cross(math::Up(), along);
            if (glm::dot(side, side) < 1e-12f) side = math::Right();
            side = glm::normalize(side) * half;
            const float u = static_cast<float>(i) / static_cast<float>(n - 1);
            for (float s : {-1.f, 1.f}) {
                m.positions.push_back(local[i] + side * s);
                m.colors.push_back(color_);
                m.uvs.emplace_back(u, s < 0 ? 0.f : 1.f);
                m.normals.push_back(facing == Vec3(0) ? math::Up() : glm::normalize(facing));
            }
            if (i + 1 < n) {
                // Point i owns vertices 2i and 2i + 1, so the first segment gives the triangles 0,
                // 2, 1 and 1, 2, 3.
                const uint32_t a = static_cast<uint32_t>(i * 2);
                m.indices.insert(m.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
            }
        }
    }
    m.MarkDirty();
}

}  // namespace tl
