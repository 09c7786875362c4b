// SPDX-License-Identifier: MIT
#include "engine/core/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Feeds two records per frame: a ring of recent samples, summed on demand for rate and mean work,
// and running period totals that takePeriod hands over and resets. Invalid times count as zero, so
// one bad sample cannot spoil the sums.
void FrameStats::addFrame(double intervalSeconds, double workSeconds) {
    if (!std::isfinite(intervalSeconds) || intervalSeconds < 0.0) intervalSeconds = 0.0;
    if (!std::isfinite(workSeconds) || workSeconds < 0.0) workSeconds = 0.0;
    intervals_[next_] = intervalSeconds;
    work_[next_] = workSeconds;
    next_ = (next_ + 1) % kWindow;
    filled_ = std::min(filled_ + 1, kWindow);
    ++total_;
    ++period_.frames;
    period_.seconds += intervalSeconds;
    period_.workSeconds += workSeconds;
    period_.worstInterval = std::max(period_.worstInterval, intervalSeconds);
    period_.worstWork = std::max(period_.worstWork, workSeconds);
}

double FrameStats::recentFps() const {
    double sum = 0.0;
    // The ring fills from slot 0, so the first filled_ slots are valid; 60 frames over 0.5 s give
    // 120.
    for (int i = 0; i < filled_; ++i) sum += intervals_[i];
    return sum > 0.0 ? filled_ / sum : 0.0;
}

double FrameStats::recentWorkMs() const {
    double sum = 0.0;
    for (int i = 0; i < filled_; ++i) sum += work_[i];
    return filled_ ? sum * 1e3 / filled_ : 0.0;
}

FrameStats::Period FrameStats::takePeriod() {
    Period p = period_;
    period_ = {};
    return p;
}

}  // namespace engine
