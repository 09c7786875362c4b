// SPDX-License-Identifier: MIT
#pragma once

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

/// A phase-accumulating oscillator. Saw and square are band-limited with polyBLEP corrections,
/// so high notes and fast sweeps do not alias into harsh noise.
class Oscillator {
  public:
    explicit Oscillator(Wave wave = Wave::Sine, double phase = 0.0) : wave_(wave), phase_(phase) {}
    /// The next sample at `freq` Hz for a `rate` Hz stream; `fm` adds phase modulation in cycles.
    float next(double freq, double rate, double fm = 0.0);
    void setWave(Wave w) { wave_ = w; }
    double phase() const { return phase_; }

    /// One value of a naive waveform at phase 0..1 (for LFOs and modulators).
    static float shape(Wave w, double phase);

  private:
    Wave wave_;
    double phase_;
};

}  // namespace soundgen
