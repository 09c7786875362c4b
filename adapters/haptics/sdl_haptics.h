// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/haptics/haptics.h"

namespace adapters {

/// Haptics as rumble of the first opened game controller. Each Input phase it opens the first
/// connected controller when it has none and lets go of one that was unplugged; with no pad
/// every request is dropped. Needs SDL's game-controller subsystem (started by the window).
class SdlHaptics : public Haptics {
  public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// True when this build has SDL and its game-controller subsystem is up.
    static bool available();

    bool supported() const override;
    void play(HapticKind kind) override;
    void step(Phase phase, engine::Engine& engine) override;

  private:
    void refresh();
    void* controller_ = nullptr;  // SDL_GameController*, owned
};

}  // namespace adapters
