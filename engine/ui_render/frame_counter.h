// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/engine_system.h"
#include "engine/core/frame_stats.h"

namespace engine {

/// The frame counter: counts the frames the run delivers (the run loop reports each one with
/// noteFrame), shows the rate in a corner of the screen while the developer key (F3) has it on,
/// and, when asked for, writes a log line with the rate and frame times every few seconds.
class FrameCounter : public EngineSystem {
  public:
    static constexpr const char* kToggleKey = "F3";

    /// `logEverySeconds` > 0 writes a log line that often (real time); 0 writes none.
    explicit FrameCounter(double logEverySeconds = 0.0) : logEvery_(logEverySeconds) {}

    /// One delivered frame: `interval` since the previous frame's start, `work` spent on it.
    void noteFrame(double intervalSeconds, double workSeconds);
    FrameStats& stats() { return stats_; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    void step(Phase phase, Engine& engine) override;

  private:
    FrameStats stats_;
    FrameStats::Period logPeriod_;
    double logEvery_ = 0.0;
    double sinceLog_ = 0.0;
    bool visible_ = false;
    char text_[64] = {};
};

}  // namespace engine
