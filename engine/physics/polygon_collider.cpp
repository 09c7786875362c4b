// SPDX-License-Identifier: MIT
#include "engine/physics/polygon_collider.h"

#include <box2d/b2_common.h>

#include <cmath>

#include "engine/physics/plane_math.h"
#include "engine/physics/polygon_2d.h"

namespace engine {

// Checks an outline before it is taken and turns the accepted one into convex pieces for the
// collider base. Refused points never replace points_, so the outline in use has at least three
// finite corners, some area and no crossing edges. A small convex outline is handed over whole,
// others as triangles kept in triangles_ until the points change.
std::string PolygonCollider::problem(const std::vector<glm::vec2>& points) {
    if (points.size() < 3) return std::to_string(points.size()) + " points (at least 3 are needed)";
    for (const auto& p : points)
        if (!plane::finite(p)) return "a point is not finite " + plane::text(p);
    if (std::fabs(Polygon2D::signedArea(points)) < 1e-6f) return "the outline has no area";
    if (!Polygon2D::isSimple(points)) return "edges of the outline cross";
    return {};
}

// Refused points leave the default square of side 1 in place.
PolygonCollider::PolygonCollider(std::vector<glm::vec2> points) {
    std::string why = problem(points);
    if (why.empty())
        points_ = std::move(points);
    else
        logRefusal("PolygonCollider: points refused: " + why);
}

void PolygonCollider::setPoints(std::vector<glm::vec2> points) {
    std::string why = problem(points);
    if (!why.empty()) return refuse("points refused: " + why + "; kept the previous outline");
    points_ = std::move(points);
    // An emptied cache makes pieces split the new outline when it needs splitting.
    triangles_.clear();
    shapeChanged();
}

void PolygonCollider::pieces(std::vector<Piece>& out) const {
    if (Polygon2D::isConvex(points_) && points_.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
        Piece p;
        p.kind = Piece::Kind::Polygon;
        p.points = points_;
        out.push_back(p);
        return;
    }
    // Split once per outline: hazards switch their shapes on and off, and a rebuild must not
    // allocate.
    if (triangles_.empty() && !Polygon2D::triangulate(points_, triangles_)) {
        // A failed split may have added some triangles; clearing them keeps an incomplete set from
        // being taken for the finished cache next time.
        triangles_.clear();
        refuse("the outline could not be split into triangles; no shape made");
        return;
    }
    for (const auto& t : triangles_) {
        Piece p;
        p.kind = Piece::Kind::Polygon;
        p.points = t;
        out.push_back(p);
    }
}

}  // namespace engine
