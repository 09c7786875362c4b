// SPDX-License-Identifier: MIT
#pragma once

#include "tools/sound/stereo_buffer.h"

namespace soundgen {

/// A ping-pong echo: each repeat crosses to the other side, a little darker than the last.
struct FeedbackDelay {
    double seconds = 0.3;    ///< time between repeats (tracks use a dotted eighth)
    double feedback = 0.35;  ///< 0..0.9
    double damping = 0.3;    ///< 0..1, high-frequency loss per repeat

    /// The wet echoes of `in` (same length).
    StereoBuffer process(const StereoBuffer& in, double rate) const;
};

}  // namespace soundgen
