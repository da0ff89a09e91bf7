/*
 * Bakes triangles into a Detour navigation mesh and sets up the queries and the crowd that run on
 * it. Bake takes the geometry through Recast's stages in a fixed order: height field, filters,
 * compact field, regions, contours, polygons and detail heights, each reading the result of the
 * one before. The outcome is packed into a single Detour tile, which the mesh owns from then on.
 * Any failing stage returns null with a reason, and RecastParts frees whatever was built so far.
 * ApplySettings can be called again later on a finished mesh, without a new bake.
 */
#include "engine/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace tl {
namespace {

// Set on the walkable polygons and required by the query filter; a polygon without it is invisible
// to searches.
constexpr unsigned short kWalkFlag = 1;
// Six is also the most that Detour accepts per polygon.
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 2048;

// Owners of Recast's intermediate results, freed on every way out.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* poly = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

bool Fail(std::string* why, const char* what) {
    if (why) *why = what;
    return false;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavTriangles& tris, const NavBakeParams& p,
                                               const NavSettings& settings, std::string* why) {
    if (tris.triangleCount() == 0) {
        Fail(why, "no geometry to bake");
        return nullptr;
    }
    const float* verts = &tris.vertices[0].x;
    const int nverts = static_cast<int>(tris.vertices.size());
    const int ntris = tris.triangleCount();

    rcConfig cfg{};
    cfg.cs = p.cellSize;
    cfg.ch = p.cellHeight;
    cfg.walkableSlopeAngle = p.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid never credits the agent with
    // more room or reach than it has. With cells 0.25 high, a height of 1.8 is 7.2 and becomes 8,
    // and a climb of 0.4 is 1.6 and becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(p.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / cfg.cs));
    // Edge length is counted in cells: 12 world units are 48 cells of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are in cells too. At cell size 0.25, an isolated region below 64 cells, or 4 square
    // units, is dropped, and one below 400 cells is merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Tested before the height field is allocated, since that takes width times height columns. A
    // side of 500 units at cell size 0.1 needs 5000 cells and fails a limit of 4000.
    if (cfg.width > p.maxCellsPerSide || cfg.height > p.maxCellsPerSide) {
        if (why) *why = "surface of " + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) + " cells is larger than maxCellsPerSide " + std::to_string(p.maxCellsPerSide);
        return nullptr;
    }

    rcContext ctx(false);
    RecastParts r;
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Fail(why, "out of memory for the height field");
        return nullptr;
    }
    // Zero means not walkable; the marking below only writes the triangles whose slope is within
    // the limit.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.indices.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.indices.data(), areas.data(), ntris, *r.solid, cfg.walkableClimb)) {
        Fail(why, "could not rasterize the geometry");
        return nullptr;
    }
    // Low obstacles become walkable first, so the two filters after it can still take away ledges
    // and places without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);

    r.compact = rcAllocCompactHeightfield();
    if (!r.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact)) {
        Fail(why, "could not build the compact height field");
        return nullptr;
    }
    // The compact field replaces the solid one, so its memory is released before the later stages.
    // The pointer must be cleared, or the destructor of RecastParts would free it a second time.
    rcFreeHeightField(r.solid);
    r.solid = nullptr;
    // Monotone regions: no distance field, a fifth of the watershed's time on an arena, and
    // the thinner polygons it leaves make no difference to the paths after string pulling.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) ||
        !rcBuildRegionsMonotone(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Fail(why, "could not build the walkable regions");
        return nullptr;
    }
    r.contours = rcAllocContourSet();
    if (!r.contours || !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours)) {
        Fail(why, "could not trace the region outlines");
        return nullptr;
    }
    r.poly = rcAllocPolyMesh();
    if (!r.poly || !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.poly)) {
        Fail(why, "could not build the polygons");
        return nullptr;
    }
    // Detour's builder also refuses an empty mesh, but there the message would wrongly blame too
    // many polygons.
    if (r.poly->npolys == 0) {
        Fail(why, "no walkable floor in the geometry");
        return nullptr;
    }
    r.detail = rcAllocPolyMeshDetail();
    if (!r.detail || !rcBuildPolyMeshDetail(&ctx, *r.poly, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.detail)) {
        Fail(why, "could not build the polygon heights");
        return nullptr;
    }
    for (int i = 0; i < r.poly->npolys; ++i)
        r.poly->flags[i] = r.poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams cp{};
    cp.verts = r.poly->verts;
    cp.vertCount = r.poly->nverts;
    cp.polys = r.poly->polys;
    cp.polyAreas = r.poly->areas;
    cp.polyFlags = r.poly->flags;
    cp.polyCount = r.poly->npolys;
    cp.nvp = r.poly->nvp;
    cp.detailMeshes = r.detail->meshes;
    cp.detailVerts = r.detail->verts;
    cp.detailVertsCount = r.detail->nverts;
    cp.detailTris = r.detail->tris;
    cp.detailTriCount = r.detail->ntris;
    // Detour wants these three in world units, not in the rounded cell counts used for Recast.
    cp.walkableHeight = p.agentHeight;
    cp.walkableRadius = p.agentRadius;
    cp.walkableClimb = p.agentMaxClimb;
    std::memcpy(cp.bmin, r.poly->bmin, sizeof(cp.bmin));
    std::memcpy(cp.bmax, r.poly->bmax, sizeof(cp.bmax));
    cp.cs = cfg.cs;
    cp.ch = cfg.ch;
    cp.buildBvTree = true;
    unsigned char* blob = nullptr;
    int blobSize = 0;
    if (!dtCreateNavMeshData(&cp, &blob, &blobSize)) {
        Fail(why, "too many polygons or vertices for one mesh (use a larger cellSize)");
        return nullptr;
    }

    auto out = std::make_unique<NavMeshData>();
    out->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh frees the blob together with its tile, but only once init
    // has succeeded; until then it has to be freed here.
    if (!out->mesh || dtStatusFailed(out->mesh->init(blob, blobSize, DT_TILE_FREE_DATA))) {
        dtFree(blob);
        Fail(why, "could not load the baked mesh");
        return nullptr;
    }
    out->query.reset(dtAllocNavMeshQuery());
    out->planQuery.reset(dtAllocNavMeshQuery());
    out->crowd.reset(dtAllocCrowd());
    if (!out->query || dtStatusFailed(out->query->init(out->mesh.get(), kQueryNodes)) || !out->planQuery ||
        dtStatusFailed(out->planQuery->init(out->mesh.get(), kQueryNodes)) || !out->crowd ||
        !out->crowd->init(p.maxAgents, p.maxAgentRadius, out->mesh.get())) {
        Fail(why, "out of memory for the mesh queries");
        return nullptr;
    }
    // The crowd has filters of its own, so its filter 0 receives a copy and steering accepts the
    // same polygons as the queries.
    out->filter.setIncludeFlags(kWalkFlag);
    out->filter.setExcludeFlags(0);
    *out->crowd->getEditableFilter(0) = out->filter;
    out->polygonCount = r.poly->npolys;
    out->boundsMin = ToVec3(r.poly->bmin);
    out->boundsMax = ToVec3(r.poly->bmax);
    out->ApplySettings(settings);
    return out;
}

void NavMeshData::ApplySettings(const NavSettings& s) {
    if (!crowd) return;
    dtObstacleAvoidanceParams a{};
    a.velBias = 0.5f;
    a.weightDesVel = 2.0f;
    a.weightCurVel = 0.75f;
    a.weightSide = 0.75f;
    a.weightToi = 2.5f;
    a.horizTime = s.avoidancePredictionTime;
    a.gridSize = 33;
    a.adaptiveDivs = 7;
    a.adaptiveRings = 2;
    a.adaptiveDepth = static_cast<unsigned char>(s.avoidanceIterations);
    crowd->setObstacleAvoidanceParams(0, &a);
}

dtPolyRef NavMeshData::Nearest(const Vec3& p, const Vec3& halfExtents, Vec3* onMesh) const {
    dtPolyRef ref = 0;
    Vec3 nearest = p;
    // Finding no polygon counts as success in Detour and leaves `ref` at 0, so both cases return 0
    // and `onMesh` stays untouched.
    if (!query || dtStatusFailed(query->findNearestPoly(Ptr(p), Ptr(halfExtents), &filter, &ref, Ptr(nearest)))) return 0;
    if (ref && onMesh) *onMesh = nearest;
    return ref;
}

}  // namespace tl
