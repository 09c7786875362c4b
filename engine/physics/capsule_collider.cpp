// SPDX-License-Identifier: MIT
#include "engine/physics/capsule_collider.h"

#include "engine/physics/plane_math.h"

namespace engine {

namespace {
// Describes a capsule to the base class's build() as two end circles and a polygon between them,
// or as a lone circle when it is too short for a middle. Radius and height are checked together,
// so one bad value refuses both.
bool valid(float r, float h) {
    return plane::finite(r) && plane::finite(h) && r > 0.0f && h > 0.0f;
}
std::string text(float r, float h) {
    return "radius " + std::to_string(r) + ", height " + std::to_string(h);
}
}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height) {
    if (valid(radius, height))
        radius_ = radius, height_ = height;
    else
        logRefusal("CapsuleCollider: " + text(radius, height) + " refused");
}

void CapsuleCollider::setSize(float radius, float height) {
    if (!valid(radius, height))
        return refuse(text(radius, height) + " refused; kept " + text(radius_, height_));
    radius_ = radius;
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Direction d) {
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider::pieces(std::vector<Piece>& out) const {
    const bool alongY = direction_ == Direction::Y;
    // Distance from the centre to each end's circle centre: height 2 and radius 0.5 give 0.5. It
    // is negative when the height is below twice the radius.
    const float half = height_ * 0.5f - radius_;
    Piece end;
    end.kind = Piece::Kind::Circle;
    end.radius = radius_;
    // The radius scales with the axis across the capsule, so stretching its length does not fatten
    // the ends.
    end.radiusAxis = alongY ? 0 : 1;
    if (half < 0.005f) {
        out.push_back(end);
        return;
    }
    end.center = alongY ? glm::vec2(0.0f, -half) : glm::vec2(-half, 0.0f);
    out.push_back(end);
    end.center = -end.center;
    out.push_back(end);
    // The middle is a hair narrower than the ends, so that only the round ends meet step edges.
    Piece mid;
    mid.kind = Piece::Kind::Polygon;
    float w = radius_ * 0.98f;
    float hx = alongY ? w : half, hy = alongY ? half : w;
    mid_ = {{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
    mid.points = mid_;
    out.push_back(mid);
}

}  // namespace engine
