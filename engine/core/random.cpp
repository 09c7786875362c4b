// SPDX-License-Identifier: MIT
#include "engine/core/random.h"

namespace engine {

std::uint64_t Random::below(std::uint64_t bound) {
    // Returns without a draw, so the series does not advance, and keeps 0 out of the modulo below.
    if (bound <= 1) return 0;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = gen_();
    while (v >= limit);
    return v % bound;
}

int Random::intInclusive(int lo, int hi) {
    if (lo >= hi) return lo;
    // Widened to 64 bits because hi - lo can overflow int. For lo = -2 and hi = 3 the span is 6,
    // so below() gives 0 to 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

int Random::intExclusive(int lo, int hi) {
    if (lo >= hi) return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

double Random::unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is (2^53 -
    // 1) / 2^53, just under 1.
    return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::floatInclusive(float lo, float hi) {
    // 2^53 + 1 outcomes so that hi itself can come out.
    double u = static_cast<double>(below((1ULL << 53) + 1)) / 9007199254740992.0;
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace engine
