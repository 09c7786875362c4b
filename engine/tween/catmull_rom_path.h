// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

/// A Catmull-Rom curve through a list of points, walked at even speed: positions are looked up
/// by the fraction of the curve's length, from a table of `resolution` samples per segment.
/// Rebuilding keeps the storage, so a pooled tween reuses it without allocating.
class CatmullRomPath {
  public:
    /// The curve starts at `start` and passes through every point in order. Resolution is the
    /// number of straight samples per segment used to measure length (at least 1).
    void build(const glm::vec3& start, std::span<const glm::vec3> points, int resolution,
               const glm::vec3& offset);
    /// The point at `u` (0..1) of the curve's length; the start and the last point at the ends.
    glm::vec3 at(float u) const;
    float length() const { return arc_.empty() ? 0.0f : arc_.back(); }
    int pointCount() const { return static_cast<int>(pts_.size()); }
    const glm::vec3& point(int i) const { return pts_.at(static_cast<std::size_t>(i)); }

  private:
    glm::vec3 onSegment(int segment, float s) const;

    std::vector<glm::vec3> pts_;
    std::vector<float> arc_;  ///< cumulated length at each sample; sample k is at k / res_ of the segments
    int res_ = 1;
};

}  // namespace engine
