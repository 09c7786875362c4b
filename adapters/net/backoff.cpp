// SPDX-License-Identifier: MIT
#include "adapters/net/backoff.h"

#include <algorithm>
#include <cmath>

namespace adapters {

double Backoff::fail() {
    if (failures_ < 1 << 20) ++failures_;
    return currentDelay();
}

double Backoff::currentDelay() const {
    if (failures_ == 0) return 0.0;
    // Past 2^62 the product only overflows; the cap has long been reached by then.
    return std::min(max_, base_ * std::ldexp(1.0, std::min(failures_ - 1, 62)));
}

}  // namespace adapters
