// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace soundgen {

/// Small deterministic random numbers (xorshift64*), the same on every machine, so every sound
/// and every track comes out bit-identical from its seed.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed ? seed * 0x9E3779B97F4A7C15ull : 0x2545F4914F6CDD1Dull) {
        next();
    }
    std::uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    /// Uniform integer in [0, n).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(unit() * n); }
    bool chance(double p) { return unit() < p; }
    /// White noise sample in [-1, 1).
    float noise() { return static_cast<float>(unit() * 2.0 - 1.0); }

  private:
    std::uint64_t s_;
};

}  // namespace soundgen
