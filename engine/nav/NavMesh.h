#pragma once
// Queries over every live navigation surface, and the global settings of the crowds.
#include <vector>
#include "engine/nav/NavTypes.h"

namespace tl {

class NavSurface;
class NavAgent;

class NavMesh {
public:
    // Shared by all surfaces of the current engine; changes apply at the next step.
    static NavSettings& Settings();
    // The nearest mesh point within `maxDistance` of `p`, over all surfaces.
    static bool SamplePosition(const Vec3& p, float maxDistance, NavHit* hit);
    // A mesh ray cast (NavSurface::Raycast) on the surface nearest `from`. Without a mesh near
    // `from` it is blocked at once: true, `hit` at `from`.
    static bool Raycast(const Vec3& from, const Vec3& to, NavHit* hit);
    // The surfaces holding a mesh, in the order of their latest bake.
    static std::vector<NavSurface*> Surfaces();
};

}  // namespace tl
