#pragma once
// Plain settings and results of the navigation layer. Every number has its limits beside it;
// values outside them are clamped (with one warning naming the field) when they are used.
#include <cstdint>
#include <string>
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace tl {

// Which scene geometry under a surface's node is baked.
enum class NavGeometry {
    Colliders,     // enabled, non-trigger colliders without a Rigidbody (static world)
    RenderMeshes,  // enabled mesh renderers
    Both,
};

// How a surface's navigation mesh is baked. Sizes are world units, after any scale of the
// surface's node (the mesh is baked in world space).
struct NavBakeParams {
    float agentRadius = 0.5f;     // 0.05..10   kept clear of walls and obstacles
    float agentHeight = 2.f;      // 0.1..20    free height above the floor
    float agentMaxClimb = 0.4f;   // 0..10      highest step walked up; at most agentHeight
    float agentMaxSlope = 45.f;   // 0..89      degrees; steeper floor is not walkable
    float cellSize = 0.2f;        // 0.02..2    horizontal grid size: smaller is finer and slower
    float cellHeight = 0.1f;      // 0.01..2    vertical grid size
    int maxAgents = 128;          // 1..1024    agents that can stand on the surface at once
    float maxAgentRadius = 2.f;   // 0.05..20   largest agent radius the crowd expects
    NavGeometry geometry = NavGeometry::Colliders;
    LayerMask layers = kAllLayers;  // objects on other layers are left out
    // At most this many grid cells along x or z (1..4000); a larger surface fails to bake
    // with a message instead of taking the device's memory.
    int maxCellsPerSide = 2000;
};

// One answer of a mesh query.
struct NavHit {
    Vec3 position{0, 0, 0};  // on the mesh
    Vec3 normal{0, 0, 0};    // ray casts: the wall's normal (horizontal); nearest point: up
    float distance = 0;      // from the query point
    bool hit = false;
};

// Global settings shared by every surface and agent (NavMesh::Settings()).
struct NavSettings {
    // Seconds ahead that agents look for each other when they avoid collisions (0.05..5).
    float avoidancePredictionTime = 0.5f;
    // Refinement passes of the avoidance's velocity search (1..10): more is smoother and
    // costs more per agent and step.
    int avoidanceIterations = 3;
    // Path search steps (polygons opened) all surfaces together may spend per crowd update,
    // one per fixed step (1..100000). A search that needs more goes on in the next update,
    // its agent pending meanwhile (walking its old path, if it has one); destinations wait
    // their turn in the order they were set.
    int pathfindingIterationsPerFrame = 100;
};

// Where an agent stands.
enum class NavAgentState {
    Disabled,  // the component is disabled or its object inactive
    OffMesh,   // enabled, but no navigation mesh within reach of its position
    OnMesh,    // attached to a surface's crowd: it follows paths and avoids other agents
};

const char* ToString(NavAgentState state);

}  // namespace tl
