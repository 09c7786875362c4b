// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/engine.h"

namespace app {

/// Adds the haptics device: gamepad rumble when SDL's game-controller subsystem is up, none
/// otherwise (headless runs, builds without SDL).
void addHaptics(engine::Engine& engine);

}  // namespace app
