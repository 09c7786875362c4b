// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the map classes of the plates and the box (SwichFalling, SwichFloor, Box), once.
void registerPlateClasses(engine::ComponentClasses& classes);

}  // namespace hazards
