// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "adapters/haptics/haptics.h"

namespace adapters {

/// Test double: notes each haptic played while it counts as supported.
class RecordingHaptics : public Haptics {
  public:
    bool hasDevice = true;
    std::vector<HapticKind> played;

    bool supported() const override { return hasDevice; }
    void play(HapticKind kind) override {
        if (hasDevice) played.push_back(kind);
    }
};

}  // namespace adapters
