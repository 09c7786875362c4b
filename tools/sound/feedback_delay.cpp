// SPDX-License-Identifier: MIT
#include "tools/sound/feedback_delay.h"

#include <algorithm>
#include <vector>

namespace soundgen {

// Feeds a mono mix of the input into the left of two delay lines that feed each other, so repeats
// alternate left, right, left. The output holds only the echoes and is cut at the input's length.
StereoBuffer FeedbackDelay::process(const StereoBuffer& in, double rate) const {
    const auto d = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * rate));
    std::vector<float> bl(d), br(d);
    std::size_t pos = 0;
    float sl = 0, sr = 0;
    const float fb = static_cast<float>(std::clamp(feedback, 0.0, 0.9));
    const float damp = static_cast<float>(std::clamp(damping, 0.0, 1.0));
    StereoBuffer out(in.frames());
    for (std::int64_t i = 0; i < in.frames(); ++i) {
        // Read before the slot is overwritten, which makes the delay exactly d frames.
        const float yl = bl[pos], yr = br[pos];
        // One-pole low-pass in the feedback path only: the first repeat keeps its full brightness
        // and later ones darken.
        sl = yl * (1 - damp) + sl * damp;
        sr = yr * (1 - damp) + sr * damp;
        const float x =
            0.5f * (in.left()[static_cast<std::size_t>(i)] + in.right()[static_cast<std::size_t>(i)]);
        bl[pos] = x + sr * fb;  // crossing over makes the repeats bounce
        br[pos] = sl * fb;
        if (++pos == d) pos = 0;
        out.add(i, yl, yr);
    }
    return out;
}

}  // namespace soundgen
