// SPDX-License-Identifier: MIT
#include "tools/sound/svf.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Svf::Svf(Mode mode, double cutoff, double q, double rate) : mode_(mode), rate_(rate) {
    set(cutoff, q);
}

// Recomputes the coefficients and leaves ic1_ and ic2_ alone, so a sweep carries on from the
// current filter state.
void Svf::set(double cutoff, double q) {
    // Staying under half the rate keeps the tangent finite; at 44100 Hz the ceiling is 21609 Hz.
    cutoff = std::clamp(cutoff, 10.0, rate_ * 0.49);
    g_ = std::tan(3.141592653589793 * cutoff / rate_);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Svf::process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states advance in every mode, so setMode can switch outputs mid-stream.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::Low:
            return static_cast<float>(v2);
        case Mode::Band:
            return static_cast<float>(v1);
        case Mode::High:
            return static_cast<float>(x - k_ * v1 - v2);
    }
    return static_cast<float>(v2);
}

}  // namespace soundgen
