// SPDX-License-Identifier: MIT
#include "engine/physics/box_collider.h"

#include "engine/physics/plane_math.h"

namespace engine {

namespace {
// Turns a size into one four-cornered polygon around the local origin, which the base class's
// build() scales, places and gives to Box2D; a refused size is logged and the previous one stays
// in force.
bool valid(const glm::vec3& s) {
    return plane::finite(s) && s.x > 0.0f && s.y > 0.0f;
}
}  // namespace

BoxCollider::BoxCollider(const glm::vec3& size) {
    if (valid(size))
        size_ = size;
    else
        logRefusal("BoxCollider: size " + plane::text(size) + " refused; kept " + plane::text(size_));
}

void BoxCollider::setSize(const glm::vec3& s) {
    if (!valid(s)) return refuse("size " + plane::text(s) + " refused; kept " + plane::text(size_));
    size_ = s;
    shapeChanged();
}

void BoxCollider::pieces(std::vector<Piece>& out) const {
    Piece p;
    p.kind = Piece::Kind::Polygon;
    float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // Counter-clockwise from the lower left: a size of 2 by 1 starts at (-1, -0.5).
    corners_ = {{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
    p.points = corners_;
    out.push_back(p);
}

}  // namespace engine
