/*
 * Turns the static colliders and render meshes under an object into one world-space triangle list
 * for the navigation bake. CollectNavGeometry walks the components, drops those that are disabled,
 * off the layers or moving, and hands the rest to AddCollider or AddRenderer. Boxes, spheres and
 * capsules are first built as a small Solid, while meshes bring their own triangles; both kinds
 * end in NavTriangles::Append, which moves the points and rebases the indices. Winding matters all
 * the way, because the bake tells a floor from a ceiling by the direction of the triangle's
 * normal.
 */
#include "engine/nav/NavGeometry.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/nav/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl {
namespace {

struct Solid {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

// Turns every triangle of a convex solid so that it faces away from the solid's middle.
void OrientOutward(Solid& s, const Vec3& middle) {
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const Vec3& a = s.vertices[s.indices[i]];
        const Vec3& b = s.vertices[s.indices[i + 1]];
        const Vec3& c = s.vertices[s.indices[i + 2]];
        const Vec3 n = glm::cross(b - a, c - a);
        // On a convex solid the outward normal points the same way as the line from the middle to
        // the triangle's centroid. For a box of half size 1, the triangle 0, 2, 6 has the normal
        // (4, 0, 0) but its centroid lies at x = -1, so the dot product is -4 and it becomes 0, 6,
        // 2.
        if (glm::dot(n, (a + b + c) / 3.f - middle) < 0) std::swap(s.indices[i + 1], s.indices[i + 2]);
    }
}

Solid BoxSolid(const Vec3& center, const Vec3& half) {
    Solid s;
    // The bits of a corner's number choose its signs: 1 for +x, 2 for +y, 4 for +z. Corner 5 is
    // therefore (+x, -y, +z), and the index table below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        s.vertices.push_back(center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z));
    // Two triangles per face: -x, +x, -y, +y, -z, +z.
    s.indices = {0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3, 0, 4, 5, 0, 5, 1,
                 2, 3, 7, 2, 7, 6, 0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5};
    OrientOutward(s, center);
    return s;
}

// A low-poly capsule along Y (a sphere when the straight part is 0): rings of 8 around the
// hemispheres' latitudes.
Solid CapsuleSolid(float radius, float straightHalf) {
    constexpr int kSides = 8, kRings = 3;  // per hemisphere, equator included
    Solid s;
    s.vertices.push_back({0, straightHalf + radius, 0});
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < kRings; ++r) {
            // Top hemisphere from near the pole down to the equator, then the bottom one up.
            const int ring = half == 0 ? r + 1 : kRings - r;
            // Measured from the pole: rings 1, 2 and 3 lie at 30, 60 and 90 degrees. Both halves
            // add a ring at 90, which gives the straight part its two ends; in a sphere these two
            // coincide and the strip between them has no area.
            const float lat = (math::kPi / 2) * static_cast<float>(ring) / kRings;
            const float y = std::cos(lat) * radius * (half == 0 ? 1.f : -1.f) + (half == 0 ? straightHalf : -straightHalf);
            const float rr = std::sin(lat) * radius;
            for (int k = 0; k < kSides; ++k) {
                const float a = 2 * math::kPi * static_cast<float>(k) / kSides;
                s.vertices.push_back({std::cos(a) * rr, y, std::sin(a) * rr});
            }
        }
    }
    s.vertices.push_back({0, -straightHalf - radius, 0});
    const int rings = 2 * kRings;
    const int bottom = static_cast<int>(s.vertices.size()) - 1;
    // Vertex 0 is the top pole, so the rings start at 1. The modulo closes each ring: at(1, 8) is
    // at(1, 0), vertex 9.
    auto at = [&](int ring, int k) { return 1 + ring * kSides + (k % kSides); };
    for (int k = 0; k < kSides; ++k) {
        s.indices.insert(s.indices.end(), {0, at(0, k), at(0, k + 1)});
        for (int ring = 0; ring + 1 < rings; ++ring)
            s.indices.insert(s.indices.end(), {at(ring, k), at(ring + 1, k), at(ring + 1, k + 1), at(ring, k), at(ring + 1, k + 1), at(ring, k + 1)});
        s.indices.insert(s.indices.end(), {bottom, at(rings - 1, k + 1), at(rings - 1, k)});
    }
    OrientOutward(s, Vec3(0));
    return s;
}

// Whether `go` or an ancestor up to `root` moves by itself (a body or an agent).
bool Moves(const GameObject& root, const GameObject& go) {
    // The walk ends after `root` itself has been tested: a body on `root` rules out all that is
    // below it, while one on an ancestor of `root` is not looked at.
    for (const SceneNode* n = &go.node(); n; n = n->parent()) {
        const GameObject* o = n->gameObject();
        if (o && (o->GetComponent<Rigidbody>() || o->GetComponent<NavAgent>())) return true;
        if (o == &root) break;
    }
    return false;
}

bool OnLayers(const GameObject& go, LayerMask layers) { return (LayerBit(go.layer()) & layers) != 0; }

void AddCollider(NavTriangles& out, const Collider& c) {
    const SceneNode& n = c.node();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // In the node's own frame, so a scaled and turned box is exactly where it is drawn.
        const Solid s = BoxSolid(box->center, box->size * 0.5f);
        out.Append(s.vertices, s.indices, n.localToWorld());
        return;
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        std::vector<int> idx(mesh->indices.begin(), mesh->indices.end());
        std::vector<Vec3> v = mesh->vertices;
        for (Vec3& p : v) p += mesh->center;
        out.Append(v, idx, n.localToWorld());
        return;
    }
    // Spheres and capsules keep their round shape whatever the scale, as the physics does.
    const ShapeDesc d = c.LocalShape();
    Solid s;
    // The height includes both caps: height 2 with radius 0.5 leaves a straight half of 0.5. A
    // height below two radii is clamped to 0 and gives a sphere.
    if (d.type == ShapeType::Sphere) s = CapsuleSolid(d.radius, 0);
    else if (d.type == ShapeType::Capsule) s = CapsuleSolid(d.radius, std::max(0.f, d.height * 0.5f - d.radius));
    else return;
    // Scale moves the centre through TransformPoint but is kept out of the matrix, which holds
    // only a translation and a rotation.
    const Mat4 pose = glm::translate(Mat4(1.f), n.TransformPoint(c.center)) * glm::mat4_cast(n.rotation());
    out.Append(s.vertices, s.indices, pose);
}

void AddRenderer(NavTriangles& out, const MeshRenderer& r) {
    const auto& mesh = r.mesh();
    if (!mesh || mesh->triangleCount() == 0) return;
    // One bad index discards the whole mesh, whereas Append would drop only the triangle that uses
    // it.
    std::vector<int> idx;
    idx.reserve(mesh->indices.size());
    for (uint32_t i : mesh->indices) {
        if (i >= mesh->positions.size()) return;  // a broken mesh adds nothing
        idx.push_back(static_cast<int>(i));
    }
    out.Append(mesh->positions, idx, r.node().localToWorld());
}

}  // namespace

void NavTriangles::Append(const std::vector<Vec3>& local, const std::vector<int>& idx, const Mat4& toWorld) {
    // Indices in `idx` count from 0 within `local`, so they are shifted past the vertices already
    // stored: with 8 of them, triangle 0, 1, 2 becomes 8, 9, 10.
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& p : local) vertices.push_back(Vec3(toWorld * Vec4(p, 1.f)));
    // A negative determinant, as from scale (-1, 1, 1), turns triangles inside out; swapping the
    // last two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        const int n = static_cast<int>(local.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        indices.push_back(base + a);
        indices.push_back(base + (mirrored ? c : b));
        indices.push_back(base + (mirrored ? b : c));
    }
}

NavTriangles CollectNavGeometry(const GameObject& root, NavGeometry kind, LayerMask layers) {
    NavTriangles out;
    // Each test excludes the opposite kind, so a value that is neither of the two gathers both.
    if (kind != NavGeometry::RenderMeshes) {
        for (const Collider* c : root.GetComponentsInChildren<Collider>()) {
            if (!c->enabled() || c->isTrigger || !OnLayers(*c->gameObject(), layers) || Moves(root, *c->gameObject())) continue;
            AddCollider(out, *c);
        }
    }
    if (kind != NavGeometry::Colliders) {
        for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
            if (!r->enabled() || !OnLayers(*r->gameObject(), layers) || Moves(root, *r->gameObject())) continue;
            AddRenderer(out, *r);
        }
    }
    return out;
}

}  // namespace tl
