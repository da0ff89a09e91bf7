/*
 * Answers mesh queries by asking each surface in the current engine's registry and keeping the
 * nearest result; on equal distances the earlier surface wins.
 */
#include "engine/nav/NavMesh.h"

#include <limits>
#include "engine/nav/NavRegistry.h"
#include "engine/nav/NavSurface.h"

namespace tl {

NavSettings& NavMesh::Settings() { return NavRegistry::Get().settings; }

bool NavMesh::SamplePosition(const Vec3& p, float maxDistance, NavHit* hit) {
    NavHit best;
    best.distance = std::numeric_limits<float>::max();
    for (NavSurface* s : NavRegistry::Get().surfaces) {
        NavHit h;
        if (s->SamplePosition(p, maxDistance, &h) && h.distance < best.distance) best = h;
    }
    if (!best.hit) return false;
    if (hit) *hit = best;
    return true;
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavHit* hit) {
    NavSurface* nearest = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (NavSurface* s : NavRegistry::Get().surfaces) {
        NavHit h;
        // Picks the surface by its distance to the start alone, not by where the ray leads. With
        // floors at heights 0 and 3, a start at 1.8 is 1.2 from the upper one, so the ray runs
        // there.
        if (s->SamplePosition(from, kRayStartReachVertical, &h) && h.distance < bestDistance) {
            nearest = s;
            bestDistance = h.distance;
        }
    }
    if (!nearest) {
        if (hit) *hit = NavHit{from, Vec3(0), 0, true};
        return true;
    }
    return nearest->Raycast(from, to, hit);
}

std::vector<NavSurface*> NavMesh::Surfaces() { return NavRegistry::Get().surfaces; }

}  // namespace tl
