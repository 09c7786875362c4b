// SPDX-License-Identifier: MIT
#include "tools/sound/reverb.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
// Mutually prime lengths in milliseconds, so the combs' echoes do not line up into a flutter.
constexpr double kCombMs[8] = {25.31, 26.93, 28.96, 30.75, 32.24, 33.81, 35.31, 36.67};
constexpr double kAllPassMs[4] = {12.61, 10.00, 7.73, 5.10};
// Added to the right-hand delays: at 44100 Hz the first comb is 1116 samples long on the left
// (25.31 ms) and 1139 on the right (25.83 ms).
constexpr double kSpreadMs = 0.52;
}  // namespace

Reverb::Reverb(Params p, double rate) : p_(p), rate_(rate) {
    auto len = [rate](double ms) {
        // At least one sample, because runSide reads buf[pos] before it tests for wrap-around.
        return std::max<std::size_t>(1, static_cast<std::size_t>(ms * 0.001 * rate));
    };
    for (double ms : kCombMs) {
        combsL_.push_back({std::vector<float>(len(ms)), 0, 0});
        combsR_.push_back({std::vector<float>(len(ms + kSpreadMs)), 0, 0});
    }
    for (double ms : kAllPassMs) {
        apsL_.push_back({std::vector<float>(len(ms)), 0});
        apsR_.push_back({std::vector<float>(len(ms + kSpreadMs)), 0});
    }
}

float Reverb::runSide(float x, std::vector<Comb>& combs, std::vector<AllPass>& aps) {
    // The 0.98 ceiling keeps a comb's loop gain below one, so its echoes shrink whatever size was
    // asked for.
    const float fb = static_cast<float>(std::clamp(p_.size, 0.0, 0.98));
    const float damp = static_cast<float>(std::clamp(p_.damping, 0.0, 1.0));
    float out = 0.0f;
    for (Comb& c : combs) {
        // The slot is read before it is overwritten, so the delay equals the buffer length. store
        // is a one-pole low-pass inside the loop, which dulls the echo a little more on each pass.
        float y = c.buf[c.pos];
        c.store = y * (1.0f - damp) + c.store * damp;
        c.buf[c.pos] = x + c.store * fb;
        if (++c.pos == c.buf.size()) c.pos = 0;
        out += y;
    }
    out *= 0.125f;
    for (AllPass& a : aps) {
        float b = a.buf[a.pos];
        a.buf[a.pos] = out + b * 0.5f;
        if (++a.pos == a.buf.size()) a.pos = 0;
        out = b - out;
    }
    return out;
}

StereoBuffer Reverb::process(const StereoBuffer& in) {
    StereoBuffer out(in.frames());
    // Truncated to whole frames: 0.012 s at 44100 Hz gives 529.
    const auto pre = static_cast<std::int64_t>(p_.preDelay * rate_);
    const auto& l = in.left();
    const auto& r = in.right();
    for (std::int64_t i = 0; i < in.frames(); ++i) {
        const std::int64_t j = i - pre;
        const float x =
            j >= 0 ? 0.5f * (l[static_cast<std::size_t>(j)] + r[static_cast<std::size_t>(j)]) : 0.0f;
        // Both sides receive the same mono sum; only their delay lengths differ.
        out.add(i, runSide(x, combsL_, apsL_), runSide(x, combsR_, apsR_));
    }
    return out;
}

}  // namespace soundgen
