// SPDX-License-Identifier: MIT
#include "engine/physics/edge_chain_collider.h"

#include <box2d/b2_common.h>

#include "engine/physics/plane_math.h"

namespace engine {

// Holds a chain's vertices and hands them on as one piece. Both the constructor and setPoints run
// new points through problem first, where an empty text means accepted.
std::string EdgeChainCollider::problem(const std::vector<glm::vec2>& points, bool loop) {
    const std::size_t need = loop ? 3 : 2;
    if (points.size() < need)
        return std::to_string(points.size()) + " points (at least " + std::to_string(need) + " are needed)";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!plane::finite(points[i])) return "a point is not finite " + plane::text(points[i]);
        // Neighbours within twice Box2D's linear slop count as the same, not just exact
        // duplicates.
        if (i > 0 && glm::length(points[i] - points[i - 1]) <= 2.0f * b2_linearSlop)
            return "points " + std::to_string(i - 1) + " and " + std::to_string(i) + " are the same";
    }
    return {};
}

EdgeChainCollider::EdgeChainCollider(std::vector<glm::vec2> points, bool loop) {
    std::string why = problem(points, loop);
    // On refusal the members keep their defaults, a flat edge from x -0.5 to 0.5.
    if (why.empty())
        points_ = std::move(points), loop_ = loop;
    else
        logRefusal("EdgeChainCollider: points refused: " + why);
}

void EdgeChainCollider::setPoints(std::vector<glm::vec2> points, bool loop) {
    std::string why = problem(points, loop);
    if (!why.empty()) return refuse("points refused: " + why + "; kept the previous chain");
    points_ = std::move(points);
    loop_ = loop;
    // Comes last because a rebuild reads points_ and loop_ through pieces.
    shapeChanged();
}

void EdgeChainCollider::pieces(std::vector<Piece>& out) const {
    Piece p;
    p.kind = Piece::Kind::Chain;
    // A view into points_, stale once setPoints replaces the vector.
    p.points = points_;
    p.loop = loop_;
    out.push_back(p);
}

}  // namespace engine
