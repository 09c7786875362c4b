// SPDX-License-Identifier: MIT
#pragma once

namespace soundgen {

/// Attack–decay–sustain–release level over time. The attack rises linearly; decay and release
/// fall exponentially (as struck and plucked things do). Times in seconds, levels 0..1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.6;
    double release = 0.2;

    /// Level `t` seconds after the start of a note held for `gate` seconds.
    double at(double t, double gate) const;
    /// Seconds after which a note held for `gate` is silent.
    double total(double gate) const { return gate + release * 5.0; }
    /// A percussive shape: instant-ish attack, then an exponential fall with time constant `tau`.
    static Envelope percussive(double attack, double tau) { return {attack, tau, 0.0, tau}; }
};

}  // namespace soundgen
