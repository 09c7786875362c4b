// SPDX-License-Identifier: MIT
#include "enemies/shooters/shooter_classes.h"

#include "enemies/projectiles/projectile_templates.h"
#include "enemies/shooters/flower_enemy.h"
#include "enemies/shooters/mushroom_enemy.h"
#include "enemies/shooters/spook_emeny.h"
#include "engine/tiled/component_classes.h"

namespace enemies {

// Makes three shooting enemies available to level maps, each under a class name with a description
// and a table that ties map field names to public members, with limits for the numbers. The
// projectile templates are registered first, on every call, ahead of the guard. The guard looks up
// just one of the three names, which is enough because all three are added together, so a repeated
// call adds nothing twice. A new shooter belongs after the guard with the others, and its member
// defaults come from its own header and constructor.
void registerShooterClasses(engine::ComponentClasses& classes) {
    ProjectileTemplates::Register();
    if (classes.find("FlowerEnemy")) return;
    using engine::FieldTable;
    classes.add<FlowerEnemy>(
        "FlowerEnemy", "a rooted flower lobbing seeds in arcs (its point is where it is rooted)",
        FieldTable()
            .add<FlowerEnemy>(&FlowerEnemy::heart, "heart", 1, 100, "hits it takes")
            .add<FlowerEnemy>(&FlowerEnemy::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<FlowerEnemy>(&FlowerEnemy::minTimeAttack, "minTimeAttack", 0.2, 30,
                              "seconds between volleys (each volley 0.3 s after its wind-up starts)")
            .add<FlowerEnemy>(&FlowerEnemy::bulletCount, "bulletCount", 1, 8, "seeds per volley")
            .add<FlowerEnemy>(&FlowerEnemy::lobMinX, "lobMinX", -20, 20,
                              "least sideways launch speed, units/s")
            .add<FlowerEnemy>(&FlowerEnemy::lobMaxX, "lobMaxX", -20, 20,
                              "greatest sideways launch speed, units/s")
            .add<FlowerEnemy>(&FlowerEnemy::lobUp, "lobUp", 0, 30, "upward launch speed, units/s"));
    // `direction` has no entry of its own: a map picks the side through shootRight. timeAttackD
    // leaves out the 0.3 s wind-up, so a value of 2 gives a volley every 2.3 s.
    classes.add<MushroomEnemy>(
        "MushroomEnemy", "a mushroom spitting straight spores along its lane (its point is its foot)",
        FieldTable()
            .add<MushroomEnemy>(&MushroomEnemy::heart, "heart", 1, 100, "hits it takes")
            .add<MushroomEnemy>(&MushroomEnemy::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<MushroomEnemy>(&MushroomEnemy::timeAttackD, "timeAttackD", 0.2, 30,
                                "seconds between volleys")
            .add<MushroomEnemy>(&MushroomEnemy::bulletCount, "bulletCount", 1, 8, "spores per volley")
            .add<MushroomEnemy>(&MushroomEnemy::timeStartAttack, "timeStartAttack", 0, 30,
                                "seconds before its rhythm starts")
            .add<MushroomEnemy>(&MushroomEnemy::shootRight, "shootRight",
                                "shoots towards +x; towards −x when off"));
    // The fan's angles are constants of the class, so a map can change its rhythm but not its
    // shape; the least period, 0.2, gives a fan every 0.5 s.
    classes.add<SpookEmeny>(
        "SpookEmeny", "a hovering ghost dropping fans of three shots (its point is its middle)",
        FieldTable()
            .add<SpookEmeny>(&SpookEmeny::heart, "heart", 1, 100, "hits it takes")
            .add<SpookEmeny>(&SpookEmeny::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<SpookEmeny>(&SpookEmeny::minTimeAttack, "minTimeAttack", 0.2, 30,
                             "seconds between volleys"));
}

}  // namespace enemies
