#pragma once
// Plain descriptions shared by the physics world, its bodies and its queries.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

class PhysicsBody;

// Ids are handed out per world in creation order, starting at 1; event pairs and query
// results are sorted by them so that the same inputs always give the same order.
using BodyId = uint32_t;

enum class BodyType { Static, Kinematic, Dynamic };

// Layers 0..31; a mask has bit n set for layer n.
using LayerMask = uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) { return (layer >= 0 && layer < kLayerCount) ? (1u << layer) : 0u; }

// Whether a query also returns trigger volumes.
enum class QueryTriggers { Ignore, Collide };

enum class ShapeType { Box, Sphere, Capsule, Mesh, Compound };

struct CompoundChild;

// A collision shape in the body's local space. Sizes are final (any scale already applied).
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
    float radius = 0.5f;                  // Sphere, Capsule
    float height = 2.f;                   // Capsule: total height along local Y, caps included
    std::vector<Vec3> vertices;           // Mesh
    std::vector<uint32_t> indices;        // Mesh: three per triangle
    std::vector<CompoundChild> children;  // Compound

    static ShapeDesc Box(const Vec3& halfExtents);
    static ShapeDesc Sphere(float radius);
    static ShapeDesc Capsule(float radius, float height);
    // A triangle mesh; meant for static and kinematic bodies (a dynamic body gets its hull).
    static ShapeDesc Mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    static ShapeDesc Compound();
    ShapeDesc& Add(ShapeDesc child, const Vec3& localPosition, const Quat& localRotation = Quat(1, 0, 0, 0));
};

struct CompoundChild {
    ShapeDesc shape;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// Everything a body is created with. Most of it can be changed later on the body.
struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    ShapeDesc shape;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float mass = 1.f;                 // dynamic bodies only; at least 0.001
    float friction = 0.6f;
    float restitution = 0.f;
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool isTrigger = false;           // reports overlaps, never pushes
    bool continuousCollision = false; // swept tests against tunnelling through thin geometry
    int layer = 0;
    // Below both speeds (units/s, radians/s) for the world's deactivation time, a body sleeps.
    float sleepLinearThreshold = 0.8f;
    float sleepAngularThreshold = 1.0f;
    void* userData = nullptr;
};

// One contact or trigger pair; `a` has the lower id.
struct PhysicsPair {
    PhysicsBody* a = nullptr;
    PhysicsBody* b = nullptr;
    bool operator==(const PhysicsPair&) const = default;
};

enum class PairPhase { Enter, Stay, Exit };

struct ContactEvent {
    PairPhase phase = PairPhase::Enter;
    PhysicsPair pair;
    // Deepest contact point (world) and its normal pointing from b towards a.
    // On Exit the last known values.
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    // Speed of a relative to b before the step that produced the event.
    float relativeSpeed = 0;
};

struct TriggerEvent {
    PairPhase phase = PairPhase::Enter;
    PhysicsPair pair;
};

struct OverlapHit {
    PhysicsBody* body = nullptr;
    int childIndex = -1;  // the compound child hit, -1 for a plain shape
};

struct RayHit {
    PhysicsBody* body = nullptr;
    int childIndex = -1;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

// Names for layers (content refers to "Ground" and the like). Process-wide.
class PhysicsLayers {
public:
    static void SetName(int layer, const std::string& name);
    static const std::string& Name(int layer);  // empty when unnamed or out of range
    static int NameToLayer(const std::string& name);  // -1 when unknown
    // Mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string> names);
    static void ResetNames();
};

}  // namespace tl
