// SPDX-License-Identifier: MIT
#include "hazards/fields/field_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/fields/arena_effector3d.h"
#include "hazards/fields/mushroom.h"

namespace hazards {

// Makes the two force pieces available to maps by name, each with the same three editable numbers:
// a speed cap and the two halves of a push. Every number is tied to its member through a pointer,
// so the table writes straight into a piece. Mushroom::onCreate folds directionX and directionY
// into its direction vector once, so map values have to be in place before that runs.
void registerFieldClasses(engine::ComponentClasses& classes) {
    // Mushroom is added last, so finding it means both classes are in and a repeated call changes
    // nothing.
    if (classes.find("Mushroom")) return;
    using engine::FieldTable;
    classes.add<ArenaEffector3D>("ArenaEffector3D",
                                 "a force field as big as its rectangle pushing the last body that entered",
                                 FieldTable()
                                     .add<ArenaEffector3D>(&ArenaEffector3D::force, "force", 0, 100,
                                                           "the cap on vertical speed, units/s")
                                     .add<ArenaEffector3D>(&ArenaEffector3D::directionX, "directionX",
                                                           -100000, 100000, "the push along x")
                                     .add<ArenaEffector3D>(&ArenaEffector3D::directionY, "directionY",
                                                           -100000, 100000, "the push along y"));
    classes.add<Mushroom>(
        "Mushroom", "a bounce mushroom as wide as its rectangle, on its bottom edge",
        FieldTable()
            .add<Mushroom>(&Mushroom::force, "force", 0, 100, "the cap on vertical speed, units/s")
            .add<Mushroom>(&Mushroom::directionX, "directionX", -100000, 100000, "the push along x")
            .add<Mushroom>(&Mushroom::directionY, "directionY", -100000, 100000, "the push along y"));
}

}  // namespace hazards
