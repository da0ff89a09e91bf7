#pragma once
// A baked navigation mesh with its query object and its crowd. Private to engine/nav: the only
// header that names Detour's types.
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTypes.h"

namespace tl {

class NavAgent;

struct NavMeshData {
    struct FreeMesh { void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); } };
    struct FreeQuery { void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); } };
    struct FreeCrowd { void operator()(dtCrowd* c) const { dtFreeCrowd(c); } };

    // The crowd goes first: it points into the mesh.
    std::unique_ptr<dtNavMesh, FreeMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    // Path searches for new destinations, sliced to the global budget: their own query object,
    // so that other queries never disturb a search that spans updates.
    std::unique_ptr<dtNavMeshQuery, FreeQuery> planQuery;
    std::deque<NavAgent*> waiting;  // front: the one being searched for when `searching`
    bool searching = false;
    dtPolyRef searchRef = 0;        // where the running search goes
    Vec3 searchPos{0, 0, 0};
    std::vector<dtPolyRef> found;   // the last search's path
    std::unique_ptr<dtCrowd, FreeCrowd> crowd;
    dtQueryFilter filter;  // every walkable polygon, all areas
    int polygonCount = 0;
    Vec3 boundsMin{0}, boundsMax{0};

    ~NavMeshData() { crowd.reset(); planQuery.reset(); query.reset(); mesh.reset(); }

    // Bakes `tris` with `params` (already within their limits). Null, with `why` set, when
    // the geometry holds no walkable floor or the surface is too large.
    static std::unique_ptr<NavMeshData> Bake(const NavTriangles& tris, const NavBakeParams& params,
                                             const NavSettings& settings, std::string* why);

    // Applies the global avoidance settings to the crowd.
    void ApplySettings(const NavSettings& settings);

    // The nearest polygon point within the box `halfExtents` around `p`; 0 when none.
    dtPolyRef Nearest(const Vec3& p, const Vec3& halfExtents, Vec3* onMesh) const;
};

inline const float* Ptr(const Vec3& v) { return &v.x; }
inline float* Ptr(Vec3& v) { return &v.x; }
inline Vec3 ToVec3(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace tl
