// SPDX-License-Identifier: MIT
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace engine {

// Lays down the control points, then measures the curve so that at() can look positions up by
// length. arc_ ends with segments * res_ + 1 entries: a start and 3 points at resolution 10 give
// 31. With no points only the start remains and the length is 0.
void CatmullRomPath::build(const glm::vec3& start, std::span<const glm::vec3> points, int resolution,
                           const glm::vec3& offset) {
    res_ = std::max(1, resolution);
    pts_.clear();
    pts_.push_back(start);
    for (const glm::vec3& p : points) pts_.push_back(p + offset);
    arc_.clear();
    arc_.push_back(0.0f);
    const int segments = static_cast<int>(pts_.size()) - 1;
    glm::vec3 prev = start;
    for (int seg = 0; seg < segments; ++seg) {
        for (int k = 1; k <= res_; ++k) {
            glm::vec3 p = onSegment(seg, static_cast<float>(k) / static_cast<float>(res_));
            arc_.push_back(arc_.back() + glm::distance(prev, p));
            prev = p;
        }
    }
}

// Needs 0 <= segment < last. At s = 0 the formula gives p1 and at s = 1 it gives p2, so
// neighbouring segments meet at their shared point.
glm::vec3 CatmullRomPath::onSegment(int segment, float s) const {
    // Uniform Catmull-Rom; the end points are doubled so the curve starts and ends on them.
    const int last = static_cast<int>(pts_.size()) - 1;
    const glm::vec3& p0 = pts_[static_cast<std::size_t>(std::max(segment - 1, 0))];
    const glm::vec3& p1 = pts_[static_cast<std::size_t>(segment)];
    const glm::vec3& p2 = pts_[static_cast<std::size_t>(std::min(segment + 1, last))];
    const glm::vec3& p3 = pts_[static_cast<std::size_t>(std::min(segment + 2, last))];
    const float s2 = s * s, s3 = s2 * s;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

glm::vec3 CatmullRomPath::at(float u) const {
    if (pts_.empty()) return glm::vec3(0.0f);
    // Written as a negated test so that NaN also returns the start.
    if (pts_.size() == 1 || !(u > 0.0f)) return pts_.front();
    if (u >= 1.0f) return pts_.back();
    const float total = length();
    // All samples coincide, so there is no length to divide up.
    if (total <= 0.0f) return pts_.back();
    const float d = u * total;
    // First sample at or beyond d; the wanted point lies between it and the one before.
    auto it = std::lower_bound(arc_.begin(), arc_.end(), d);
    // Keeps k - 1 a valid index.
    std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - arc_.begin()));
    k = std::min(k, arc_.size() - 1);
    const float a = arc_[k - 1], b = arc_[k];
    const float frac = b > a ? (d - a) / (b - a) : 0.0f;
    // Halfway between samples 5 and 6 at res_ 4 this is 5.5 / 4 = 1.375: segment 1, s = 0.375.
    const float param = (static_cast<float>(k - 1) + frac) / static_cast<float>(res_);  // in segments
    // If rounding brings param up to the segment count, the last segment is used with s = 1.
    int segment = std::min(static_cast<int>(param), static_cast<int>(pts_.size()) - 2);
    return onSegment(segment, param - static_cast<float>(segment));
}

}  // namespace engine
