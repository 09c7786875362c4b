// SPDX-License-Identifier: MIT
#include "engine/window/frame_limiter.h"

namespace engine {

// Decides whether the loop must wait, and hands out deadlines one period apart, based on the
// previous deadline rather than on the current time.
bool FrameLimiter::needed(int targetFps, bool vsyncActive, int refreshRate) {
    return targetFps > 0 && (!vsyncActive || targetFps < refreshRate);
}

std::optional<FrameLimiter::Clock::time_point> FrameLimiter::deadline(Clock::time_point now, int targetFps,
                                                                      bool vsyncActive, int refreshRate) {
    if (!needed(targetFps, vsyncActive, refreshRate)) {
        // Forgets the cadence, so pacing starts afresh when it is needed again.
        last_.reset();
        return std::nullopt;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    if (!last_ || targetFps != target_) {
        target_ = targetFps;
        last_ = now + period;
        return last_;
    }
    const Clock::time_point next = *last_ + period;
    // With a 10 ms period and the last deadline at 100 ms, next is 110. At 103 the loop waits
    // until 110; at 112 it goes on at once but keeps 110 as the base; at 125 it restarts from 125.
    if (next < now - period) {
        last_ = now;  // far behind: a new cadence from here
        return std::nullopt;
    }
    last_ = next;
    if (next <= now) return std::nullopt;
    return next;
}

}  // namespace engine
