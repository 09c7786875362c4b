// SPDX-License-Identifier: MIT
#include "enemies/common/enemy_classes.h"

#include "enemies/base/effect_coin_enemy_kill.h"
#include "enemies/common/bee_fly_enemy.h"
#include "enemies/common/dummy.h"
#include "enemies/common/spike_dame.h"
#include "enemies/common/spike_move.h"
#include "engine/tiled/component_classes.h"

namespace enemies {

// Publishes the enemy types to the component registry under the names that level maps use. Each
// entry pairs a class with a help text and a table that ties its members to map properties,
// numeric ones with their limits. The reward template is registered on every call, ahead of the
// check, while the four class entries are added only if "Dummy" is not known yet.
void registerEnemyClasses(engine::ComponentClasses& classes) {
    EffectCoinEnemyKill::RegisterTemplate();
    // "Dummy" stands for the whole group, so an enemy added below needs no check of its own; the
    // four entries have to stay together behind this test.
    if (classes.find("Dummy")) return;
    using engine::FieldTable;
    classes.add<Dummy>("Dummy", "a practice target on a post (its point is the foot of the post)",
                       FieldTable().add<Dummy>(&Dummy::heart, "heart", 1, 1000, "hits it takes"));
    classes.add<SpikeDame>(
        "SpikeDame", "a strip of spikes as wide as its rectangle, standing on its bottom edge",
        FieldTable().add<SpikeDame>(&SpikeDame::dame, "dame", 1, 10, "hearts the hero loses on touching it"));
    // The limits of timeMove start above zero because it becomes the duration of a tween leg.
    classes.add<SpikeMove>(
        "SpikeMove", "a spiked block sliding to its point and back forever",
        FieldTable()
            .add<SpikeMove>(&SpikeMove::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<SpikeMove>(&SpikeMove::point, "point", "the far end of the slide")
            .add<SpikeMove>(&SpikeMove::timeMove, "timeMove", 0.1, 60, "seconds per leg"));
    // The patrol points are references and carry no limits; BeeFlyEnemy::onStart logs a warning
    // when one is unset.
    classes.add<BeeFlyEnemy>(
        "BeeFlyEnemy", "a flying bee patrolling between two points",
        FieldTable()
            .add<BeeFlyEnemy>(&BeeFlyEnemy::heart, "heart", 1, 100, "hits it takes")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::speed, "speed", 0, 1000,
                              "patrol speed; 100 is 2 units per second")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::point1, "point1", "the low end of the patrol (left, or bottom)")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::point2, "point2", "the high end of the patrol (right, or top)")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::moveX, "moveX", "patrol along x; along y when off")
            .add<BeeFlyEnemy>(&BeeFlyEnemy::timeShowEffect, "timeShowEffect", 0, 10,
                              "seconds from death to the dissolve"));
}

}  // namespace enemies
