// SPDX-License-Identifier: MIT
#include "hazards/chase/chase_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/chase/fire_boss3_move.h"
#include "hazards/chase/trigger_start_boss3.h"

namespace hazards {

// Makes the wall of fire and its start zone available to level maps, where the zone's
// fireBoss3Move field links the two.
void registerChaseClasses(engine::ComponentClasses& classes) {
    // FireBoss3Move is added first, so finding it means both classes are in and a repeated call
    // adds nothing.
    if (classes.find("FireBoss3Move")) return;
    using engine::FieldTable;
    classes.add<FireBoss3Move>(
        "FireBoss3Move",
        "a wall of fire as large as its rectangle: let go by its start zone, it chases along +x",
        FieldTable().add<FireBoss3Move>(&FireBoss3Move::speed, "speed", 0.5, 20, "units per second"));
    classes.add<TriggerStartBoss3>(
        "TriggerStartBoss3", "the chase's start zone: the wall of fire moves once the hero leaves it",
        FieldTable().add<TriggerStartBoss3>(&TriggerStartBoss3::fireBoss3Move, "fireBoss3Move",
                                            "the FireBoss3Move it lets go"));
}

}  // namespace hazards
