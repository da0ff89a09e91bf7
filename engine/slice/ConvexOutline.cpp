#include "engine/slice/ConvexOutline.h"

#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tl {

namespace {

// Points about evenly spread over the unit sphere (a Fibonacci spiral).
Vec3 SpreadDirection(int i, int count) {
    const float golden = 2.39996323f;  // radians: the golden angle
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float r = std::sqrt(std::max(0.f, 1 - y * y));
    const float a = golden * static_cast<float>(i);
    return {r * std::cos(a), y, r * std::sin(a)};
}

}  // namespace

ConvexOutline RoughConvexHull(const std::vector<Vec3>& points, int directions) {
    ConvexOutline out;
    if (points.empty()) return out;
    const int count = std::clamp(directions, 4, 1024);
    // One pass over the points, each direction keeping its farthest (the inner loop over the
    // directions' separate x, y, z runs vectorised).
    std::vector<float> dx(static_cast<size_t>(count)), dy(dx.size()), dz(dx.size());
    for (int d = 0; d < count; ++d) {
        const Vec3 dir = SpreadDirection(d, count);
        dx[static_cast<size_t>(d)] = dir.x;
        dy[static_cast<size_t>(d)] = dir.y;
        dz[static_cast<size_t>(d)] = dir.z;
    }
    std::vector<float> bestDot(dx.size(), -std::numeric_limits<float>::max());
    std::vector<uint32_t> chosen(dx.size(), 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const float px = points[i].x, py = points[i].y, pz = points[i].z;
        const auto index = static_cast<uint32_t>(i);
        for (size_t d = 0; d < dx.size(); ++d) {
            const float dot = px * dx[d] + py * dy[d] + pz * dz[d];
            const bool better = dot > bestDot[d];
            bestDot[d] = better ? dot : bestDot[d];
            chosen[d] = better ? index : chosen[d];
        }
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<float> coords;
    coords.reserve(chosen.size() * 3);
    for (uint32_t i : chosen) coords.insert(coords.end(), {points[i].x, points[i].y, points[i].z});

    btConvexHullComputer hull;
    hull.compute(coords.data(), 3 * static_cast<int>(sizeof(float)), static_cast<int>(chosen.size()), 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i)
        out.vertices.push_back({static_cast<float>(hull.vertices[i].x()), static_cast<float>(hull.vertices[i].y()),
                                static_cast<float>(hull.vertices[i].z())});
    // Each face is a flat polygon, its edges counter-clockwise seen from outside: a fan.
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const int a = first->getSourceVertex();
        int b = first->getTargetVertex();
        for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace(); e != first; e = e->getNextEdgeOfFace()) {
            const int c = e->getTargetVertex();
            if (c == a) break;
            out.indices.insert(out.indices.end(), {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
            b = c;
        }
    }
    if (out.indices.empty()) {  // too few for a face: the points as they are
        out.vertices.clear();
        for (uint32_t i : chosen) out.vertices.push_back(points[i]);
    }
    return out;
}

}  // namespace tl
