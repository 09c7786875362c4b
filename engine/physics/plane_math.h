// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/b2_math.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine::plane {

// The physics plane is the world's x–y plane; z is depth for looks only. A 3D rotation maps onto
// the plane through its twist about z, so that turning an object about y (facing left or right)
// leaves its physics shape alone.

inline bool finite(float v) {
    return std::isfinite(v);
}
inline bool finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool finite(const glm::quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

/// Angle in radians of the rotation's twist about the z axis.
inline float twistAngle(const glm::quat& q) {
    if (std::fabs(q.z) < 1e-9f && std::fabs(q.w) < 1e-9f) return 0.0f;
    return 2.0f * std::atan2(q.z, q.w);
}

/// `q` with its twist about z replaced by `angle` radians (the rest of the rotation is kept).
inline glm::quat withTwist(const glm::quat& q, float angle) {
    float old = twistAngle(q);
    glm::quat swing = glm::angleAxis(-old, glm::vec3(0, 0, 1)) * q;
    return glm::normalize(glm::angleAxis(angle, glm::vec3(0, 0, 1)) * swing);
}

inline float wrapAngle(float a) {
    constexpr float kPi = 3.14159265358979f;
    while (a > kPi) a -= 2.0f * kPi;
    while (a < -kPi) a += 2.0f * kPi;
    return a;
}

inline b2Vec2 toB2(const glm::vec2& v) {
    return b2Vec2(v.x, v.y);
}
inline b2Vec2 toB2(const glm::vec3& v) {
    return b2Vec2(v.x, v.y);
}
inline glm::vec2 toGlm(const b2Vec2& v) {
    return glm::vec2(v.x, v.y);
}
inline glm::vec3 toGlm3(const b2Vec2& v, float z = 0.0f) {
    return glm::vec3(v.x, v.y, z);
}

// Appended piece by piece: GCC 12 at -O3 warns wrongly about `"(" + std::string`.
inline std::string text(const glm::vec3& v) {
    std::string s("(");
    s.append(std::to_string(v.x))
        .append(", ")
        .append(std::to_string(v.y))
        .append(", ")
        .append(std::to_string(v.z));
    return s.append(")");
}
inline std::string text(const glm::vec2& v) {
    std::string s("(");
    s.append(std::to_string(v.x)).append(", ").append(std::to_string(v.y));
    return s.append(")");
}

}  // namespace engine::plane
