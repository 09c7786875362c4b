// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Seeded random numbers that give the same series on every platform for the same seed
/// (the mapping to ranges is our own, not the standard library's implementation-defined one).
/// The names say whether the upper bound can come out.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed) { gen_.seed(seed); }

    /// An integer in [lo, hi], both ends possible. lo > hi gives lo.
    int intInclusive(int lo, int hi);
    /// An integer in [lo, hi), hi never comes out. lo >= hi gives lo.
    int intExclusive(int lo, int hi);
    /// A float in [lo, hi], both ends possible.
    float floatInclusive(float lo, float hi);
    /// A float in [0, 1).
    double unit();
    /// True with probability p (0..1).
    bool chance(double p) { return unit() < p; }

  private:
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
    std::mt19937_64 gen_;
};

}  // namespace engine
