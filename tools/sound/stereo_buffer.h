// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

/// Two channels of float samples being built up. Writes outside the buffer are ignored, so a
/// voice that overruns the end (or starts before it) needs no bounds checks of its own.
class StereoBuffer {
  public:
    explicit StereoBuffer(std::int64_t frames = 0) : l_(static_cast<std::size_t>(frames)), r_(l_.size()) {}
    std::int64_t frames() const { return static_cast<std::int64_t>(l_.size()); }
    void add(std::int64_t i, float left, float right) {
        if (i < 0 || i >= frames()) return;
        l_[static_cast<std::size_t>(i)] += left;
        r_[static_cast<std::size_t>(i)] += right;
    }
    /// Equal-power gains for a pan position (-1 left … 1 right).
    struct Pan {
        float left, right;
    };
    static Pan pan(float position);
    void addPanned(std::int64_t i, float v, Pan p) { add(i, v * p.left, v * p.right); }
    void mixIn(const StereoBuffer& other, float gain);
    /// Folds everything after `length` frames back onto the start and cuts the buffer there:
    /// the tails of the last notes then ring on under the first ones, so the loop has no seam.
    void foldTail(std::int64_t length);
    void scale(float g);
    float peak() const;
    double rms() const;

    std::vector<float>& left() { return l_; }
    std::vector<float>& right() { return r_; }
    const std::vector<float>& left() const { return l_; }
    const std::vector<float>& right() const { return r_; }
    /// Interleaved L R L R …
    std::vector<float> interleaved() const;

  private:
    std::vector<float> l_, r_;
};

}  // namespace soundgen
