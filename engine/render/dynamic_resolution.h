// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

/// Lowers the 3D render scale while frames take longer than their budget and raises it again
/// once there is room, between a floor and the chosen scale. Fed the work time of every frame
/// (from its start to the finished frame shown, waits for the frame rate excluded).
///
/// It acts on averages over a short window, in steps, and waits after each change, so one slow
/// frame (a scene load) does not move it and it never flickers between two sizes.
class DynamicResolution {
  public:
    /// `budgetSeconds`: the frame time to keep (1/target fps); `maxScale`: the chosen scale.
    void configure(double budgetSeconds, float maxScale, float minScale);
    /// Takes one frame's work time; returns the scale to draw the next frames at.
    float addFrame(double workSeconds);
    float scale() const { return scale_; }
    void reset();

    static constexpr float kStep = 0.1f;
    static constexpr int kWindow = 20;     ///< frames averaged before a decision
    static constexpr double kLate = 1.05;  ///< average above budget × this: step down
    static constexpr double kRoom = 0.70;  ///< average below budget × this: step up

  private:
    double budget_ = 1.0 / 60.0;
    float max_ = 1.0f, min_ = 0.5f, scale_ = 1.0f;
    double sum_ = 0.0;
    int frames_ = 0, settle_ = 0, roomWindows_ = 0;
};

}  // namespace engine
