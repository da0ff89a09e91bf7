#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include "engine/core/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {
// The enabled ones of the current engine.
struct MeshRenderers {
    std::vector<MeshRenderer*> all;
};
std::vector<MeshRenderer*>& Registry() { return EngineContext::Current().Get<MeshRenderers>().all; }
void Unregister(MeshRenderer* r) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), r), all.end());
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
    if (material) materials_.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() { Unregister(this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }

void MeshRenderer::OnEnable() {
    Unregister(this);
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() { Unregister(this); }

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
