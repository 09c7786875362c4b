// SPDX-License-Identifier: MIT
#pragma once

namespace soundgen {

/// A state-variable filter (trapezoidal integration), stable while its cutoff moves, giving
/// low-, band- and high-pass outputs at once. Used for sweeps in effects and synth voices.
class Svf {
  public:
    enum class Mode { Low, Band, High };
    Svf(Mode mode = Mode::Low, double cutoff = 1000.0, double q = 0.707, double rate = 44100.0);
    /// Cutoff is clamped below half the sample rate. Cheap enough to call every few samples.
    void set(double cutoff, double q);
    float process(float x);
    void setMode(Mode m) { mode_ = m; }

  private:
    Mode mode_;
    double rate_;
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace soundgen
