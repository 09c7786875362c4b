// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace engine {

/// Counts the frames a run delivers: the rate and the frame times over the last second or so
/// (for an on-screen counter) and over a period that the reader closes (for log lines and
/// measurements). `interval` is the time from the previous frame's start to this one's (what the
/// player sees); `work` is the time this frame took to compute and show, waits excluded.
class FrameStats {
  public:
    struct Period {
        long frames = 0;
        double seconds = 0.0;      ///< sum of intervals
        double workSeconds = 0.0;  ///< sum of work times
        double worstInterval = 0.0, worstWork = 0.0;
        double fps() const { return seconds > 0.0 ? frames / seconds : 0.0; }
        double meanWorkMs() const { return frames ? workSeconds * 1e3 / frames : 0.0; }
    };

    void addFrame(double intervalSeconds, double workSeconds);
    /// Frames per second over the recent window (0 before the first frame).
    double recentFps() const;
    /// Mean work time over the recent window, ms.
    double recentWorkMs() const;
    /// The period since the last call (or the start), and a new one begins.
    Period takePeriod();
    const Period& period() const { return period_; }
    long totalFrames() const { return total_; }

    static constexpr int kWindow = 60;

  private:
    std::array<double, kWindow> intervals_{}, work_{};
    int next_ = 0, filled_ = 0;
    long total_ = 0;
    Period period_;
};

}  // namespace engine
