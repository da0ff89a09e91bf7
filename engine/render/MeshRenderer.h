#pragma once
// Draws a mesh with one material per sub-mesh. Materials beyond the sub-mesh count are drawn
// again over the last sub-mesh, on top of it (an appended flash material works that way).
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tl {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
    // The first material (null when none).
    Material* material() const { return materials_.empty() ? nullptr : materials_.front().get(); }
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Replaces the first material (adds one when there is none).
    void SetMaterial(std::shared_ptr<Material> material);

    bool castShadows = true;
    bool receiveShadows = true;

    // The mesh bounds in world space (empty at the object's position without a mesh).
    Bounds worldBounds() const;

    // Every renderer that is enabled on an active object, in no set order (leaving swaps the
    // last one into the gap, so coming and going costs the same however many there are).
    static const std::vector<MeshRenderer*>& All();
    // Rises each time a renderer becomes enabled: sorts equal draws in the order their
    // renderers appeared, whatever their place in All().
    uint64_t enableOrder() const { return enableOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    size_t registryIndex_ = kUnregistered;
    uint64_t enableOrder_ = 0;
    static constexpr size_t kUnregistered = ~size_t(0);

    void Register();
    void Unregister();
};

}  // namespace tl
