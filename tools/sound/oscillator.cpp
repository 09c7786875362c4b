// SPDX-License-Identifier: MIT
#include "tools/sound/oscillator.h"

#include <cmath>

namespace soundgen {
namespace {

// Produces waveforms from a phase counted in cycles, where 1 is a full period. next reads the wave
// at the current phase and then advances it, smoothing the jumps of saw and pulse waves to reduce
// aliasing. shape gives the plain wave for a phase the caller keeps.
constexpr double kTau = 6.283185307179586;

// Nonzero only within one sample step dt of the wrap. At p = 0 it returns -1, so a saw at -1
// becomes 0, the middle of its jump.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double p) {
    if (p >= 0.0 && p < 1.0) return p;
    if (p >= 1.0 && p < 2.0) return p - 1.0;
    return p - std::floor(p);
}

}  // namespace

float Oscillator::shape(Wave w, double p) {
    p = wrap(p);
    switch (w) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTau * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0);
        case Wave::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Pulse25:
            return p < 0.25 ? 1.0f : -1.0f;
    }
    return 0.0f;
}

float Oscillator::next(double freq, double rate, double fm) {
    const double dt = std::fabs(freq) / rate;
    // fm shifts only this reading, in cycles, and does not accumulate in phase_.
    const double p = wrap(phase_ + fm);
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = std::sin(kTau * p);
            break;
        case Wave::Triangle:
            v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
            break;
        case Wave::Saw:
            v = 2.0 * p - 1.0 - polyBlep(p, dt);
            break;
        case Wave::Square:
        case Wave::Pulse25: {
            const double width = wave_ == Wave::Square ? 0.5 : 0.25;
            v = p < width ? 1.0 : -1.0;
            v += polyBlep(p, dt);
            // Shifting the phase by the width brings the falling edge to 0, where polyBlep can
            // smooth it with opposite sign.
            v -= polyBlep(wrap(p + 1.0 - width), dt);
            break;
        }
    }
    phase_ = wrap(phase_ + freq / rate);
    return static_cast<float>(v);
}

}  // namespace soundgen
