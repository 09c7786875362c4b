// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box in world or model space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool valid = false;

    static Bounds fromCenterExtents(const glm::vec3& c, const glm::vec3& e) { return {c - e, c + e, true}; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    void encapsulate(const glm::vec3& p) {
        if (!valid) {
            min = max = p;
            valid = true;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void encapsulate(const Bounds& b) {
        if (!b.valid) return;
        encapsulate(b.min);
        encapsulate(b.max);
    }
    /// The box that holds this box after the affine transform `m`.
    Bounds transformed(const glm::mat4& m) const {
        if (!valid) return {};
        glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
        glm::vec3 e = extents();
        glm::mat3 a(m);
        glm::vec3 r = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
        return fromCenterExtents(c, r);
    }
};

}  // namespace engine
