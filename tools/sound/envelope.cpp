// SPDX-License-Identifier: MIT
#include "tools/sound/envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
// Computes a note's level in two stages: held() follows attack and decay as if the note were never
// let go, and at() fades from whatever level that reached at the gate, so an early release causes
// no jump.
double held(const Envelope& e, double t) {
    if (t < e.attack) return e.attack > 0 ? t / e.attack : 1.0;
    const double d = t - e.attack;
    return e.sustain + (1.0 - e.sustain) * std::exp(-d / std::max(e.decay, 1e-4));
}
}  // namespace

double Envelope::at(double t, double gate) const {
    if (t < 0) return 0.0;
    if (t < gate) return held(*this, t);
    const double level = held(*this, gate);
    return level * std::exp(-(t - gate) / std::max(release, 1e-4));
}

}  // namespace soundgen
