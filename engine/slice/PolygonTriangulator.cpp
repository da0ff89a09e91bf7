/*
 * Turns loops of 2D points into triangle indices. TriangulateLoops first copies the points of
 * every loop into one array; from then on a loop is a list of indices into it, so the output needs
 * no mapping back. The sign of its area makes a loop an outline or a hole, and each hole goes to
 * one outline. Bridge then splices the holes into the outline one after another, which leaves a
 * single polygon with some points listed twice, and EarClip cuts that into triangles.
 */
#include "engine/slice/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tl {

namespace {

using Points = std::vector<Vec2>;

// Twice the signed area of triangle o, a, b: positive when it turns counter-clockwise, 0 when the
// points are in line. (0,0), (1,0), (0,1) gives 1. Coordinates are widened before subtracting, so
// the sign is not decided by float rounding.
double Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Shoelace sum: positive for counter-clockwise loops, negative for clockwise ones. The unit square
// taken counter-clockwise gives 1.
double SignedArea(const Points& pts, const std::vector<uint32_t>& loop) {
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2& a = pts[loop[i]];
        const Vec2& b = pts[loop[(i + 1) % loop.size()]];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area * 0.5;
}

bool InsideLoop(const Points& pts, const std::vector<uint32_t>& loop, const Vec2& p) {
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2& a = pts[loop[i]];
        const Vec2& b = pts[loop[j]];
        // Counts the edges crossed by a ray from p towards +x; an odd count means inside. The two
        // `>` tests must differ, so a level edge is never counted and the division never has a
        // zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Whether segments pq and rs cross at a point inside both (touching ends do not count).
bool ProperlyCross(const Vec2& p, const Vec2& q, const Vec2& r, const Vec2& s) {
    const double d1 = Cross(p, q, r), d2 = Cross(p, q, s);
    const double d3 = Cross(r, s, p), d4 = Cross(r, s, q);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SegmentCrossesLoop(const Points& pts, const std::vector<uint32_t>& loop, const Vec2& a, const Vec2& b) {
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2& p = pts[loop[i]];
        const Vec2& q = pts[loop[(i + 1) % loop.size()]];
        // Ends are compared by position, not index, because a bridged polygon lists the same point
        // under two entries.
        if (p == a || p == b || q == a || q == b) continue;
        if (ProperlyCross(a, b, p, q)) return true;
    }
    return false;
}

// Whether direction `dir` from corner `v` (between prev and next, interior on the left of a
// counter-clockwise polygon) points into the polygon.
bool InWedge(const Vec2& prev, const Vec2& v, const Vec2& next, const Vec2& target) {
    const bool convex = Cross(prev, v, next) >= 0;
    const double toPrev = Cross(v, target, prev);  // > 0: prev on the left of v->target
    const double toNext = Cross(v, next, target);  // > 0: target on the left of v->next
    // At a convex corner the target must be left of both edges, at a reflex one left of either.
    // With prev (0,1), v (0,0), next (1,0), target (1,1) passes and (-1,1) fails on toPrev.
    if (convex) return toNext > 0 && toPrev > 0;
    return toNext > 0 || toPrev > 0;
}

// Joins `hole` (clockwise) into `polygon` (counter-clockwise) through a bridge from the hole's
// rightmost point to the nearest polygon vertex it sees without crossing anything.
void Bridge(const Points& pts, std::vector<uint32_t>& polygon, const std::vector<uint32_t>& hole,
            const std::vector<std::vector<uint32_t>>& otherHoles) {
    size_t mi = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (pts[hole[i]].x > pts[hole[mi]].x) mi = i;
    const Vec2 m = pts[hole[mi]];
    std::vector<size_t> order(polygon.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto dist = [&](size_t i) {
        const Vec2 d = pts[polygon[i]] - m;
        return glm::dot(d, d);
    };
    // Nearest first, so the search below can stop at the first vertex that passes.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dist(a) < dist(b); });
    // Stays the choice when no vertex passes the tests, so the hole is joined in any case.
    size_t chosen = order.front();
    for (size_t i : order) {
        const Vec2& v = pts[polygon[i]];
        const Vec2& prev = pts[polygon[(i + polygon.size() - 1) % polygon.size()]];
        const Vec2& next = pts[polygon[(i + 1) % polygon.size()]];
        // After an earlier bridge a point can stand in the polygon twice; the wedge test picks the
        // copy whose corner opens towards this hole.
        if (!InWedge(prev, v, next, m)) continue;
        if (SegmentCrossesLoop(pts, polygon, v, m) || SegmentCrossesLoop(pts, hole, v, m)) continue;
        bool blocked = false;
        // Holes joined earlier are already part of `polygon`; these are the ones still waiting.
        for (const auto& other : otherHoles)
            if (SegmentCrossesLoop(pts, other, v, m)) { blocked = true; break; }
        if (blocked) continue;
        chosen = i;
        break;
    }
    std::vector<uint32_t> joined(polygon.begin(), polygon.begin() + static_cast<long>(chosen) + 1);
    // `<=` repeats the hole's starting point, which closes the hole before the way back over the
    // bridge. Polygon 0 1 2 3 with hole 4 5 6 7, mi 1 and chosen 2 becomes 0 1 2 5 6 7 4 5 2 3:
    // two entries more than the points joined.
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(mi + k) % hole.size()]);
    joined.push_back(polygon[chosen]);
    joined.insert(joined.end(), polygon.begin() + static_cast<long>(chosen) + 1, polygon.end());
    polygon = std::move(joined);
}

// Expects a counter-clockwise triangle; a point on its border counts as inside.
bool InTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Each pass removes one corner and emits one triangle, so n entries give n - 2 triangles. After
// every cut the search starts again at strictness 0.
void EarClip(const Points& pts, std::vector<uint32_t> poly, std::vector<uint32_t>& out) {
    // Strictness 0: a convex corner with nothing inside; 1: any corner that is not reflex; 2:
    // any corner (only reached on self-touching input, so the loop always ends).
    while (poly.size() > 3) {
        bool clipped = false;
        for (int strictness = 0; strictness < 3 && !clipped; ++strictness) {
            for (size_t i = 0; i < poly.size(); ++i) {
                const size_t ip = (i + poly.size() - 1) % poly.size(), in = (i + 1) % poly.size();
                const Vec2& a = pts[poly[ip]];
                const Vec2& b = pts[poly[i]];
                const Vec2& c = pts[poly[in]];
                const double turn = Cross(a, b, c);
                // Straight corners (turn 0) wait for strictness 1, where they are emitted as flat
                // triangles, so their points stay in the triangulation.
                if (strictness < 2 && (strictness == 0 ? turn <= 0 : turn < 0)) continue;
                if (strictness == 0) {
                    bool empty = true;
                    for (size_t k = 0; k < poly.size() && empty; ++k) {
                        const Vec2& p = pts[poly[k]];
                        // Compared by position: the second copy of a bridged corner would
                        // otherwise block its own ear.
                        if (p == a || p == b || p == c) continue;
                        if (InTriangle(a, b, c, p)) empty = false;
                    }
                    if (!empty) continue;
                }
                out.insert(out.end(), {poly[ip], poly[i], poly[in]});
                poly.erase(poly.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
        }
    }
    if (poly.size() == 3) out.insert(out.end(), {poly[0], poly[1], poly[2]});
}

}  // namespace

std::vector<uint32_t> TriangulateLoops(const std::vector<std::vector<Vec2>>& loops) {
    Points pts;
    std::vector<std::vector<uint32_t>> outlines, holes;
    std::vector<double> outlineAreas;
    for (const auto& loop : loops) {
        std::vector<uint32_t> ids(loop.size());
        for (size_t i = 0; i < loop.size(); ++i) {
            ids[i] = static_cast<uint32_t>(pts.size());
            pts.push_back(loop[i]);
        }
        // The points are already in `pts`, so skipping a loop does not shift later indices: after
        // a loop of 2 points the next one still starts at 2.
        if (ids.size() < 3) continue;
        const double area = SignedArea(pts, ids);
        if (area > 0) {
            outlines.push_back(std::move(ids));
            outlineAreas.push_back(area);
        } else if (area < 0) {
            holes.push_back(std::move(ids));
        }
    }
    // Each hole belongs to the smallest outline around it.
    std::vector<std::vector<std::vector<uint32_t>>> holesOf(outlines.size());
    for (auto& hole : holes) {
        int best = -1;
        // A hole in an island lies inside the island and the outer outline too; the smaller area
        // picks the island. Only the hole's first point is tested, so loops must not cross each
        // other.
        for (size_t o = 0; o < outlines.size(); ++o)
            if (InsideLoop(pts, outlines[o], pts[hole[0]]) && (best < 0 || outlineAreas[o] < outlineAreas[static_cast<size_t>(best)]))
                best = static_cast<int>(o);
        if (best >= 0) holesOf[static_cast<size_t>(best)].push_back(std::move(hole));
    }
    std::vector<uint32_t> out;
    for (size_t o = 0; o < outlines.size(); ++o) {
        auto& own = holesOf[o];
        auto maxX = [&](const std::vector<uint32_t>& h) {
            float x = pts[h[0]].x;
            for (uint32_t id : h) x = std::max(x, pts[id].x);
            return x;
        };
        // Rightmost hole first, by the same point Bridge starts from; once joined, its vertices
        // can carry the bridges of the holes after it.
        std::sort(own.begin(), own.end(), [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
        std::vector<uint32_t> polygon = outlines[o];
        for (size_t h = 0; h < own.size(); ++h) {
            const std::vector<std::vector<uint32_t>> rest(own.begin() + static_cast<long>(h) + 1, own.end());
            Bridge(pts, polygon, own[h], rest);
        }
        EarClip(pts, std::move(polygon), out);
    }
    return out;
}

}  // namespace tl
