// SPDX-License-Identifier: MIT
#include "app/haptics_setup.h"

#include "adapters/haptics/haptics.h"
#include "adapters/haptics/sdl_haptics.h"

namespace app {

// Chooses the haptics system once, at the call; a change in availability later does not swap it.
void addHaptics(engine::Engine& engine) {
    if (adapters::SdlHaptics::available())
        engine.addSystem<adapters::SdlHaptics>();
    else
        engine.addSystem<adapters::NullHaptics>();
}

}  // namespace app
