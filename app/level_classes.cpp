// SPDX-License-Identifier: MIT
#include "app/level_classes.h"

#include "enemies/bosses/boss_classes.h"
#include "enemies/common/enemy_classes.h"
#include "enemies/shooters/shooter_classes.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/camera_zones/camera_zone_classes.h"
#include "gameplay/collectibles/coin.h"
#include "gameplay/level_flow/checkpoint.h"
#include "gameplay/level_flow/start_point.h"
#include "gameplay/pickups/pickup_classes.h"
#include "gameplay/story/trigger_tutorial.h"
#include "hazards/chase/chase_classes.h"
#include "hazards/falling/falling_classes.h"
#include "hazards/fields/field_classes.h"
#include "hazards/mechanisms/trigger_spring.h"
#include "hazards/movers/mover_classes.h"
#include "hazards/plates/plate_classes.h"
#include "hazards/traps/trap_classes.h"

namespace app {

// Fills a component-class registry with the classes a Tiled map may place, by passing the one
// registry through each gameplay, enemy and hazard module in turn. buildLevelScene runs it just
// before LevelLoader::buildFile, which gets the same registry, so a class has to be registered by
// one of these calls before a map that places it is built. It runs again on that registry with
// every level whose map file exists. A new module with map classes needs its own call here.
void registerAllLevelClasses(engine::ComponentClasses& classes) {
    // One line per module that owns map classes.
    gameplay::registerLevelClasses(classes);
    gameplay::registerCameraZoneClasses(classes);
    gameplay::registerCheckpointClass(classes);
    enemies::registerEnemyClasses(classes);
    enemies::registerShooterClasses(classes);
    enemies::registerBossClasses(classes);
    gameplay::registerCollectibleClasses(classes);
    gameplay::registerStoryClasses(classes);
    gameplay::registerPickupClasses(classes);
    hazards::registerMechanismClasses(classes);
    hazards::registerFallingClasses(classes);
    hazards::registerTrapClasses(classes);
    hazards::registerMoverClasses(classes);
    hazards::registerFieldClasses(classes);
    hazards::registerPlateClasses(classes);
    hazards::registerChaseClasses(classes);
}

}  // namespace app
