/*
 * Builds shape descriptions and holds the process-wide table of layer names. Each factory sets
 * only the fields its shape type uses and leaves the others at their defaults. Layer lookups go
 * through one table whose unnamed entries are empty strings, and indices outside it are ignored on
 * writing and read as empty.
 */
#include "engine/physics/PhysicsTypes.h"

#include <array>

namespace tl {

ShapeDesc ShapeDesc::Box(const Vec3& halfExtents) {
    ShapeDesc d;
    d.type = ShapeType::Box;
    d.halfExtents = halfExtents;
    return d;
}

ShapeDesc ShapeDesc::Sphere(float radius) {
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    d.radius = radius;
    return d;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height) {
    ShapeDesc d;
    d.type = ShapeType::Capsule;
    d.radius = radius;
    d.height = height;
    return d;
}

ShapeDesc ShapeDesc::Mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    ShapeDesc d;
    d.type = ShapeType::Mesh;
    d.vertices = std::move(vertices);
    d.indices = std::move(indices);
    return d;
}

ShapeDesc ShapeDesc::Compound() {
    ShapeDesc d;
    d.type = ShapeType::Compound;
    return d;
}

// Takes the child by value and returns this shape, so calls can be chained to build a compound.
ShapeDesc& ShapeDesc::Add(ShapeDesc child, const Vec3& localPosition, const Quat& localRotation) {
    children.push_back(CompoundChild{std::move(child), localPosition, localRotation});
    return *this;
}

namespace {
std::array<std::string, kLayerCount>& LayerNames() {
    static std::array<std::string, kLayerCount> names;
    return names;
}
}  // namespace

void PhysicsLayers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < kLayerCount) LayerNames()[layer] = name;
}

const std::string& PhysicsLayers::Name(int layer) {
    static const std::string empty;
    return (layer >= 0 && layer < kLayerCount) ? LayerNames()[layer] : empty;
}

int PhysicsLayers::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (LayerNames()[i] == name) return i;
    return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string> names) {
    LayerMask m = 0;
    // An unknown name gives -1, whose bit is 0. Names found on layers 3 and 5 give 8 | 32 = 40.
    for (const auto& n : names) m |= LayerBit(NameToLayer(n));
    return m;
}

void PhysicsLayers::ResetNames() {
    for (auto& n : LayerNames()) n.clear();
}

}  // namespace tl
