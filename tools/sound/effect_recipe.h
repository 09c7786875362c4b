// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

/// How to make one named effect: a number of variants, and a function that synthesises
/// variant 0, 1 … as mono samples at 44.1 kHz.
struct EffectRecipe {
    std::string name;
    int variants = 1;
    std::function<std::vector<float>(int variant)> make;
};

}  // namespace soundgen
