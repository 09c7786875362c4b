// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class ComponentClasses;
}

namespace hazards {

/// Registers the map classes of the traps (TriggerPikeMove, SpikeDam, SpikeTrapD, LazeIteam,
/// SawMoveArowBox, MoveToTarget), once.
void registerTrapClasses(engine::ComponentClasses& classes);

}  // namespace hazards
