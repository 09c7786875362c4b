// SPDX-License-Identifier: MIT
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cstdint>  // tweeny's headers use fixed-width types without including it

namespace engine {

namespace {

// tweeny's curves are only evaluated on 0..1: some of them (bounce in) are wrong for other
// start values, and our own manager does the mixing of vectors and colours.
template <class E>
float run(const E& e, float t) {
    // With start 0 and end 1 the curve's value is itself the eased fraction, which callers scale
    // to their own range.
    return e.run(t, 0.0f, 1.0f);
}

// Indexed by the enum's numeric value, so the order must match Ease entry for entry. A new ease
// needs its name here at the same position, a larger array size and a case in applyEase().
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InQuad",    "OutQuad",     "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",  "InOutQuint", "InSine",
    "OutSine",   "InOutSine", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce",
};

}  // namespace

// Handles both ends itself and hands only 0 < t < 1 to the curves, so a curve that does not quite
// meet 0 or 1 cannot leave a tween short of its end. In between, t = 0.5 gives 0.25 for InQuad and
// 0.75 for OutQuad.
float applyEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out an ease that was added without a case.
    switch (ease) {
        case Ease::Linear:
            return run(E::linear, t);
        case Ease::InQuad:
            return run(E::quadraticIn, t);
        case Ease::OutQuad:
            return run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, t);
        case Ease::InCubic:
            return run(E::cubicIn, t);
        case Ease::OutCubic:
            return run(E::cubicOut, t);
        case Ease::InOutCubic:
            return run(E::cubicInOut, t);
        case Ease::InQuart:
            return run(E::quarticIn, t);
        case Ease::OutQuart:
            return run(E::quarticOut, t);
        case Ease::InOutQuart:
            return run(E::quarticInOut, t);
        case Ease::InQuint:
            return run(E::quinticIn, t);
        case Ease::OutQuint:
            return run(E::quinticOut, t);
        case Ease::InOutQuint:
            return run(E::quinticInOut, t);
        case Ease::InSine:
            return run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, t);
        case Ease::InExpo:
            return run(E::exponentialIn, t);
        case Ease::OutExpo:
            return run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, t);
        case Ease::InCirc:
            return run(E::circularIn, t);
        case Ease::OutCirc:
            return run(E::circularOut, t);
        case Ease::InOutCirc:
            return run(E::circularInOut, t);
        case Ease::InBack:
            return run(E::backIn, t);
        case Ease::OutBack:
            return run(E::backOut, t);
        case Ease::InOutBack:
            return run(E::backInOut, t);
        case Ease::InElastic:
            return run(E::elasticIn, t);
        case Ease::OutElastic:
            return run(E::elasticOut, t);
        case Ease::InOutElastic:
            return run(E::elasticInOut, t);
        case Ease::InBounce:
            return run(E::bounceIn, t);
        case Ease::OutBounce:
            return run(E::bounceOut, t);
        case Ease::InOutBounce:
            return run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad integer; it
    // then runs linearly.
    return t;
}

// A value past the table is named "Linear", in step with how applyEase() treats it.
std::string_view easeName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

// Compares the names in turn, exactly and with case: "OutBack" is found, "outback" is not. The
// position found is the enum value, which again relies on the order of kNames.
std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
