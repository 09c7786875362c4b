// SPDX-License-Identifier: MIT
#include "engine/physics/polygon_2d.h"

#include <algorithm>

namespace engine {

namespace {
// Tests plane outlines and cuts them into triangles. Apart from the area, the work rests on one
// signed value, positive when three points turn counter-clockwise, negative when clockwise and
// zero when they lie on a line. Convexity compares those signs around the outline, the edge test
// uses them to tell sides, and ear clipping uses them to find corners it may cut off.
// Triangulation expects an outline without crossing edges and does not check for that itself.
float cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
bool segmentsCross(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& q1, const glm::vec2& q2) {
    float d1 = cross(q1, q2, p1), d2 = cross(q1, q2, p2), d3 = cross(p1, p2, q1), d4 = cross(p1, p2, q2);
    // Each segment must have its ends on strictly opposite sides of the other. For (0,0)-(2,2)
    // against (0,2)-(2,0) the values are -4, 4, 4, -4, so they cross. An end lying on the other
    // segment gives a zero and falls to the test below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto on = [](const glm::vec2& a, const glm::vec2& b, const glm::vec2& p, float d) {
        return d == 0.0f && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
               std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
    };
    return on(q1, q2, p1, d1) || on(q1, q2, p2, d2) || on(p1, p2, q1, d3) || on(p1, p2, q2, d4);
}
bool inTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}
}  // namespace

float Polygon2D::signedArea(const std::vector<glm::vec2>& v) {
    float a = 0.0f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::vec2& p = v[i];
        const glm::vec2& q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

bool Polygon2D::isConvex(const std::vector<glm::vec2>& v) {
    if (v.size() < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        float c = cross(v[i], v[(i + 1) % v.size()], v[(i + 2) % v.size()]);
        // Flat corners give no sign and are skipped; if all are flat, sign stays 0 and the result
        // is false. A star that crosses itself can also turn one way throughout, so the outline
        // must be simple for the answer to mean convex.
        if (c == 0.0f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

bool Polygon2D::isSimple(const std::vector<glm::vec2>& v) {
    const std::size_t n = v.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (segmentsCross(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) return false;
        }
    }
    return true;
}

bool Polygon2D::triangulate(const std::vector<glm::vec2>& points, std::vector<std::vector<glm::vec2>>& out) {
    std::vector<glm::vec2> v = points;
    if (v.size() < 3) return false;
    // The ear test and inTriangle both need counter-clockwise order.
    if (signedArea(v) < 0.0f) std::reverse(v.begin(), v.end());
    std::vector<std::size_t> idx(v.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::size_t guard = 0;
    while (idx.size() > 3 && guard < points.size() * points.size()) {
        ++guard;
        bool clipped = false;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const glm::vec2& a = v[idx[(k + idx.size() - 1) % idx.size()]];
            const glm::vec2& b = v[idx[k]];
            const glm::vec2& c = v[idx[(k + 1) % idx.size()]];
            if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner: no ear
            bool empty = true;
            for (std::size_t m = 0; m < idx.size() && empty; ++m) {
                const glm::vec2& p = v[idx[m]];
                // Compared by address, which holds because v is not changed while ears are cut;
                // idx alone shrinks.
                if (&p == &a || &p == &b || &p == &c) continue;
                if (inTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            // Cutting b off makes a and c neighbours, so n corners take n - 3 rounds and leave one
            // last triangle.
            idx.erase(idx.begin() + static_cast<long>(k));
            clipped = true;
            break;
        }
        // Triangles found so far stay in out, so a caller must drop them on failure.
        if (!clipped) return false;
    }
    if (idx.size() == 3) {
        const glm::vec2 &a = v[idx[0]], &b = v[idx[1]], &c = v[idx[2]];
        if (cross(a, b, c) > 1e-9f) out.push_back({a, b, c});
    }
    return !out.empty();
}

}  // namespace engine
