// SPDX-License-Identifier: MIT
#include "engine/render/frustum.h"

namespace engine {

// Extracts six inward-facing planes from a matrix and tests boxes against them. glm indexes
// columns first, so each r vector gathers a row; unit normals make plane values true distances.
Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::intersects(const Bounds& b) const {
    if (!b.valid) return false;
    const glm::vec3 c = b.center(), e = b.extents();
    for (const auto& p : planes_) {
        const glm::vec3 n(p);
        // The box's reach along the normal; a centre further out than this puts the whole box
        // outside.
        const float r = glm::dot(glm::abs(n), e);
        if (glm::dot(n, c) + p.w < -r) return false;
    }
    return true;
}

}  // namespace engine
