// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "tools/sound/stereo_buffer.h"

namespace soundgen {

/// A stereo room: eight damped feedback combs in parallel per side, then four all-pass
/// diffusers, with slightly different delay lengths left and right for width.
class Reverb {
  public:
    struct Params {
        double size = 0.82;       ///< comb feedback 0..0.98: longer tail
        double damping = 0.35;    ///< 0..1: how fast highs die in the tail
        double preDelay = 0.012;  ///< seconds before the first reflections
    };
    Reverb(Params p, double rate);
    /// Returns the wet signal for `in` (same length; the caller mixes it in).
    StereoBuffer process(const StereoBuffer& in);

  private:
    struct Comb {
        std::vector<float> buf;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buf;
        std::size_t pos = 0;
    };
    float runSide(float x, std::vector<Comb>& combs, std::vector<AllPass>& aps);
    Params p_;
    double rate_;
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> apsL_, apsR_;
};

}  // namespace soundgen
