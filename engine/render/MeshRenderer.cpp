#include "engine/render/MeshRenderer.h"

#include "engine/core/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {
// The enabled ones of the current engine; each knows its own place in `all`.
struct MeshRenderers {
    std::vector<MeshRenderer*> all;
    uint64_t enabledSoFar = 0;
};
MeshRenderers& Registry() { return EngineContext::Current().Get<MeshRenderers>(); }
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
    if (material) materials_.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() { Unregister(); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry().all; }

void MeshRenderer::Register() {
    MeshRenderers& reg = Registry();
    if (registryIndex_ == kUnregistered) {
        registryIndex_ = reg.all.size();
        reg.all.push_back(this);
    }
    enableOrder_ = ++reg.enabledSoFar;
}

void MeshRenderer::Unregister() {
    if (registryIndex_ == kUnregistered) return;
    auto& all = Registry().all;
    // The index may be stale if the engine that held it has ended: then there is nothing to take out.
    if (registryIndex_ < all.size() && all[registryIndex_] == this) {
        all[registryIndex_] = all.back();
        all[registryIndex_]->registryIndex_ = registryIndex_;
        all.pop_back();
    }
    registryIndex_ = kUnregistered;
}

void MeshRenderer::OnEnable() { Register(); }

void MeshRenderer::OnDisable() { Unregister(); }

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.push_back(std::move(material));
    else materials_.front() = std::move(material);
}

Bounds MeshRenderer::worldBounds() const {
    const Mat4& m = node().localToWorld();
    if (!mesh_) return {Vec3(m[3]), Vec3(0)};
    return mesh_->bounds().Transformed(m);
}

}  // namespace tl
