// SPDX-License-Identifier: MIT
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Advances a scaled and an unscaled clock once a frame and pays the scaled time out in fixed
// physics steps. beginFrame() fills the accumulator, and takeFixedStep() is then called until it
// returns false.
void Time::setTimeScale(float s) {
    if (!std::isfinite(s) || s < 0.0f) {
        Log::error("time scale must be a finite number >= 0, got " + std::to_string(s));
        return;
    }
    scale_ = s;
}

void Time::beginFrame(double realSeconds) {
    double real = deterministic_ ? kDeterministicFrame : std::clamp(realSeconds, 0.0, kMaxFrame);
    ++frame_;
    unscaledDelta_ = real;
    unscaledTime_ += real;
    delta_ = real * scale_;
    time_ += delta_;
    fixedAccumulator_ += delta_;
}

bool Time::takeFixedStep() {
    // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    if (fixedAccumulator_ + 1e-9 < kFixedStep) return false;
    fixedAccumulator_ -= kFixedStep;
    // The tolerance can let a step through a hair early, which would leave a tiny negative rest.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    return true;
}

}  // namespace engine
