// SPDX-License-Identifier: MIT
#pragma once

namespace gameplay::hero_parts {

/// Paths of the hero model's parts below the animated object, as every hero clip names them.
inline constexpr const char* kModel = "Model";
inline constexpr const char* kBody = "Model/Body";
inline constexpr const char* kHead = "Model/Head";
inline constexpr const char* kArmL = "Model/ArmL";
inline constexpr const char* kArmR = "Model/ArmR";
inline constexpr const char* kLegL = "Model/LegL";
inline constexpr const char* kLegR = "Model/LegR";

}  // namespace gameplay::hero_parts
