// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

/// Colours are authored in gamma (sRGB) space as designers pick them; lighting runs in linear space.
inline float gammaToLinear(float v) {
    if (v <= 0.04045f) return v / 12.92f;
    if (v < 1.0f) return std::pow((v + 0.055f) / 1.055f, 2.4f);
    return std::pow(v, 2.2f);
}

/// A colour from 0xRRGGBB, opaque.
inline glm::vec4 rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

}  // namespace engine
