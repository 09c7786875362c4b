// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Easing curves of tweens. Each maps the elapsed fraction of a tween
/// (0..1) to the fraction of the way from start to end; Back and Elastic overshoot on the way.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of tweens that do not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased fraction for `t` (clamped to 0..1). Exactly 0 at 0 and exactly 1 at 1, so a finished
/// tween lands on its end value whatever the curve.
float applyEase(Ease ease, float t);

/// Name as level data writes it ("OutBack", "Linear" …), and back; unknown names give nullopt.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
