// SPDX-License-Identifier: MIT
#include "engine/physics/circle_collider.h"

#include "engine/physics/plane_math.h"

namespace engine {

namespace {
// Offers one circle of the stored radius, which the base class's build() scales and turns into a
// fixture. A refused radius is logged and leaves the old value and the existing shape alone,
// without a rebuild.
bool valid(float r) {
    return plane::finite(r) && r > 0.0f;
}
}  // namespace

CircleCollider::CircleCollider(float radius) {
    if (valid(radius))
        radius_ = radius;
    else
        logRefusal("CircleCollider: radius " + std::to_string(radius) + " refused");
}

void CircleCollider::setRadius(float r) {
    if (!valid(r)) return refuse("radius " + std::to_string(r) + " refused; kept " + std::to_string(radius_));
    radius_ = r;
    shapeChanged();
}

void CircleCollider::pieces(std::vector<Piece>& out) const {
    Piece p;
    p.kind = Piece::Kind::Circle;
    p.radius = radius_;
    out.push_back(std::move(p));
}

}  // namespace engine
