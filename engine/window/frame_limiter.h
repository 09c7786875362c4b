// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Paces the run loop to the target frame rate whenever the display does not: vsync off or
/// refused by the driver, or a target below the display's refresh rate. The deadlines keep a
/// steady cadence (each one period after the last), so a wait that ends a little late does not
/// lower the rate; a loop that falls more than a period behind starts a new cadence instead of
/// racing to catch up.
class FrameLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    /// True when the loop must pace itself: a positive target that vsync does not already hold.
    static bool needed(int targetFps, bool vsyncActive, int refreshRate);

    /// Called when a frame's work is done at `now`: the moment the next frame may start, or
    /// none when it may start at once.
    std::optional<Clock::time_point> deadline(Clock::time_point now, int targetFps, bool vsyncActive,
                                              int refreshRate);

  private:
    std::optional<Clock::time_point> last_;  ///< the deadline of the frame that just ran
    int target_ = 0;
};

}  // namespace engine
