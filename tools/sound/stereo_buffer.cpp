// SPDX-License-Identifier: MIT
#include "tools/sound/stereo_buffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

StereoBuffer::Pan StereoBuffer::pan(float position) {
    // Maps -1..1 to an angle of 0..π/2, so the squared gains sum to one; the centre gives about
    // 0.707 on both sides.
    const float a = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    return {std::cos(a), std::sin(a)};
}

void StereoBuffer::mixIn(const StereoBuffer& o, float gain) {
    const std::size_t n = std::min(l_.size(), o.l_.size());
    for (std::size_t i = 0; i < n; ++i) {
        l_[i] += o.l_[i] * gain;
        r_[i] += o.r_[i] * gain;
    }
}

void StereoBuffer::foldTail(std::int64_t length) {
    if (length <= 0 || length >= frames()) return;
    const auto n = static_cast<std::size_t>(length);
    // Sources start at n and targets stay below it, so no sample is folded twice. The modulo
    // handles tails longer than the loop: with n = 4, frame 9 lands on frame 1.
    for (std::size_t i = n; i < l_.size(); ++i) {
        l_[i % n] += l_[i];
        r_[i % n] += r_[i];
    }
    l_.resize(n);
    r_.resize(n);
}

void StereoBuffer::scale(float g) {
    for (auto& v : l_) v *= g;
    for (auto& v : r_) v *= g;
}

float StereoBuffer::peak() const {
    float p = 0.0f;
    for (float v : l_) p = std::max(p, std::fabs(v));
    for (float v : r_) p = std::max(p, std::fabs(v));
    return p;
}

double StereoBuffer::rms() const {
    double s = 0.0;
    for (float v : l_) s += static_cast<double>(v) * v;
    for (float v : r_) s += static_cast<double>(v) * v;
    // The sum covers both channels, hence twice the frame count; an empty buffer returns 0 instead
    // of dividing by zero.
    return l_.empty() ? 0.0 : std::sqrt(s / (2.0 * static_cast<double>(l_.size())));
}

std::vector<float> StereoBuffer::interleaved() const {
    std::vector<float> out(l_.size() * 2);
    for (std::size_t i = 0; i < l_.size(); ++i) {
        out[2 * i] = l_[i];
        out[2 * i + 1] = r_[i];
    }
    return out;
}

}  // namespace soundgen
