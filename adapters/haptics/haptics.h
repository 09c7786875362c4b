// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/core/engine_system.h"

namespace adapters {

/// The kinds of short haptic the game asks for, numbered as the game's haptics calls use them.
enum class HapticKind : std::uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
inline constexpr int kHapticKindCount = 9;

/// How a haptic kind feels as gamepad rumble: the strengths of the low- and high-frequency
/// motors (0..1) and how long they run.
struct Rumble {
    float low = 0.0f;
    float high = 0.0f;
    std::uint32_t milliseconds = 0;
};

/// The device side of haptics: plays one short haptic of a kind, or nothing on a device that has
/// no haptics (there is never a plain vibration instead).
class Haptics : public engine::EngineSystem {
  public:
    /// The rumble of each kind; kinds outside the set give no rumble.
    static Rumble rumbleFor(HapticKind kind);

    /// True while a device that can play haptics is there.
    virtual bool supported() const = 0;
    virtual void play(HapticKind kind) = 0;

    void step(Phase phase, engine::Engine& engine) override {
        (void)phase;
        (void)engine;
    }
};

/// No haptics device: every request is dropped.
class NullHaptics : public Haptics {
  public:
    bool supported() const override { return false; }
    void play(HapticKind) override {}
};

}  // namespace adapters
