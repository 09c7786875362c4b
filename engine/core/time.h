// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

/// The engine's clock for one run. Frame time is scaled by the time scale; unscaled time is real
/// time as the run loop measured it (or exactly 1/60 s a frame in deterministic mode).
class Time {
  public:
    static constexpr double kFixedStep = 0.02;  ///< physics step, seconds
    static constexpr double kDeterministicFrame = 1.0 / 60.0;
    static constexpr double kMaxFrame = 1.0 / 3.0;  ///< longer frames are cut, to avoid a spiral

    float deltaTime() const { return static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    long long frameCount() const { return frame_; }

    float timeScale() const { return static_cast<float>(scale_); }
    /// Negative or non-finite scales are refused (logged); 0 pauses game time.
    void setTimeScale(float s);

    /// Frames per second the run loop aims at; -1 means as fast as the display allows.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool vsync() const { return vsync_; }
    void setVsync(bool on) { vsync_ = on; }
    bool deterministic() const { return deterministic_; }
    void setDeterministic(bool on) { deterministic_ = on; }

    /// Starts a frame that lasted `realSeconds` (ignored in deterministic mode).
    void beginFrame(double realSeconds);
    /// Scaled time already used by physics steps and still owed to them.
    double fixedAccumulator() const { return fixedAccumulator_; }
    /// True while another physics step is due in this frame; consumes it.
    bool takeFixedStep();

  private:
    double delta_ = 0.0, unscaledDelta_ = 0.0;
    double time_ = 0.0, unscaledTime_ = 0.0;
    double scale_ = 1.0;
    double fixedAccumulator_ = 0.0;
    long long frame_ = 0;
    int targetFrameRate_ = -1;
    bool vsync_ = true;
    bool deterministic_ = false;
};

}  // namespace engine
