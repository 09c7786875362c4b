// SPDX-License-Identifier: MIT
#include "app/haptics_setup.h"

#include "platform/haptics/haptics.h"
#include "platform/haptics/sdl_haptics.h"

namespace app {

void addHaptics(engine::Engine& engine) {
    if (engine::SdlHaptics::available())
        engine.addService<engine::SdlHaptics>();
    else
        engine.addService<engine::NullHaptics>();
}

}  // namespace app
