// SPDX-License-Identifier: MIT
#pragma once

namespace adapters {

/// Exponential back-off for retries: the n-th consecutive failure waits base · 2^(n−1) seconds,
/// never more than `maxSeconds` (base 2, max 64: 2, 4, 8, 16, 32, 64, 64 …). A success starts
/// the series again.
class Backoff {
  public:
    explicit Backoff(double baseSeconds = 2.0, double maxSeconds = 64.0)
        : base_(baseSeconds), max_(maxSeconds) {}

    /// Counts one more failure and returns how long to wait before the next try.
    double fail();
    void succeed() { failures_ = 0; }
    int failures() const { return failures_; }
    /// The wait that the current failure count asks for (0 with no failure).
    double currentDelay() const;

  private:
    double base_, max_;
    int failures_ = 0;
};

}  // namespace adapters
