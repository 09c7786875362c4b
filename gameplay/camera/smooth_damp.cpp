// SPDX-License-Identifier: MIT
#include "gameplay/camera/smooth_damp.h"

#include <algorithm>

namespace gameplay {

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x) that keeps the spring stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // Never pass the target.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace gameplay
