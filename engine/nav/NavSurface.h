#pragma once
// A navigation surface: the mesh baked from the static geometry under its object (in world
// space, whatever the scale of the object), with its own crowd of agents. Several surfaces
// live at once. Bake after the geometry has its final pose; bake again after it changes.
// Disabling or destroying the component removes the mesh (enable it and bake again).
#include <memory>
#include <vector>
#include "engine/nav/NavTypes.h"
#include "engine/scene/Component.h"

namespace tl {

class NavAgent;
struct NavMeshData;

// How close to a mesh a ray cast's start must be: sideways, up/down.
constexpr float kRayStartReach = 1.f;
constexpr float kRayStartReachVertical = 2.f;

class NavSurface : public Component {
public:
    NavSurface();
    explicit NavSurface(const NavBakeParams& params);
    ~NavSurface() override;

    NavBakeParams params;

    // Bakes (again) from what lies under this object now. Agents standing on the old mesh stay
    // on the new one with their destinations. False, with one error line naming the object,
    // when the geometry holds no walkable floor (the old mesh is then removed).
    bool BuildNavMesh();
    // Removes the mesh; its agents move onto another surface below them or stand OffMesh.
    void RemoveData();
    bool HasData() const { return data_ != nullptr; }

    int polygonCount() const;
    int agentCount() const { return static_cast<int>(agents_.size()); }
    float lastBakeMilliseconds() const { return bakeMs_; }

    // The nearest mesh point within `maxDistance` of `p`.
    bool SamplePosition(const Vec3& p, float maxDistance, NavHit* hit) const;
    // Walks the mesh from the point nearest `from` straight towards `to`. True when a wall
    // (the mesh's edge) stops it: `hit` holds the point and the wall's normal; otherwise
    // false and `hit` holds the end point on the mesh.
    bool Raycast(const Vec3& from, const Vec3& to, NavHit* hit) const;

    // One crowd step (the navigation module calls it each fixed step): path searches first,
    // spending from `pathBudget` (search steps left for this update, all surfaces together).
    void Step(float dt, int* pathBudget);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavAgent;
    NavBakeParams CheckedParams() const;
    static NavSettings CheckedSettings(const NavSettings& s);
    void Release(bool keepAgents, std::vector<NavAgent*>* detached);
    void PlanPaths(int* budget);

    std::unique_ptr<NavMeshData> data_;
    std::vector<NavAgent*> agents_;
    float bakeMs_ = 0;
    float appliedPrediction_ = -1;
    int appliedIterations_ = -1;
};

}  // namespace tl
