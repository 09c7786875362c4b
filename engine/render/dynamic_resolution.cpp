// SPDX-License-Identifier: MIT
#include "engine/render/dynamic_resolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DynamicResolution::configure(double budgetSeconds, float maxScale, float minScale) {
    budget_ = budgetSeconds > 0.0 ? budgetSeconds : 1.0 / 60.0;
    max_ = std::clamp(maxScale, 0.1f, 1.0f);
    min_ = std::clamp(minScale, 0.1f, max_);
    reset();
}

void DynamicResolution::reset() {
    scale_ = max_;
    sum_ = 0.0;
    frames_ = settle_ = roomWindows_ = 0;
}

float DynamicResolution::addFrame(double workSeconds) {
    if (!std::isfinite(workSeconds) || workSeconds < 0.0) return scale_;
    if (settle_ > 0) {
        // The frames right after a change still show the old size's cost.
        --settle_;
        return scale_;
    }
    sum_ += std::min(workSeconds, budget_ * 4.0);  // a hitch counts, but cannot dominate
    if (++frames_ < kWindow) return scale_;
    const double mean = sum_ / frames_;
    sum_ = 0.0, frames_ = 0;
    if (mean > budget_ * kLate && scale_ > min_) {
        scale_ = std::max(min_, scale_ - kStep);
        settle_ = 5, roomWindows_ = 0;
    } else if (mean < budget_ * kRoom && scale_ < max_) {
        // Up only after three roomy windows in a row: going up costs a frame's worth of pixels.
        if (++roomWindows_ >= 3) {
            scale_ = std::min(max_, scale_ + kStep);
            settle_ = 5, roomWindows_ = 0;
        }
    } else {
        roomWindows_ = 0;
    }
    return scale_;
}

}  // namespace engine
