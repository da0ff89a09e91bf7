#pragma once
// A line through points drawn as a flat ribbon of constant width: a ground ring, a chain
// between targets. It feeds the MeshRenderer on its object (added when missing, unlit, blended,
// casting no shadow) and rebuilds the ribbon in LateUpdate when the points, the width or, for a
// ribbon that faces the camera, the view changed.
//   TransformZ  the ribbon lies in the object's local XY plane (facing its local Z)
//   View        the ribbon turns about each segment to face the main camera
#include <memory>
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class Material;
class Mesh;
class MeshRenderer;

class LineRenderer : public Component {
public:
    enum class Alignment { View, TransformZ };

    // Points in the object's local space, or in world space with useWorldSpace.
    void SetPositions(std::vector<Vec3> points);
    void SetPosition(int index, const Vec3& point);  // ignored out of range
    void SetPositionCount(int count);                // grows with the last point (or the origin)
    int positionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Vec3>& positions() const { return points_; }

    void SetWidth(float width);  // 0..100 units, clamped
    float width() const { return width_; }
    void SetColor(const Color& color);
    const Color& color() const { return color_; }
    bool useWorldSpace = false;
    Alignment alignment = Alignment::View;

    // The ribbon as it was last built (empty with fewer than two points).
    const Mesh* mesh() const { return mesh_.get(); }
    // Rebuilds now instead of in LateUpdate.
    void Rebuild();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    MeshRenderer* Renderer();
    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color color_ = Color::White();
    bool dirty_ = true;
    Vec3 builtFrom_{0, 0, 0};  // the camera position a View ribbon was built for
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

}  // namespace tl
