// SPDX-License-Identifier: MIT
#include "adapters/settings/secret.h"

#include <random>

namespace adapters {

// Draws each character independently and uniformly from the alphabet, straight from the random
// device. The alphabet must not be empty, since the range ends at size minus one.
std::string Secret::generate(std::size_t length, std::string_view alphabet) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) out += alphabet[pick(device)];
    return out;
}

}  // namespace adapters
