#pragma once
// An object that walks on a navigation mesh: it follows a path to its destination, brakes to
// stop at its stopping distance and steers round the other agents of its surface's crowd.
// While enabled it owns its object's position each fixed step; move the object with Warp, or
// disable the agent while something else (a Rigidbody) moves it, then enable it again and
// Warp it back onto the mesh (NavMesh::SamplePosition finds the point). Code that moves the
// object sideways while the agent is enabled wins for that step: the agent goes under it and
// takes the object back onto the mesh in the first step nobody else moves it.
//
// Enabling attaches the agent to the surface with a mesh point nearest its feet (its position
// minus baseOffset, within kAttachReach); without one it stays OffMesh until a Warp or until a
// surface is baked under it. A surface rebuilt under it re-attaches it and keeps its
// destination; one removed under it moves it onto another surface below it, or OffMesh.
#include <cstdint>
#include "engine/core/Math.h"
#include "engine/nav/NavTypes.h"
#include "engine/scene/Component.h"

namespace tl {

class NavSurface;

struct NavAgentParams {
    float speed = 3.5f;            // 0..100      top speed, units/s
    float acceleration = 8.f;      // 0.1..1000   units/s², also the braking
    float angularSpeed = 120.f;    // 0..3600     degrees/s the object turns towards its motion
    float stoppingDistance = 0.f;  // 0..100      stops this far from the destination (along the path)
    float radius = 0.5f;           // 0.05..20    for avoidance; at most the surface's maxAgentRadius
    float height = 2.f;            // 0.1..20
    float baseOffset = 0.f;        // -20..20     the object's height above the mesh
    bool autoBraking = true;       // slows down to come to rest at the stopping distance
    bool updateRotation = true;    // turns the object (yaw only) towards its motion
    bool avoidOthers = true;       // steers round other agents and keeps apart from them
};

// How close to a mesh an enabled or warped agent must be to stand on it: sideways, up/down.
constexpr float kAttachReachSideways = 1.f;
constexpr float kAttachReachVertical = 2.f;
// How close to a mesh a destination must be: sideways, up/down.
constexpr float kDestinationReachSideways = 2.f;
constexpr float kDestinationReachVertical = 4.f;

class NavAgent : public Component {
public:
    NavAgent() = default;
    explicit NavAgent(const NavAgentParams& params) { SetParams(params); }
    ~NavAgent() override;

    const NavAgentParams& params() const { return params_; }
    // Takes the values within their limits (a value outside is clamped, with one warning).
    void SetParams(const NavAgentParams& params);
    void SetSpeed(float speed);
    void SetStoppingDistance(float distance);

    // Plans a path to the mesh point nearest `target`: pathPending until the search is done
    // within the global budget (NavSettings::pathfindingIterationsPerFrame), usually by the next
    // step; meanwhile it walks its old path, if it has one. Set again each frame to a moving
    // target, it slides the path's end and searches again only once the target has moved 1 unit
    // from the last search's end. False (and no path) when the agent is not on a mesh or no mesh
    // lies within the destination reach of `target`.
    bool SetDestination(const Vec3& target);
    // The mesh point it is heading for (the last one set).
    const Vec3& destination() const { return destination_; }
    // Drops the path; the agent brakes and stands.
    void ResetPath();
    // Places the agent's feet at the mesh point nearest `position` (within the attach reach),
    // on whichever surface that is (the object goes baseOffset above it), and drops its path.
    // False, and nothing changes, when no mesh is there.
    bool Warp(const Vec3& position);
    // A stopped agent keeps its path but brakes and stands until resumed.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }

    NavAgentState state() const;
    bool isOnNavMesh() const { return state() == NavAgentState::OnMesh; }
    NavSurface* surface() const { return surface_; }
    // World velocity after the last step (zero when not on a mesh).
    Vec3 velocity() const;
    // Distance along the path to the destination (0 without a path).
    float remainingDistance() const { return hasPath() ? remaining_ : 0.f; }
    bool hasPath() const;
    bool pathPending() const;
    // The path reaches the destination (not only the nearest point of a cut-off part).
    bool pathComplete() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSurface;
    struct Crowd;
    // `quiet`: no warning when no mesh is there (its surface went away under it).
    bool AttachNear(const Vec3& feet, NavSurface* preferred, bool quiet = false);
    // The nearest mesh point within the attach reach of `feet`, on `preferred` if it has one.
    bool FindFooting(const Vec3& feet, NavSurface* preferred, NavSurface** surface, Vec3* point) const;
    // `placeObject`: the object goes to the point (else it stays where it is for now).
    bool AttachAt(NavSurface* surface, const Vec3& point, bool placeObject = true);
    void Detach();
    Vec3 Feet() const;
    void BeforeStep(float dt);
    void AfterStep(float dt);
    bool RequestTarget();
    // The path search queue of the surface (NavSettings::pathfindingIterationsPerFrame).
    void Enqueue();
    void Dequeue();
    void ApplyPath();  // the search's result, held by the surface's mesh data
    void PathFailed();

    NavAgentParams params_;
    NavSurface* surface_ = nullptr;  // attached crowd, or null
    int crowdIndex_ = -1;
    bool wantsPath_ = false;  // a destination is set and not reset
    bool queued_ = false;     // waiting for its path search
    uint64_t pendingRef_ = 0;  // the destination's polygon, for the search
    bool stopped_ = false;
    bool warnedOffMesh_ = false;
    bool warnedParams_ = false;
    bool heldElsewhere_ = false;  // something else placed the object this step  // one warning per agent is enough to find the content
    Vec3 destination_{0, 0, 0};
    Vec3 planned_{0, 0, 0};  // where the last path search went
    Vec3 written_{0, 0, 0};  // where this agent last put its object
    float remaining_ = 0;
};

}  // namespace tl
